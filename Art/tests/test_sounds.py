"""Every baked sound, decoded as the game hears it, keeps the limits of its kind: length, peak, loudness and,
for loops, a join without a click or a gap."""

import os
import subprocess
import sys
import tempfile
import unittest
import wave
from concurrent.futures import ThreadPoolExecutor

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(os.path.dirname(ART), "Assets")
sys.path.insert(0, ART)
sys.dont_write_bytecode = True

from bakery import plan as planning  # noqa: E402

try:
    import numpy as np
    import scipy  # noqa: F401
except ImportError:
    np = None

LAME = subprocess.run(["sh", "-c", "command -v lame"], capture_output=True).returncode == 0
MB = 1 << 20


def decode(path, tmp):
    """The samples of an MP3 file as the player gets them (the encoder's delay and padding taken off)."""
    wav = os.path.join(tmp, os.path.basename(path) + ".wav")
    subprocess.run(["lame", "--decode", "--quiet", path, wav], check=True)
    with wave.open(wav) as w:
        data = np.frombuffer(w.readframes(w.getnframes()), "<i2").reshape(-1, w.getnchannels())
        return data / 32768.0, w.getframerate()


def kinds():
    """Sound file name -> (kind, exact length in s or None), from the subjects' tables."""
    import importlib

    found = {}
    for module in ("interface", "gameplay", "guns", "magic", "monsters"):
        for name, (kind, _) in importlib.import_module(f"sfx.{module}").SOUNDS.items():
            found[f"{name}.mp3"] = (kind, None)
    try:
        score = importlib.import_module("music.scores")
    except ImportError:
        return found
    for name, piece in score.PIECES.items():
        found[f"{name}.mp3"] = (piece.kind, piece.exact_length)
    return found


@unittest.skipUnless(np is not None and LAME, "needs NumPy, SciPy and lame")
class BakedSoundsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        plan = planning.make(ART)
        cls.targets = {t.name: t for t in plan.targets.values() if t.kind == "sound"}
        cls.tmp = tempfile.TemporaryDirectory(prefix="sounds-test-")
        paths = {name: os.path.join(ASSETS, t.files[0]) for name, t in cls.targets.items()}
        with ThreadPoolExecutor(4) as pool:
            cls.decoded = dict(zip(paths, pool.map(lambda p: decode(p, cls.tmp.name), paths.values())))

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_every_sound_keeps_the_limits_of_its_kind(self):
        from sfx import levels

        table = kinds()
        for name, (samples, rate) in self.decoded.items():
            with self.subTest(name):
                self.assertIn(name, table, "a drawn sound has no kind")
                kind, length = table[name]
                self.assertEqual([], levels.problems(kind, samples, rate, length))

    def test_frequent_effects_stay_under_the_events_and_music_under_the_effects(self):
        from sfx import levels

        table = kinds()
        burst = {n: levels.burst_loudness(*self.decoded[n]) for n in self.decoded if table[n][0] != "intro"}
        frequent = [v for n, v in burst.items() if table[n][0] == "frequent"]
        events = [v for n, v in burst.items() if table[n][0] in ("effect", "event")]
        if frequent and events:
            self.assertLess(max(frequent), min(events) + 6.0)
            self.assertLess(np.median(frequent), np.median(events))
        music = [levels.loudness(*self.decoded[n]) for n in self.decoded if "loop" in table[n][0] and
                 table[n][0] != "effect loop"]
        if music and events:
            self.assertLess(max(music), np.median(events) - 4.0)

    def test_sounds_leave_room_in_the_assets(self):
        sizes = {name: os.path.getsize(os.path.join(ASSETS, t.files[0])) for name, t in self.targets.items()}
        self.assertLess(sum(sizes.values()), 24 * MB)


@unittest.skipUnless(np is not None, "needs NumPy and SciPy")
class LimitsTest(unittest.TestCase):
    """The limits catch the faults a sound can have: a click or a gap where a loop joins, clipping, a wrong length."""

    RATE = 44100

    def tone(self, cycles, seconds=2.0, level=0.15):
        t = np.arange(int(seconds * self.RATE)) / self.RATE
        return level * np.sin(2 * np.pi * cycles / seconds * t) * (1 + 0.2 * np.sin(2 * np.pi * t / seconds))

    def test_faults_are_found(self):
        from sfx import levels

        whole = self.tone(440)  # whole cycles: the end runs on into the start
        torn = self.tone(440.25)  # ends on a crest: the join jumps from the top to naught
        gapped = whole.copy()
        gapped[-int(0.05 * self.RATE):] = 0.0
        loud = whole * 7.0
        intro = np.tile(self.tone(440, seconds=1.0)[:, None], (1, 2)) * 0.6
        cases = [  # (what, kind, samples, exact length, words the problem must hold; none for a sound sound)
            ("a seamless loop", "effect loop", whole, None, None),
            ("a loop torn at its join", "effect loop", torn, None, "clicks"),
            ("a loop with a gap at its join", "effect loop", gapped, None, "under its usual level"),
            ("an effect that clips", "effect", loud, None, "peaks"),
            ("an effect too long to repeat often", "frequent", whole, None, "lasts"),
            ("an intro of its exact length", "intro", intro, 1.0, None),
            ("an intro a millisecond and a half short", "intro", intro[:-66], 1.0, "not 1.0 s"),
        ]
        for what, kind, samples, length, fault in cases:
            with self.subTest(what):
                found = " ".join(levels.problems(kind, samples, self.RATE, length))
                if fault is None:
                    self.assertEqual("", found)
                else:
                    self.assertIn(fault, found)


@unittest.skipUnless(np is not None, "needs NumPy and SciPy")
class ScoreTest(unittest.TestCase):
    SCORE = """X:1
M:3/4
L:1/8
K:D
V:1
%%MIDI program 60
"D"D2 "A"A2 B2 | A6 |
V:2
%%MIDI channel 10
C,,2 z4 | C,,2 z2 C,,2 |
"""

    def test_a_loop_is_written_out_whole_in_every_voice_with_a_bar_to_ring_out(self):
        from music import render

        self.assertEqual([2, 2], render.bars(self.SCORE))
        tripled = render.passes(self.SCORE, 3)
        self.assertEqual([7, 7], render.bars(tripled))
        self.assertEqual(3, tripled.count('"A"A2'))
        self.assertEqual(2, tripled.count("z6|"))  # three beats of rest in 3/4, once in each voice
        self.assertEqual(1, tripled.count("%%MIDI channel 10"))


if __name__ == "__main__":
    unittest.main()
