"""The instruments of the effects: tones, noise, envelopes, filters and a small room, on float samples at RATE.

An effect is built in layers: a short attack (a click, a crack, a transient), a body (the tone or the
thud that says what happened) and a tail (a decay or a room) that lets it end softly. Every function
returns a mono NumPy array; lengths are in seconds and frequencies in Hz.
"""

import zlib

import numpy as np
from scipy import signal

RATE = 44100


def rng(name):
    """A random source fixed by the sound's name, so that a bake always gives the same bytes."""
    return np.random.default_rng(zlib.crc32(name.encode()))


def times(seconds):
    return np.arange(int(round(seconds * RATE))) / RATE


def silence(seconds):
    return np.zeros(int(round(seconds * RATE)))


def glide(start, end, seconds, curve=1.0):
    """A frequency path from start to end, shaped by curve (1 straight, >1 late, <1 early)."""
    x = np.linspace(0.0, 1.0, max(1, int(round(seconds * RATE)))) ** curve
    return start * (end / start) ** x if start > 0 and end > 0 else start + (end - start) * x


def phase(freq, seconds=None):
    """The running phase, in cycles, of a constant frequency or a path of frequencies."""
    if np.isscalar(freq):
        return freq * times(seconds)
    return np.cumsum(freq) / RATE


def sine(freq, seconds=None):
    return np.sin(2 * np.pi * phase(freq, seconds))


def triangle(freq, seconds=None):
    p = phase(freq, seconds)
    return 4 * np.abs(p - np.floor(p + 0.5)) - 1


def soft_square(freq, seconds=None, hardness=4.0):
    """A square wave with its corners rounded, so that it buzzes without fizz."""
    return np.tanh(hardness * sine(freq, seconds)) / np.tanh(hardness)


def fm(carrier, ratio, index, seconds=None):
    """Two-operator frequency modulation; index may be an array (a brightness envelope)."""
    p = phase(carrier, seconds)
    return np.sin(2 * np.pi * p + index * np.sin(2 * np.pi * ratio * p))


def noise(name, seconds):
    return rng(name).uniform(-1.0, 1.0, int(round(seconds * RATE)))


def envelope(seconds, attack=0.002, decay=None, hold=0.0, release=0.01):
    """Rises linearly over attack, holds, then falls: exponentially (decay = time to -60 dB) or linearly."""
    n = int(round(seconds * RATE))
    t = np.arange(n) / RATE
    rise = np.clip(t / max(attack, 1e-6), 0.0, 1.0)
    after = np.clip(t - attack - hold, 0.0, None)
    fall = 10 ** (-3 * after / decay) if decay else np.ones(n)
    end = np.clip((seconds - t) / max(release, 1e-6), 0.0, 1.0)
    return rise * fall * end


def _sos(kind, cutoff, order):
    nyquist = RATE / 2
    cut = np.clip(np.atleast_1d(cutoff) / nyquist, 1e-4, 0.999)
    return signal.butter(order, cut if cut.size > 1 else cut[0], btype=kind, output="sos")


def lowpass(x, cutoff, order=2):
    return signal.sosfilt(_sos("lowpass", cutoff, order), x)


def highpass(x, cutoff, order=2):
    return signal.sosfilt(_sos("highpass", cutoff, order), x)


def bandpass(x, low, high, order=2):
    return signal.sosfilt(_sos("bandpass", [low, high], order), x)


def sweep_lowpass(x, start, end, steps=32):
    """A low-pass whose cutoff moves from start to end over the sound, run piece by piece with its state kept."""
    out = np.zeros_like(x)
    edges = np.linspace(0, len(x), steps + 1).astype(int)
    zi = np.zeros((1, 2))
    for a, b, cutoff in zip(edges[:-1], edges[1:], np.geomspace(start, end, steps)):
        out[a:b], zi = signal.sosfilt(_sos("lowpass", cutoff, 2), x[a:b], zi=zi)
    return out


def room(x, seconds=0.4, wet=0.25, brightness=4000.0, name="room"):
    """The sound in a small room: convolved with a decaying, darkened noise burst, and lengthened to ring out."""
    tail = lowpass(noise(name, seconds), brightness) * envelope(seconds, attack=0.004, decay=seconds)
    tail /= np.sqrt(np.sum(tail ** 2)) + 1e-12
    padded = np.concatenate([x, silence(seconds)])
    return padded + wet * signal.fftconvolve(padded, tail)[: len(padded)]


def at(layers, seconds=None):
    """Mixes (offset in seconds, samples) layers into one array."""
    end = max(int(round(o * RATE)) + len(s) for o, s in layers)
    if seconds is not None:
        end = max(end, int(round(seconds * RATE)))
    out = np.zeros(end)
    for offset, samples in layers:
        i = int(round(offset * RATE))
        out[i:i + len(samples)] += samples
    return out


def mix(*layers):
    return at([(0.0, s) for s in layers])


def shape(x, drive):
    """Soft saturation: thickens a thud or a crack without clipping."""
    return np.tanh(drive * x) / np.tanh(drive)


def finish(x, peak, fade=0.01):
    """Takes the offset out, trims the silent end, fades the last samples and scales to the given peak."""
    x = lowpass(highpass(x, 25.0, order=2), 12000.0)  # nothing sharp above the presence band
    loud = np.nonzero(np.abs(x) > 1e-4 * np.max(np.abs(x)))[0]
    x = x[: loud[-1] + 1] if len(loud) else x
    n = min(len(x), int(fade * RATE))
    x[len(x) - n:] *= np.linspace(1.0, 0.0, n)
    x[: 32] *= np.linspace(0.0, 1.0, 32)
    return peak * x / np.max(np.abs(x))


def seamless(x, seconds, fold=None):
    """A loop of exactly the given length: what follows its end is folded over its start (over fold seconds,
    by default all that follows, up to half the loop), so the join has no click. Mono or one column a channel."""
    n = int(round(seconds * RATE))
    body, over = x[:n].copy(), x[n:]
    limit = n // 2 if fold is None else int(round(fold * RATE))
    k = min(len(over), limit)
    ramp = np.linspace(0.0, 1.0, k).reshape(-1, *([1] * (x.ndim - 1)))
    body[:k] = body[:k] * ramp + over[:k] * (1.0 - ramp)
    return body


def bell(freq, seconds, ratio=1.4, brightness=3.0, decay=None):
    """A struck bar or bell: frequency modulation whose brightness dies faster than the tone."""
    env = envelope(seconds, attack=0.001, decay=decay or seconds)
    return env * fm(freq, ratio, brightness * env ** 2, seconds)


def thump(start, end, seconds, drop=0.03):
    """A drum-like body: a sine whose pitch falls from start to end within drop seconds."""
    n = int(round(seconds * RATE))
    k = np.arange(n) / RATE
    path = end + (start - end) * np.exp(-k / (drop / 4))
    return sine(path) * envelope(seconds, attack=0.001, decay=seconds)


def voice(name, pitch, vowels, seconds, breath=0.15):
    """A short cry: a buzz at the pitch path through the formant bands (centre Hz, width Hz, gain) of a vowel."""
    n = int(round(seconds * RATE))
    pitch = np.resize(np.atleast_1d(pitch), n) if np.ndim(pitch) else np.full(n, float(pitch))
    p = np.cumsum(pitch) / RATE
    buzz = 2 * (p - np.floor(p)) - 1  # a sawtooth: every harmonic, for the formants to shape
    source = lowpass(buzz, 3500.0) + breath * noise(name, seconds)
    return sum(gain * bandpass(source, centre - width / 2, centre + width / 2) for centre, width, gain in vowels)


def explosion(name, seconds, low=60.0, crackle=0.3):
    """A blast: a falling thump, a roar of darkening noise, and crackle in the tail."""
    boom = thump(180.0, low, seconds * 0.6, drop=0.08)
    roar = sweep_lowpass(noise(name, seconds), 5000.0, 200.0) * envelope(seconds, attack=0.003, decay=seconds * 0.8)
    grit = rng(name + "grit").uniform(size=int(seconds * RATE)) > 0.997
    crack = lowpass(grit * rng(name).uniform(-1, 1, grit.size), 6000.0) * envelope(seconds, attack=0.05,
                                                                                 decay=seconds)
    return mix(1.0 * boom, 0.8 * roar, crackle * crack * 4)


def whoosh(name, seconds, low=300.0, high=2500.0):
    """Air moved fast: noise whose band rises from low to high and falls back, swelling to its middle.

    The moving band is a blend of fixed bands, each weighed by its nearness to the band's path, so the
    sweep is smooth where a filter retuned piece by piece would click."""
    n = int(round(seconds * RATE))
    x = noise(name, seconds)
    half = n // 2
    path = np.log(np.concatenate([glide(low, high, half / RATE), glide(high, low, (n - half) / RATE)]))
    out = np.zeros(n)
    for centre in np.geomspace(low * 0.8, high * 1.25, 10):
        weight = np.exp(-((path - np.log(centre)) / 0.35) ** 2)
        out += weight * bandpass(x, centre * 0.8, centre * 1.25)
    return out * np.sin(np.pi * np.arange(n) / n) ** 2


def sparkle(name, seconds, count, low=2000.0, high=6000.0, decay=0.15, curve=1.0):
    """Scattered small chimes; curve > 1 crowds them to the end, < 1 to the start."""
    r = rng(name + "sparkle")
    layers = []
    for _ in range(count):
        start = seconds * r.uniform() ** curve
        layers.append((start, r.uniform(0.3, 1.0) * bell(r.uniform(low, high), decay, ratio=r.choice([1.41, 2.76, 3.5]),
                                                        brightness=1.5)))
    return lowpass(at(layers, seconds), 9000.0)
