"""From score to samples: ABC through abc2midi to MIDI, through fluidsynth and a General MIDI soundfont to a
WAV, then cut to a seamless loop or to an intro's exact length, and brought to the music's loudness.

A loop is rendered three times over and its middle pass kept: that pass opens with the tail of the one before
(the reverb and the notes still sounding), and what follows it is folded over its start, so the join is whole.
An intro is rendered with a bar of rest after it to ring out, and cut at its length with a short fade.
"""

import os
import re
import subprocess
import wave

import numpy as np

from music.scores import RATE
from sfx import levels, synth

SOUNDFONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"  # installed with the "soundfont" tool
GAIN = 0.25  # the synthesiser's output gain: headroom in its 16-bit output
FOLD = 0.5  # s of what follows a loop folded over its start
FADE = 0.08  # s at the end of an intro
PEAK_DB = -1.5  # the ceiling before encoding


def passes(text, count):
    """The score with every voice's music written out count times, and a bar of rest after the last."""
    header, voices = [], []
    for line in text.splitlines():
        if line.startswith("V:"):
            voices.append([line, []])
        elif voices and not line.startswith("%%"):
            voices[-1][1].append(line)
        elif voices:
            voices[-1][0] += "\n" + line
        else:
            header.append(line)
    meter = next(line[2:].strip() for line in header if line.startswith("M:"))
    unit = next(line[2:].strip() for line in header if line.startswith("L:"))
    num, den = (int(v) for v in meter.split("/"))
    rest = f"z{num * int(unit.split('/')[1]) // den}|"
    body = [head + "\n" + ("\n".join(lines) + "\n") * count + rest for head, lines in voices]
    return "\n".join(header) + "\n" + "\n".join(body) + "\n"


def bars(text):
    """The bars of each voice of a score, counted by its bar lines."""
    counts, current = [], None
    for line in text.splitlines():
        if line.startswith("V:"):
            current = 0
            counts.append(0)
        elif counts and not line.startswith("%%"):
            counts[-1] += len(re.findall(r"\|", re.sub(r'"[^"]*"', "", line)))
    return counts


def render(job, name, piece):
    """The finished samples (one column a channel) of a piece."""
    with open(job.path(piece.score)) as f:
        text = f.read()
    meter = re.search(r"^M:(\d+)/(\d+)", text, re.M)
    per_bar = int(meter.group(1)) * 4 / int(meter.group(2))
    for count in bars(text):
        if count * per_bar != piece.beats:
            raise ValueError(f"{name}.mp3: a voice of {piece.score} has {count} bars, not {piece.beats / per_bar:g}")
    looped = piece.kind != "intro"
    score = passes(re.sub(r"^K:", f"Q:1/4={piece.tempo}\nK:", text, count=1, flags=re.M), 3 if looped else 1)
    x = synthesise(job, name, score)
    n = int(round(piece.seconds * RATE))
    if looped:
        x = synth.seamless(x[n:], n / RATE, fold=FOLD)
    else:
        x = np.concatenate([x, np.zeros((max(0, n - len(x)), 2))])[:n]
        x[-int(FADE * RATE):] *= np.linspace(1.0, 0.0, int(FADE * RATE))[:, None]
    gain_db = min(levels.MUSIC_DB - levels.loudness(x, RATE), PEAK_DB - levels.peak_db(x))
    x = x * 10 ** (gain_db / 20)
    levels.require(f"{name}.mp3", piece.kind, x, RATE, piece.exact_length)
    return x


def synthesise(job, name, score):
    abc, mid, wav = (os.path.join(job.tmp, f"{name}.{ext}") for ext in ("abc", "mid", "wav"))
    with open(abc, "w") as f:
        f.write(score)
    made = subprocess.run(["abc2midi", abc, "-o", mid], capture_output=True, text=True)
    warnings = [line for line in made.stdout.splitlines() + made.stderr.splitlines() if "rror" in line or
                "arning" in line]
    if made.returncode or warnings or not os.path.exists(mid):
        raise ValueError(f"{name}.mp3: abc2midi: {made.returncode} {' '.join(warnings)}")
    subprocess.run(["fluidsynth", "-ni", "-q", "-r", str(RATE), "-g", str(GAIN), "-F", wav, SOUNDFONT, mid],
                   check=True, capture_output=True)
    with wave.open(wav) as w:
        return np.frombuffer(w.readframes(w.getnframes()), "<i2").reshape(-1, w.getnchannels()) / 32768.0
