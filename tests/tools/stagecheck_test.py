#!/usr/bin/env python3
"""The stage checker's rows and exit status, against a stand-in game that plays each
(stage, seed) as FAKE_PLAYS says: "stage:seed=result" entries, "*" for any seed; "ready" is a clear whose first fill had a
ready-made run."""

import os
import stat
import subprocess
import sys
import tempfile
import textwrap
import unittest

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                       "stagecheck")

FAKE_GAME = textwrap.dedent("""\
    #!/usr/bin/env python3
    import os, sys
    args = sys.argv[1:]
    stage, seed = args[args.index("--stage") + 1], args[args.index("--seed") + 1]
    plays = dict(p.split("=") for p in os.environ["FAKE_PLAYS"].split(","))
    result = plays.get(stage + ":" + seed, plays.get(stage + ":*", "clear"))
    if result == "crash":
        os.abort()
    ready = result == "ready"
    if ready:
        result = "clear"
    if result != "none":
        left = 4 if result == "clear" else 0
        detail = " detail=no move accepted in 7200 frames" if result == "soft_lock" else ""
        print("autoplay stage=%s result=%s moves=6 moves_left=%d score=1500 stars=2 "
              "first_fill_run=%s heaviest_frame_ms=3.50%s" % (
                  stage, result, left, "yes" if ready else "no", detail))
    """)


class StageCheckTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.game = os.path.join(self.folder.name, "pelorin")
        with open(self.game, "w") as out:
            out.write(FAKE_GAME)
        os.chmod(self.game, os.stat(self.game).st_mode | stat.S_IXUSR)

    def tearDown(self):
        self.folder.cleanup()

    def check(self, plays, stages=("1", "2"), seeds=2, bands="", options=()):
        env = dict(os.environ, FAKE_PLAYS=plays)
        band_file = os.path.join(self.folder.name, "bands.txt")
        with open(band_file, "w") as out:
            out.write(bands)
        done = subprocess.run([sys.executable, CHECKER, "--binary", self.game, "--seeds",
                               str(seeds), "--jobs", "3", "--bands", band_file, *options,
                               *stages],
                              env=env, capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr

    def test_exit_status_by_how_stages_end(self):
        cases = [
            ("every play clears", "1:*=clear", 0, None),
            ("some seeds lose, the stage still clears", "2:1=out_of_moves", 0, None),
            ("a stage that never clears", "2:*=out_of_moves", 1, None),
            ("a time bomb that always wins", "1:*=time_bomb", 1, None),
            ("a soft-lock on one seed", "1:2=soft_lock", 1,
             "soft_lock (seed 2: no move accepted in 7200 frames)"),
            ("a first fill with a ready-made run", "2:2=ready", 1,
             "ready-made run in the first fill (seed 2)"),
            ("a failed shuffle", "2:1=shuffle_failed", 1, "shuffle_failed (seed 1)"),
            ("a crash", "1:1=crash", 1, "crash (seed 1"),
            ("a play without a result", "2:2=none", 1, "no_result (seed 2"),
        ]
        for name, plays, status, failure in cases:
            with self.subTest(name):
                code, out = self.check(plays)
                self.assertEqual(code, status, out)
                if failure:
                    self.assertIn(failure, out)

    def test_one_row_per_stage_with_its_figures(self):
        code, out = self.check("1:2=out_of_moves")
        self.assertEqual(code, 0, out)
        rows = [line.split() for line in out.splitlines()[1:3]]
        # stage, clear rate, mean moves left of the clears, mean score, stars, heaviest frame.
        self.assertEqual(rows[0][:6], ["1", "50%", "4.0", "1500", "2", "3.50"])
        self.assertEqual(rows[1][:6], ["2", "100%", "4.0", "1500", "2", "3.50"])
        self.assertIn("4 plays of 2 stages", out)

    def test_one_seed_judges_errors_only(self):
        cases = [
            ("a lost play", "1:1=out_of_moves", 0),
            ("a time bomb", "2:1=time_bomb", 0),
            ("a crash", "2:1=crash", 1),
        ]
        for name, plays, status in cases:
            with self.subTest(name):
                code, out = self.check(plays, seeds=1, bands="1 50 100\n2 50 100\n")
                self.assertEqual(code, status, out)
                # One play cannot measure a rate: no stage is marked in or out of its band.
                self.assertEqual([line.split()[7] for line in out.splitlines()[1:3]],
                                 ["-", "-"], out)

    def test_clear_rates_against_their_bands(self):
        bands = textwrap.dedent("""\
            # stage low high
            1 0 40
            2 40 60   # medium
            3 x 10
            4 60 30
            """)
        code, out = self.check("1:*=clear,2:1=out_of_moves,3:*=clear", stages=("1", "2", "3"),
                               bands=bands)
        # A band miss alone does not fail the check.
        self.assertEqual(code, 0, out)
        rows = {line.split()[0]: line.split() for line in out.splitlines()
                if line.split() and line.split()[0].isdigit()}
        self.assertEqual(rows["1"][6:8], ["0-40%", "NO"])
        self.assertEqual(rows["2"][6:8], ["40-60%", "yes"])
        self.assertEqual(rows["3"][6:8], ["-", "-"])
        # Lines that are no band are named and skipped.
        self.assertIn("bands.txt:4:", out)
        self.assertIn("bands.txt:5:", out)

    def test_markdown_table_and_the_stages_outside_their_band(self):
        code, out = self.check("1:1=out_of_moves,1:2=time_bomb,1:3=out_of_moves,2:2=soft_lock",
                               seeds=4, bands="1 50 100\n2 0 100\n", options=("--table",))
        self.assertEqual(code, 1, out)
        self.assertIn("| 1 | 50-100% | 1/4 | 25% | 4.0 | 2.0 | **no** |", out)
        self.assertIn("| 2 | 0-100% | 3/4 | 75% | 4.0 | 2.0 | yes |", out)
        self.assertIn("Stages outside their band: 1\n"
                      "- 1 (band 50-100%, rate 25%): lost by moves 2, time bomb 1\n", out)
        self.assertIn("- 2: soft_lock (seed 2: no move accepted in 7200 frames)", out)

    def test_shards_split_the_stages_between_them(self):
        played = []
        for shard in ("0/2", "1/2"):
            code, out = self.check("1:*=clear", stages=("1", "2", "3"), seeds=1,
                                   options=("--shard", shard))
            self.assertEqual(code, 0, out)
            played.append([line.split()[0] for line in out.splitlines()[1:-1]])
        self.assertEqual(played, [["1", "3"], ["2"]])

    def test_bad_arguments(self):
        for arguments in (["--seeds", "0", "1"], ["--shard", "2/2", "1"], ["--shard", "x", "1"]):
            with self.subTest(" ".join(arguments)):
                done = subprocess.run([sys.executable, CHECKER, "--binary", self.game,
                                       *arguments], capture_output=True, text=True)
                self.assertEqual(done.returncode, 2)


if __name__ == "__main__":
    unittest.main()
