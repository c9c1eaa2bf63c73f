#!/usr/bin/env python3
"""A headless automatic play skips drawing its frames unless it ends in a screenshot; the
game must not notice: the same stage and seed end the same way, drawn or not.

    autoplay_drawing_test.py PELORIN_BINARY
"""

import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile
import unittest

BINARY = None
# A stage of plain goals and one of donuts, spirals and jam (drawn plays are slow under the
# sanitizers).
CASES = [(2, 1), (56, 2)]
# What must agree; the frame times are wall time and may not.
FIELDS = ("stage", "result", "moves", "moves_left", "score", "stars", "first_fill_run")


def play(stage, seed, drawn):
    with tempfile.TemporaryDirectory(prefix="autoplay-drawing-") as data:
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy",
                   PELORIN_DATA_DIR=data)
        command = [BINARY, "--headless", "--autoplay", "--stage", str(stage), "--seed",
                   str(seed), "--frames", "72000"]
        if drawn:
            command += ["--screenshot", os.path.join(data, "last.png")]
        done = subprocess.run(command, env=env, capture_output=True, text=True, timeout=1200)
        found = re.findall(r"^autoplay (.*)$", done.stdout, re.M)
        if done.returncode != 0 or not found:
            return None, "exit %d: %s" % (done.returncode, done.stderr[-2000:])
        if drawn and not os.path.getsize(os.path.join(data, "last.png")):
            return None, "empty screenshot"
    fields = dict(pair.split("=", 1) for pair in found[-1].split(" detail=")[0].split())
    return {name: fields.get(name) for name in FIELDS}, ""


class AutoplayDrawingTest(unittest.TestCase):
    def test_a_play_ends_the_same_drawn_or_not(self):
        with concurrent.futures.ThreadPoolExecutor(max_workers=2 * len(CASES)) as pool:
            runs = {(stage, seed, drawn): pool.submit(play, stage, seed, drawn)
                    for stage, seed in CASES for drawn in (False, True)}
        for stage, seed in CASES:
            with self.subTest(stage=stage, seed=seed):
                plain, plain_error = runs[(stage, seed, False)].result()
                drawn, drawn_error = runs[(stage, seed, True)].result()
                self.assertIsNotNone(plain, plain_error)
                self.assertIsNotNone(drawn, drawn_error)
                self.assertEqual(plain, drawn)


if __name__ == "__main__":
    BINARY = sys.argv.pop(1)
    unittest.main()
