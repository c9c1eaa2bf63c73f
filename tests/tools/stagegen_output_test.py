#!/usr/bin/env python3
"""The stage files, tables and clear-rate bands in the source tree are exactly what stagegen
writes.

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
BANDS = os.path.join(ROOT, "tools", "stage-bands.txt")
RECORDED = os.path.join(ROOT, "tools", "stagegen", "recorded-plays.txt")
# Stages after the hand-made starters take their move limits from the recorded plays.
FIRST_RECORDED = 11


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
            bands = os.path.join(out, "stage-bands.txt")
            subprocess.run([self.BINARY, "--bands", bands, written["resources"],
                            written["tests"]], check=True, stdout=subprocess.DEVNULL)
            with self.subTest(file="bands"):
                self.assertTrue(filecmp.cmp(bands, BANDS, shallow=False),
                                "regenerate the bands with stagegen --bands")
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


class StageBandsTest(unittest.TestCase):
    def test_every_shipped_stage_has_one_band_within_percent(self):
        stages = {int(os.path.basename(name)[:-4])
                  for name in stage_files(FOLDERS["resources"])
                  if os.path.basename(name)[:-4].isdigit()}
        banded = []
        with open(BANDS) as bands:
            for line in bands:
                if line.startswith("#") or not line.strip():
                    continue
                stage, low, high = (int(field) for field in line.split())
                self.assertTrue(0 <= low <= high <= 100, line)
                banded.append(stage)
        self.assertEqual(sorted(banded), sorted(stages))


class RecordedPlaysTest(unittest.TestCase):
    def test_every_curve_stage_and_special_mission_has_recorded_plays(self):
        with open(BANDS) as bands:
            banded = {int(line.split()[0]) for line in bands
                      if line.strip() and not line.startswith("#")}
        with open(RECORDED) as record:
            recorded = {int(line.split()[0]) for line in record
                        if line.strip() and not line.startswith("#")}
        # A stage without a record would get the recording's generous limit unseen.
        self.assertEqual(sorted(stage for stage in banded
                                if stage >= FIRST_RECORDED and stage not in recorded), [])


if __name__ == "__main__":
    StageGenOutputTest.BINARY = sys.argv.pop(1)
    unittest.main()
