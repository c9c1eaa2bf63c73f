#!/usr/bin/env python3
"""The stage files and tables in the source tree are exactly what stagegen writes.

    stagegen_output_test.py <stagegen binary>
"""

import filecmp
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
FOLDERS = {"resources": os.path.join(ROOT, "resources"),
           "tests": os.path.join(ROOT, "tests", "data", "stages")}


def stage_files(folder):
    stages = os.path.join(folder, "Data", "Stage")
    found = set()
    for base, _, names in os.walk(stages):
        found.update(os.path.relpath(os.path.join(base, name), folder)
                     for name in names if name.endswith(".txt"))
    return found


class StageGenOutputTest(unittest.TestCase):
    BINARY = None

    def test_checked_in_files_equal_a_fresh_run(self):
        with tempfile.TemporaryDirectory() as out:
            written = {key: os.path.join(out, key) for key in FOLDERS}
            subprocess.run([self.BINARY, written["resources"], written["tests"]], check=True,
                           stdout=subprocess.DEVNULL)
            for key, folder in FOLDERS.items():
                with self.subTest(folder=key):
                    fresh = stage_files(written[key])
                    self.assertTrue(fresh)
                    # A file the generator no longer writes is a stale stage.
                    self.assertEqual(sorted(stage_files(folder) - fresh), [])
                    differing = [name for name in sorted(fresh)
                                 if not os.path.exists(os.path.join(folder, name)) or
                                 not filecmp.cmp(os.path.join(written[key], name),
                                                 os.path.join(folder, name), shallow=False)]
                    self.assertEqual(differing, [], "regenerate with stagegen")


if __name__ == "__main__":
    StageGenOutputTest.BINARY = sys.argv.pop(1)
    unittest.main()
