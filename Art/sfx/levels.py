"""Measures of a sound and the limits every sound of the game keeps: length, peak, loudness and loop seam.

Loudness here is a weighted, gated mean power in dB of full scale: the very lows are taken off and the
presence band lifted a little (as the ear weighs them), then 400 ms blocks quieter than -70 dB, or more than
10 dB under the mean, are left out. An effect is measured by its loudest 100 ms instead, because it is
heard as a burst. The bake measures every sound before it is encoded and the tests again after decoding.
"""

from dataclasses import dataclass

import numpy as np

PEAK_DB = -1.0  # no sample louder, so that decoding and mixing keep headroom
MUSIC_DB = -21.0  # every piece of music, within MUSIC_SPREAD_DB, so tracks match and sit under the effects
MUSIC_SPREAD_DB = 1.5
SEAM_BLOCK = 0.05  # s: the stretches either side of a loop's join, whose levels show a gap
SEAM_GAP_DB = 20.0  # the most they may fall under the file's median level of such stretches


@dataclass(frozen=True)
class Rule:
    """What one class of sound must measure: length range in s, loudness range in dB, and whether it loops."""

    shortest: float
    longest: float
    quietest: float
    loudest: float
    loops: bool = False


# Effects that sound many times a second (shots, hits) are kept short and below the events.
RULES = {
    "frequent": Rule(0.04, 0.6, -26.0, -17.0),
    "effect": Rule(0.04, 2.5, -24.0, -11.0),
    "event": Rule(0.5, 6.0, -24.0, -11.0),
    "effect loop": Rule(1.0, 6.0, -28.0, -15.0, loops=True),
    "music loop": Rule(45.0, 80.0, MUSIC_DB - MUSIC_SPREAD_DB, MUSIC_DB + MUSIC_SPREAD_DB, loops=True),
    "short music loop": Rule(12.0, 45.0, MUSIC_DB - MUSIC_SPREAD_DB, MUSIC_DB + MUSIC_SPREAD_DB, loops=True),
    "intro": Rule(1.0, 20.0, MUSIC_DB - MUSIC_SPREAD_DB - 1.0, MUSIC_DB + MUSIC_SPREAD_DB),
}


def _weighted(x, rate):
    from scipy import signal

    low = signal.butter(2, 40.0, btype="highpass", fs=rate, output="sos")
    presence = signal.butter(1, 1500.0, btype="highpass", fs=rate, output="sos")
    y = signal.sosfilt(low, x, axis=0)
    return y + 0.58 * signal.sosfilt(presence, y, axis=0)  # about +4 dB above 1.5 kHz


def _power_db(p):
    return 10 * np.log10(max(p, 1e-12))


def loudness(x, rate, block=0.4):
    """Gated loudness in dB of full scale over blocks of the given length (stepping by a quarter block)."""
    x = np.asarray(x, dtype=np.float64).reshape(len(x), -1)
    y = _weighted(x, rate) ** 2
    power = y.sum(axis=1)
    n, step = int(block * rate), max(1, int(block * rate / 4))
    if len(power) <= n:
        return _power_db(power.mean())
    sums = np.concatenate([[0.0], np.cumsum(power)])
    blocks = (sums[n::step] - sums[:-n:step]) / n
    blocks = blocks[blocks > 1e-7]
    if not len(blocks):
        return -120.0
    kept = blocks[blocks > blocks.mean() * 0.1]
    return _power_db(kept.mean())


def burst_loudness(x, rate):
    """The loudness of an effect: that of its loudest 100 ms."""
    x = np.asarray(x, dtype=np.float64).reshape(len(x), -1)
    power = (_weighted(x, rate) ** 2).sum(axis=1)
    n = min(len(power), int(0.1 * rate))
    sums = np.concatenate([[0.0], np.cumsum(power)])
    return _power_db(np.max(sums[n:] - sums[:-n]) / n)


def peak_db(x):
    return 20 * np.log10(max(float(np.max(np.abs(x))), 1e-12))


def seam(x, rate):
    """How a loop joins: (the jump across the join over the file's 99.9th-percentile step, how many dB the
    quieter side of the join lies under the file's median level)."""
    x = np.asarray(x, dtype=np.float64).reshape(len(x), -1)
    steps = np.abs(np.diff(x, axis=0))
    jump = float(np.max(np.abs(x[0] - x[-1])) / (np.percentile(steps, 99.9) + 1e-9))
    n = int(SEAM_BLOCK * rate)
    blocks = (x[: len(x) // n * n] ** 2).reshape(-1, n, x.shape[1]).mean(axis=(1, 2))
    join = min(np.mean(x[-n:] ** 2), np.mean(x[:n] ** 2))
    return jump, _power_db(np.median(blocks)) - _power_db(join)


def problems(kind, x, rate, length=None):
    """What is wrong with a sound of the given kind (an empty list when nothing is); length in s, if exact."""
    rule = RULES[kind]
    seconds = len(x) / rate
    found = []
    if length is not None and abs(seconds - length) > 0.001:
        found.append(f"lasts {seconds:.4f} s, not {length} s")
    elif not rule.shortest <= seconds <= rule.longest:
        found.append(f"lasts {seconds:.2f} s, outside {rule.shortest}..{rule.longest} s")
    peak = peak_db(x)
    if peak > PEAK_DB:
        found.append(f"peaks at {peak:.2f} dB, above {PEAK_DB} dB")
    level = loudness(x, rate) if kind in ("music loop", "short music loop", "intro") else burst_loudness(x, rate)
    if not rule.quietest <= level <= rule.loudest:
        found.append(f"loudness {level:.1f} dB, outside {rule.quietest}..{rule.loudest} dB")
    if rule.loops:
        jump, gap = seam(x, rate)
        if jump > 1.0:
            found.append(f"clicks at the loop's join (a step {jump:.2f} times the file's largest)")
        if gap > SEAM_GAP_DB:
            found.append(f"falls {gap:.1f} dB under its usual level at the loop's join")
    return found


def require(name, kind, x, rate, length=None):
    """Stops the bake, naming the sound, when it breaks a limit of its kind."""
    found = problems(kind, x, rate, length)
    if found:
        raise ValueError(f"{name}: " + "; ".join(found))
