"""A stand-in sound: a short, quiet two-note chirp, so that a missing sound is heard as missing but harmless."""

from bakery import Audio

RATE = 22050
SECONDS = 0.25
MUSIC_SECONDS = 2.0
LEVEL = 0.08  # peak, of full scale


def tone(job):
    import numpy as np

    seconds = MUSIC_SECONDS if job.params["music"] else SECONDS
    t = np.arange(int(RATE * seconds)) / RATE
    pitch = np.where(t < seconds / 2, 660.0, 880.0)
    envelope = np.minimum(1.0, np.minimum(t, seconds - t) / 0.02)
    samples = LEVEL * envelope * np.sin(2 * np.pi * np.cumsum(pitch) / RATE)
    (name,) = job.provides
    return {name: Audio(samples, RATE)}
