"""Sounds: float samples to WAV, and WAV to the MP3 files the game plays."""

import os
import subprocess
import wave

# Bit rates in kbit/s: effects are short and mono, music is stereo.
EFFECT_KBPS = 96
MUSIC_KBPS = 128


def write_wav(path, audio):
    import numpy as np

    samples = np.asarray(audio.samples, dtype=np.float64)
    if samples.ndim == 1:
        samples = samples[:, None]
    pcm = (np.clip(samples, -1.0, 1.0) * 32767).round().astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(pcm.shape[1])
        w.setsampwidth(2)
        w.setframerate(int(audio.rate))
        w.writeframes(pcm.tobytes())


def mp3(wav_path, music):
    """The MP3 bytes of a WAV file; the encoder's header keeps the exact length for gapless play."""
    out = wav_path + ".mp3"
    kbps = MUSIC_KBPS if music else EFFECT_KBPS
    subprocess.run(["lame", "--quiet", "--noreplaygain", "--cbr", "-b", str(kbps), wav_path, out], check=True)
    with open(out, "rb") as f:
        data = f.read()
    os.remove(out)
    return data
