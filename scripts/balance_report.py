#!/usr/bin/python3
"""The balance report: tables and plots from the lines of a balance run.

A run is a list of records, one per level attempt, each the game's JSON line
plus where it came from: "mode" ("fresh": a new record per level, or
"campaign": one record carried through the levels), "profile" and "seed". A
record with "stalled" stands for a run that ended without an outcome.

    scripts/balance_report.py RUNS.jsonl OUT_DIR

writes OUT_DIR/report.md and its PNG plots beside it.
"""
import json
import statistics
import sys
from pathlib import Path

MODES = ("fresh", "campaign")
PROFILES = ("casual", "skilled")
MODE_TITLES = {
    "fresh": "a new record on every level",
    "campaign": "one record carried through the campaign",
}


def read_runs(path):
    with open(path, encoding="utf-8") as f:
        return [json.loads(line) for line in f if line.strip()]


def level_stats(runs, levels):
    """Per (mode, profile) a list over the levels of the figures the tables and
    plots show; a level nobody reached has attempts 0."""
    table = {}
    for mode in MODES:
        for profile in PROFILES:
            ours = [r for r in runs if r["mode"] == mode and r["profile"] == profile]
            if ours:
                table[(mode, profile)] = [one_level(ours, level) for level in range(1, levels + 1)]
    return table


def one_level(runs, level):
    attempts = [r for r in runs if r["level"] == level]
    decided = [r for r in attempts if not r.get("stalled")]
    wins = [r for r in decided if r["won"]]
    losses = [r for r in decided if not r["won"]]
    seeds = {r["seed"] for r in attempts}
    first_tries = [next(r for r in attempts if r["seed"] == s) for s in sorted(seeds)]
    return {
        "level": level,
        "attempts": len(attempts),
        "reached": len(seeds),
        "wins": len(wins),
        "stalls": len(attempts) - len(decided),
        "win_rate": len(wins) / len(attempts) if attempts else None,
        "first_try_win_rate": sum(1 for r in first_tries if r.get("won")) / len(first_tries) if first_tries else None,
        "time": statistics.median(r["seconds"] for r in wins) if wins else None,
        "shield": statistics.mean(r["shieldLeft"] for r in wins) if wins else None,
        "earned": statistics.mean(r["coinsEarned"] for r in decided) if decided else None,
        "spent": statistics.mean(r["coinsSpent"] for r in decided) if decided else None,
        # The earliest wave any attempt was lost in.
        "first_wave_lost": min((wave_lost(r) for r in losses), default=None),
    }


def wave_lost(run):
    return run.get("firstWaveLost") or run["wavesCleared"] + 1


def campaign_coins(runs, profile):
    """The record's coins after each level of every campaign of a profile: one
    list per seed, in the order played (the last attempt of each level)."""
    out = {}
    for r in runs:
        if r["mode"] != "campaign" or r["profile"] != profile or r.get("stalled") or "coins" not in r:
            continue
        out.setdefault(r["seed"], {})[r["level"]] = r["coins"]
    return {seed: sorted(by_level.items()) for seed, by_level in out.items()}


def first_campaign_loss(runs, profile):
    """Per seed, the first level a campaign lost an attempt of (None: none)."""
    out = {}
    for r in runs:
        if r["mode"] != "campaign" or r["profile"] != profile:
            continue
        lost = r.get("stalled") or not r["won"]
        out.setdefault(r["seed"], None)
        if lost and out[r["seed"]] is None:
            out[r["seed"]] = r["level"]
    return dict(sorted(out.items()))


def fmt(value, kind):
    if value is None:
        return "—"
    if kind == "rate":
        return f"{value * 100:.0f} %"
    if kind == "seconds":
        return f"{value:.0f}"
    if kind == "shield":
        return f"{value:.2f}"
    if kind == "coins":
        return f"{value:,.0f}"
    return str(value)


def level_table(rows, waves, mode):
    head = ["level", "waves", "attempts", "win rate"]
    if mode == "campaign":
        head += ["seeds reached", "first try won"]
    head += ["time to clear (s)", "shield left", "coins earned", "coins spent", "first wave lost", "stalled"]
    lines = ["| " + " | ".join(head) + " |", "|" + "---|" * len(head)]
    for row in rows:
        cells = [str(row["level"]), str(waves[row["level"] - 1]), str(row["attempts"]), fmt(row["win_rate"], "rate")]
        if mode == "campaign":
            cells += [str(row["reached"]), fmt(row["first_try_win_rate"], "rate")]
        cells += [
            fmt(row["time"], "seconds"),
            fmt(row["shield"], "shield"),
            fmt(row["earned"], "coins"),
            fmt(row["spent"], "coins"),
            fmt(row["first_wave_lost"], "wave"),
            str(row["stalls"]) if row["stalls"] else "",
        ]
        lines.append("| " + " | ".join(cells) + " |")
    return "\n".join(lines)


def write_report(runs, waves, out_dir, about):
    """Writes report.md and its plots into out_dir; `about` is a list of lines
    (how the run was made) put under the title."""
    import balance_plots  # matplotlib only where pictures are drawn

    out_dir = Path(out_dir)
    out_dir.mkdir(parents=True, exist_ok=True)
    stats = level_stats(runs, len(waves))
    coins = {p: campaign_coins(runs, p) for p in PROFILES}
    plots = balance_plots.draw_all(stats, coins, out_dir)
    doc = ["# Balance report", ""] + about + [""]
    doc += ["## The campaign's walls", ""]
    doc += ["The first level each carried campaign lost an attempt of (— : it lost none), by seed:", ""]
    doc += ["| profile | " + " | ".join(f"seed {s}" for s in sorted({r['seed'] for r in runs})) + " |"]
    doc += ["|---|" + "---|" * len({r["seed"] for r in runs})]
    for profile in PROFILES:
        losses = first_campaign_loss(runs, profile)
        if losses:
            doc += [f"| {profile} | " + " | ".join(fmt(losses.get(s), "level") for s in sorted({r['seed'] for r in runs})) + " |"]
    doc += [""]
    doc += ["## Plots", ""]
    for name, title in plots:
        doc += [f"![{title}]({name})", ""]
    doc += ["## How to read the tables", ""]
    doc += [
        "Win rate is won attempts over attempts. Time to clear is the median game time of the won attempts,",
        "shield left their mean durability rate at the outcome (1 is untouched). Coins earned and spent are",
        "means over every decided attempt, counting every rise and fall of the record during the level and",
        "its end dialogs. First wave lost is the earliest wave any attempt was lost in. A campaign retries",
        "a lost level, so its attempts can exceed its seeds; a level no campaign reached shows no figures.",
        "",
    ]
    for mode in MODES:
        for profile in PROFILES:
            if (mode, profile) not in stats:
                continue
            doc += [f"## {profile.capitalize()}, {MODE_TITLES[mode]}", ""]
            doc += [level_table(stats[(mode, profile)], waves, mode), ""]
    (out_dir / "report.md").write_text("\n".join(doc), encoding="utf-8")


def wave_counts(levels_json):
    with open(levels_json, encoding="utf-8") as f:
        return [len(level["waves"]) for level in json.load(f)["waveControllers"]]


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = Path(__file__).resolve().parent.parent
    runs = read_runs(argv[1])
    write_report(runs, wave_counts(root / "assets/data/levels.json"), argv[2], [f"Made from `{argv[1]}`."])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
