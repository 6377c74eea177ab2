"""The balance report's plots, drawn with matplotlib into PNG files."""
import statistics

import matplotlib

matplotlib.use("Agg")  # no display: files only
import matplotlib.pyplot as plt  # noqa: E402

COLOURS = {"casual": "#d9722b", "skilled": "#2b6cd9"}
STYLES = {"fresh": "--", "campaign": "-"}
MARKERS = {"fresh": "o", "campaign": "s"}
LABELS = {"fresh": "new record per level", "campaign": "carried campaign"}


def _axes(title, ylabel, levels):
    fig, ax = plt.subplots(figsize=(9, 4.5), dpi=100)
    ax.set_title(title)
    ax.set_xlabel("level")
    ax.set_ylabel(ylabel)
    ax.set_xlim(0.5, levels + 0.5)
    ax.set_xticks(range(1, levels + 1, 1 if levels <= 30 else 5))
    ax.grid(True, color="#dddddd", linewidth=0.6)
    ax.set_axisbelow(True)
    return fig, ax


def _series(ax, stats, key):
    for (mode, profile), rows in sorted(stats.items()):
        points = [(r["level"], r[key]) for r in rows if r[key] is not None]
        if not points:
            continue
        xs, ys = zip(*points)
        if key == "win_rate":
            ys = [y * 100 for y in ys]
        ax.plot(xs, ys, STYLES[mode], marker=MARKERS[mode], markersize=3.5, color=COLOURS[profile],
                label=f"{profile}, {LABELS[mode]}")


def _save(fig, ax, path):
    ax.legend(loc="best", fontsize=8, framealpha=0.9)
    fig.tight_layout()
    fig.savefig(path)
    plt.close(fig)


def draw_all(stats, coins, out_dir):
    """Writes the plots into out_dir; returns (file name, title) pairs in the
    order the report shows them."""
    levels = max(len(rows) for rows in stats.values())
    drawn = []

    fig, ax = _axes("Win rate per level", "won attempts (%)", levels)
    _series(ax, stats, "win_rate")
    ax.set_ylim(-5, 105)
    _save(fig, ax, out_dir / "winrate.png")
    drawn.append(("winrate.png", "Win rate per level"))

    fig, ax = _axes("Time to clear a level (median of the won attempts)", "game seconds", levels)
    _series(ax, stats, "time")
    ax.set_ylim(bottom=0)
    _save(fig, ax, out_dir / "time.png")
    drawn.append(("time.png", "Time to clear per level"))

    fig, ax = _axes("Shield left at a won level's end (mean)", "durability rate", levels)
    _series(ax, stats, "shield")
    ax.set_ylim(-0.05, 1.05)
    _save(fig, ax, out_dir / "shield.png")
    drawn.append(("shield.png", "Shield left per level"))

    fig, ax = _axes("Coins over the carried campaign (median of the seeds, band: lowest to highest)",
                    "coins after the level", levels)
    for profile, by_seed in sorted(coins.items()):
        per_level = {}
        for series in by_seed.values():
            for level, amount in series:
                per_level.setdefault(level, []).append(amount)
        if not per_level:
            continue
        xs = sorted(per_level)
        ax.plot(xs, [statistics.median(per_level[x]) for x in xs], "-", marker="s", markersize=3.5,
                color=COLOURS[profile], label=profile)
        ax.fill_between(xs, [min(per_level[x]) for x in xs], [max(per_level[x]) for x in xs],
                        color=COLOURS[profile], alpha=0.15, linewidth=0)
    ax.set_yscale("symlog", linthresh=1000)
    _save(fig, ax, out_dir / "coins.png")
    drawn.append(("coins.png", "Coins over the campaign"))
    return drawn
