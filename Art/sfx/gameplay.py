"""The battle's own sounds: the hero's and the mage's cries, the fortress falling, the day won or lost."""

import numpy as np

from sfx.synth import (RATE, at, bell, envelope, explosion, glide, lowpass, mix, noise, room, sine, sparkle,
                       sweep_lowpass, thump, times, voice)

# Formant bands (centre Hz, width Hz, gain) of the vowels the cries use.
UH = [(600, 200, 1.0), (1100, 250, 0.5), (2400, 400, 0.15)]
AH = [(800, 200, 1.0), (1250, 250, 0.6), (2800, 500, 0.25)]
OH = [(450, 150, 1.0), (850, 200, 0.5), (2500, 400, 0.1)]


def brass(freq, seconds, brightness=2500.0):
    """A horn note: a buzz that brightens as it swells."""
    env = envelope(seconds, attack=0.04, hold=seconds * 0.5, release=seconds * 0.4)
    p = np.cumsum(np.full(len(env), freq)) / RATE
    buzz = sum(np.sin(2 * np.pi * k * p) / k for k in range(1, 12))
    return lowpass(buzz * env, brightness) * 0.5


def asep_grunt(name):
    """The hero is hit: a short, clipped grunt over a soft punch."""
    s = 0.22
    pitch = glide(150.0, 105.0, s)
    cry = voice(name, pitch, UH, s) * envelope(s, attack=0.01, decay=0.25, release=0.04)
    return room(mix(cry, 0.6 * thump(200.0, 90.0, 0.12)), seconds=0.15, wet=0.12)


def asep_dead(name):
    """The hero falls: a long falling groan, then the body meets the ground."""
    s = 0.9
    pitch = glide(160.0, 75.0, s, curve=1.5) * (1 + 0.02 * np.sin(2 * np.pi * 5 * times(s)))
    cry = voice(name, pitch, [*UH[:1], *OH[1:]], s) * envelope(s, attack=0.02, decay=1.6, release=0.2)
    fall = mix(thump(120.0, 55.0, 0.35), 0.3 * lowpass(noise(name, 0.2), 800.0) * envelope(0.2, decay=0.15))
    return room(at([(0.0, cry), (0.62, 0.9 * fall)]), seconds=0.4, wet=0.2)


def asep_dead_euis_scream(name):
    """The mage cries out for the hero: a high, wavering call that breaks and falls."""
    s = 1.1
    pitch = glide(560.0, 360.0, s, curve=2.0) * (1 + 0.03 * np.sin(2 * np.pi * 6 * times(s)))
    cry = voice(name, pitch, AH, s, breath=0.25) * envelope(s, attack=0.05, hold=0.3, release=0.5)
    return room(cry, seconds=0.6, wet=0.3)


def fortress_destroyed(name):
    """The shield breaks and the fortress falls: a deep blast, glass everywhere, a long rumble."""
    blast = explosion(name, 2.2, low=45.0, crackle=0.5)
    glass = sparkle(name, 1.2, 60, 2500.0, 7000.0, decay=0.25, curve=1.8)
    rumble = lowpass(noise(name + "rumble", 2.5), 160.0) * envelope(2.5, attack=0.2, decay=2.5) * 3
    return room(mix(blast, 0.35 * glass, rumble), seconds=0.8, wet=0.25)


def gameplay_win_sfx(name):
    """The day is won: a horn call rising to a held major chord."""
    call = at([(0.0, brass(523.3, 0.16)), (0.16, brass(659.3, 0.16)), (0.32, brass(784.0, 0.16))])
    chord = sum(brass(f, 1.1, 3000.0) for f in (523.3, 659.3, 784.0, 1046.5)) * 0.6
    bells = at([(0.48 + 0.05 * i, bell(f, 1.0, ratio=2.0, brightness=1.0)) for i, f in enumerate((1046.5, 1318.5,
                                                                                                1568.0))])
    return room(at([(0.0, call), (0.48, chord), (0.0, 0.25 * bells)]), seconds=0.9, wet=0.3)


def gameplay_lost_sfx(name):
    """The day is lost: a horn sinking by semitones to a low, dark note."""
    steps = [(0.0, 392.0), (0.3, 370.0), (0.6, 349.2)]
    fall = at([(t, brass(f, 0.32, 1800.0)) for t, f in steps])
    last = mix(brass(329.6, 1.3, 1200.0), 0.7 * brass(164.8, 1.3, 900.0))
    return room(at([(0.0, fall), (0.9, last)]), seconds=1.0, wet=0.3)


def mana_restored(name):
    """Mana flows back: a rising shimmer that settles on a bright chord."""
    s = 0.6
    rise = sine(glide(300.0, 1200.0, s)) * envelope(s, attack=0.2, hold=0.2, release=0.2) * 0.3
    chord = sum(bell(f, 0.7, ratio=2.0, brightness=0.8) for f in (880.0, 1108.7, 1318.5)) * 0.35
    return room(at([(0.0, rise), (0.0, 0.4 * sparkle(name, s, 20, 2000.0, 6000.0, curve=0.8)), (0.45, chord)]),
                seconds=0.6, wet=0.3)


def boss_warning(name):
    """The boss is coming: two low, clashing horn blasts over a rumble."""
    # The low horns carry the weight; the clashing pair an octave up carries it through a phone's small speaker.
    blast = lambda s: mix(brass(110.0, s, 1400.0), 0.8 * brass(116.5, s, 1400.0), 0.6 * brass(55.0, s, 800.0),
                          0.5 * brass(220.0, s, 3000.0), 0.4 * brass(233.1, s, 3000.0))
    rumble = sweep_lowpass(noise(name, 2.4), 300.0, 80.0) * envelope(2.4, attack=0.3, decay=3.0) * 2
    return room(at([(0.0, blast(0.8)), (1.0, blast(1.1)), (0.0, rumble)]), seconds=0.8, wet=0.3)


SOUNDS = {
    "asep_grunt": ("effect", asep_grunt), "asep_dead": ("effect", asep_dead),
    "asep_dead_euis_scream": ("effect", asep_dead_euis_scream), "fortress_destroyed": ("event", fortress_destroyed),
    "gameplay_win_sfx": ("event", gameplay_win_sfx), "gameplay_lost_sfx": ("event", gameplay_lost_sfx),
    "mana_restored": ("effect", mana_restored), "boss_warning": ("event", boss_warning),
}
