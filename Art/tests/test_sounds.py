"""Every baked sound, decoded as the game hears it, keeps the limits of its kind: length, peak, loudness and,
for loops, a join without a click or a gap. Sounds still standing in are left out."""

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
        score = importlib.import_module("music.pieces")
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
        cls.targets = {t.name: t for t in plan.targets.values() if t.kind == "sound" and not t.standins()}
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


if __name__ == "__main__":
    unittest.main()
