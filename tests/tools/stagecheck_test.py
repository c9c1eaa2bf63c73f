#!/usr/bin/env python3
"""The stage checker's rows and exit status, against a stand-in game that plays each
(stage, seed) as FAKE_PLAYS says: "stage:seed=result" entries, "*" for any seed."""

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
    if result != "none":
        left = 4 if result == "clear" else 0
        print("autoplay stage=%s result=%s moves=6 moves_left=%d score=1500 stars=2 "
              "heaviest_frame_ms=3.50" % (stage, result, left))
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

    def check(self, plays, stages=("1", "2"), seeds=2):
        env = dict(os.environ, FAKE_PLAYS=plays)
        done = subprocess.run([sys.executable, CHECKER, "--binary", self.game, "--seeds",
                               str(seeds), "--jobs", "3", *stages],
                              env=env, capture_output=True, text=True)
        return done.returncode, done.stdout

    def test_exit_status_by_how_stages_end(self):
        cases = [
            ("every play clears", "1:*=clear", 0, None),
            ("some seeds lose, the stage still clears", "2:1=out_of_moves", 0, None),
            ("a stage that never clears", "2:*=out_of_moves", 1, None),
            ("a time bomb that always wins", "1:*=time_bomb", 1, None),
            ("a soft-lock on one seed", "1:2=soft_lock", 1, "soft_lock (seed 2)"),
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

    def test_bad_arguments(self):
        done = subprocess.run([sys.executable, CHECKER, "--binary", self.game, "--seeds", "0",
                               "1"], capture_output=True, text=True)
        self.assertEqual(done.returncode, 2)


if __name__ == "__main__":
    unittest.main()
