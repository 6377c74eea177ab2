"""The balance runner's reading of the game's lines and the report's figures,
on small hand-made runs (no game, no plots)."""
import importlib.machinery
import importlib.util
import sys
import unittest
from pathlib import Path

SCRIPTS = Path(__file__).resolve().parent.parent.parent / "scripts"
sys.path.insert(0, str(SCRIPTS))
import balance_report  # noqa: E402

_loader = importlib.machinery.SourceFileLoader("balance_runner", str(SCRIPTS / "balance"))
_spec = importlib.util.spec_from_loader("balance_runner", _loader)
runner = importlib.util.module_from_spec(_spec)
_loader.exec_module(runner)


def line(level, won, waves=2, seconds=30.0, shield=0.5, earned=100, spent=80, **extra):
    return dict(level=level, won=won, wavesCleared=waves, seconds=seconds, shieldLeft=shield, coinsEarned=earned,
                coinsSpent=spent, **extra)


class GameLines(unittest.TestCase):
    def test_only_the_json_lines_with_a_level(self):
        out = "\n".join([
            "Wave 1/2 begins: 8 enemies",
            '{"level":1,"won":true}',
            "{not json",
            '{"other":3}',
            '["level"]',
            '{"level":2,"won":false}',
        ])
        self.assertEqual([r["level"] for r in runner.game_lines(out)], [1, 2])


class CampaignRecords(unittest.TestCase):
    CASES = [
        # (what, lines, finished, the stalled level or None)
        ("through every level", [line(1, True), line(2, True), line(3, True)], True, None),
        ("attempts spent on a wall", [line(1, True), line(2, False), line(2, False)], True, None),
        ("stopped after a win", [line(1, True)], True, 2),
        ("stopped after a loss", [line(1, True), line(2, False)], True, 2),
        ("killed on the last level", [line(1, True), line(2, True), line(3, False)], False, 3),
        ("no line at all", [], True, 1),
    ]

    def test_a_campaign_that_stops_short_stalled_where_it_stopped(self):
        for what, lines, finished, stalled in self.CASES:
            with self.subTest(what):
                records = runner.campaign_records("casual", 4, 3, 3, lines, finished)
                self.assertEqual(records[: len(lines)], [dict(mode="campaign", profile="casual", seed=4, **l)
                                                         for l in lines])
                extra = records[len(lines):]
                self.assertEqual([r["level"] for r in extra], [] if stalled is None else [stalled])
                self.assertTrue(all(r["stalled"] for r in extra))

    def test_a_fresh_run_without_its_line_stalled(self):
        self.assertTrue(runner.fresh_records("skilled", 1, 7, [], True)[0]["stalled"])
        self.assertTrue(runner.fresh_records("skilled", 1, 7, [line(7, True)], False)[0]["stalled"])
        self.assertEqual(runner.fresh_records("skilled", 1, 7, [line(7, True)], True)[0]["won"], True)


def run(mode, profile, seed, *lines):
    return [dict(mode=mode, profile=profile, seed=seed, **l) for l in lines]


class LevelFigures(unittest.TestCase):
    def setUp(self):
        self.runs = (
            run("campaign", "casual", 1, line(1, True, seconds=20, shield=1.0), line(2, False, waves=1),
                line(2, True, seconds=50, shield=0.2, coins=900))
            + run("campaign", "casual", 2, line(1, True, seconds=40, shield=0.6), line(2, False, waves=0, firstWaveLost=1))
            + [dict(mode="campaign", profile="casual", seed=2, level=2, stalled=True)]
        )
        self.rows = balance_report.level_stats(self.runs, 3)[("campaign", "casual")]

    def test_rates_times_and_shields_of_the_won_attempts(self):
        one, two, three = self.rows
        self.assertEqual((one["attempts"], one["win_rate"], one["time"], one["shield"]), (2, 1.0, 30, 0.8))
        self.assertEqual((two["attempts"], two["wins"], two["stalls"], two["reached"]), (4, 1, 1, 2))
        self.assertEqual(two["win_rate"], 0.25)
        self.assertEqual(two["first_try_win_rate"], 0.0)
        self.assertEqual((two["time"], two["shield"]), (50, 0.2))
        self.assertEqual((three["attempts"], three["win_rate"], three["time"]), (0, None, None))

    def test_the_first_wave_lost_is_the_earliest_of_the_losses(self):
        self.assertEqual(self.rows[0]["first_wave_lost"], None)
        # wavesCleared 1 lost the second wave; the explicit field wins over the count.
        self.assertEqual(self.rows[1]["first_wave_lost"], 1)

    def test_coins_and_walls_of_the_campaign(self):
        self.assertEqual(balance_report.campaign_coins(self.runs, "casual"), {1: [(2, 900)]})
        self.assertEqual(balance_report.first_campaign_loss(self.runs, "casual"), {1: 2, 2: 2})
        self.assertEqual(balance_report.first_campaign_loss(self.runs, "skilled"), {})


if __name__ == "__main__":
    unittest.main()
