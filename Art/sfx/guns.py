"""The hero's eleven guns. Each shot is a crack, a thump and a short room; they sound several times a second,
so they stay short, rounded at the top and below the events.

The Magnum line is a revolver, deep and round; the AK-48 line a rifle, quicker and brighter. Each version
hits harder than the last: a lower, fuller thump and a longer room. The special gun fires a zap.
"""

from dataclasses import dataclass

from sfx.synth import (at, bandpass, envelope, fm, glide, highpass, lowpass, mix, noise, room, shape, soft_square,
                       thump)


@dataclass(frozen=True)
class Shot:
    thump_hz: float  # where the thump's pitch settles
    crack_hz: float  # the crack's lower edge
    body: float  # s, the thump's and the blast's decay
    room: float  # s
    drive: float  # saturation: weight


MAGNUM = Shot(95.0, 1800.0, 0.11, 0.16, 1.5)
RIFLE = Shot(135.0, 2600.0, 0.065, 0.11, 1.2)


def version(line, v):
    """The line's shot at version v (1..5): each a little lower, fuller and longer."""
    k = (v - 1) / 4
    return Shot(line.thump_hz * (1 - 0.2 * k), line.crack_hz * (1 - 0.15 * k), line.body * (1 + 0.35 * k),
                line.room * (1 + 0.5 * k), line.drive * (1 + 0.8 * k))


def shot(name, s):
    crack = highpass(noise(name, 0.012), s.crack_hz) * envelope(0.012, attack=0.0003, decay=0.01)
    blast = bandpass(noise(name + "blast", s.body * 2), 300.0, 3000.0) * envelope(s.body * 2, attack=0.001,
                                                                                  decay=s.body)
    body = thump(s.thump_hz * 3.5, s.thump_hz, s.body * 1.8, drop=0.025)
    x = shape(mix(0.45 * crack, 0.6 * blast, 0.9 * body), s.drive)
    return lowpass(room(x, seconds=s.room, wet=0.3, brightness=2500.0), 7000.0)


def zap(name):
    """The special gun: a bright electric zap that falls away, with a buzz under it."""
    s = 0.16
    env = envelope(s, attack=0.002, decay=0.14)
    tone = fm(glide(1900.0, 380.0, s, curve=0.6), 0.5, 3.0 * env, s) * env
    buzz = lowpass(soft_square(glide(220.0, 110.0, s), hardness=3.0), 2500.0) * env * 0.3
    fizz = highpass(noise(name, 0.03), 3000.0) * envelope(0.03, decay=0.02) * 0.3
    return lowpass(room(at([(0.0, fizz), (0.0, tone), (0.0, buzz)]), seconds=0.1, wet=0.25), 8000.0)


def _recipes():
    recipes = {}
    for n in range(1, 11):
        line, v = (MAGNUM, (n + 1) // 2) if n % 2 else (RIFLE, n // 2)
        recipes[f"gunshot_sfx_type{n}"] = lambda name, s=version(line, v): shot(name, s)
    recipes["gunshot_sfx_special"] = zap
    return recipes


SOUNDS = {name: ("frequent", recipe) for name, recipe in _recipes().items()}
