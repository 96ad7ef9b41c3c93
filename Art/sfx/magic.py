"""The mage's spells: ice, fire, lightning, the black hole, and the four spells that strengthen the defenders."""

import numpy as np

from sfx.synth import (at, bandpass, bell, envelope, explosion, fm, glide, highpass, lowpass, mix, noise, room,
                       seamless, shape, sine, soft_square, sparkle, sweep_lowpass, thump, times)

BLACKHOLE_SECONDS = 3.0  # the loop; its slow motions turn a whole number of times in it


def magic_ice_show(name):
    """An ice wall rises: crackling that climbs, over a glassy swell."""
    s = 0.6
    crackle = sparkle(name, s, 40, 1500.0, 6000.0, decay=0.05, curve=0.8)
    swell = bandpass(noise(name, s), 2500.0, 7000.0) * envelope(s, attack=0.35, release=0.25) * 0.15
    ring = bell(1318.5, 0.5, ratio=3.5, brightness=1.0) * 0.4
    return room(at([(0.0, crackle), (0.0, swell), (0.3, ring)]), seconds=0.4, wet=0.3)


def magic_ice_break(name):
    """The walls shatter: a sharp break and a scatter of falling shards."""
    crack = highpass(noise(name, 0.05), 1500.0) * envelope(0.05, decay=0.05)
    shards = sparkle(name, 0.7, 45, 1800.0, 7000.0, decay=0.12, curve=1.6)
    thud = thump(300.0, 120.0, 0.15) * 0.5
    return room(mix(crack, 0.8 * shards, thud), seconds=0.4, wet=0.25)


def magic_fire_impact(name):
    """A fireball lands: a warm whoomp and crackling flames."""
    whoomp = explosion(name, 0.8, low=70.0, crackle=0.6)
    return room(lowpass(whoomp, 6000.0), seconds=0.3, wet=0.2)


def magic_lightning_impact(name):
    """A bolt strikes: a bright crack, a zap and a short rolling thunder."""
    crack = highpass(noise(name, 0.03), 2000.0) * envelope(0.03, decay=0.03)
    zap = fm(glide(3000.0, 500.0, 0.12), 0.5, 4.0, 0.12) * envelope(0.12, decay=0.1) * 0.4
    thunder = sweep_lowpass(noise(name + "roll", 1.1), 1500.0, 150.0) * envelope(1.1, attack=0.01, decay=1.0) * 0.9
    return room(mix(crack, zap, thunder, 0.6 * thump(150.0, 50.0, 0.3)), seconds=0.5, wet=0.25)


def magic_blackhole_sfx(name):
    """The vortex pulls: a deep drone and swirling air, looping without a seam."""
    s = BLACKHOLE_SECONDS
    t = times(s + 0.5)
    drone = sum(sine(f, s + 0.5) * g for f, g in ((55.0, 1.0), (247 / 3, 0.3), (111.0, 0.25)))
    drone = shape(drone * (1 + 0.25 * np.sin(2 * np.pi * t / s)), 1.5)  # breathes once a loop
    air = noise(name, s + 0.5)
    swirl = mix(lowpass(air, 600.0) * (0.6 + 0.4 * np.sin(2 * np.pi * 2 * t / s)),
                highpass(lowpass(air, 2500.0), 900.0) * (0.5 + 0.5 * np.sin(2 * np.pi * 3 * t / s + 1.0)) * 0.6)
    return seamless(mix(0.5 * drone, 1.2 * swirl), s)


def magic_heal_sfx(name):
    """Healing light: a warm rising arpeggio and a soft shimmer."""
    notes = [(0.0, 523.3), (0.09, 659.3), (0.18, 784.0), (0.27, 1046.5), (0.36, 1318.5)]
    harp = at([(t, bell(f, 0.8, ratio=1.0, brightness=0.8)) for t, f in notes])
    glow = sum(sine(f, 1.0) for f in (523.3, 784.0)) * envelope(1.0, attack=0.3, release=0.6) * 0.2
    return room(mix(0.5 * harp, glow, 0.25 * sparkle(name, 0.9, 16, 2500.0, 6000.0)), seconds=0.6, wet=0.35)


def magic_guard_sfx(name):
    """A shield closes round the defenders: a rising metallic hum that locks with a ring."""
    s = 0.7
    hum = fm(glide(140.0, 220.0, s), 1.41, 2.0, s) * envelope(s, attack=0.4, release=0.2) * 0.6
    lock = bell(880.0, 0.6, ratio=1.41, brightness=2.0) * 0.5
    return room(at([(0.0, hum), (0.55, lock), (0.55, thump(220.0, 110.0, 0.2) * 0.5)]), seconds=0.5, wet=0.3)


def magic_rapid_fire_sfx(name):
    """The gun speeds up: ticks that come faster and faster over a rising whine."""
    s = 0.8
    ticks, t, gap = [], 0.0, 0.12
    while t < s - 0.05:
        ticks.append((t, highpass(noise(name + str(len(ticks)), 0.008), 2000.0) * envelope(0.008, decay=0.008)))
        t, gap = t + gap, max(0.025, gap * 0.8)
    whine = soft_square(glide(300.0, 1200.0, s, curve=0.8), hardness=2.0) * envelope(s, attack=0.3, release=0.15)
    return room(at([*ticks, (0.0, 0.25 * lowpass(whine, 3000.0))]), seconds=0.3, wet=0.2)


def magic_amplify_damage_sfx(name):
    """Power surges into the hero: a thick chord rising in pitch and grit, ending in a punch."""
    s = 0.8
    chord = sum(lowpass(soft_square(glide(f, f * 2, s, curve=2.0), hardness=3.0), 2500.0) for f in (110.0, 165.0,
                                                                                                  220.0))
    surge = shape(chord * envelope(s, attack=0.6, release=0.1) * 0.4, 2.0)
    return room(at([(0.0, surge), (0.75, thump(250.0, 80.0, 0.25)), (0.75, 0.3 * sparkle(name, 0.3, 8))]),
                seconds=0.4, wet=0.25)


SOUNDS = {
    "magic_ice_show": ("effect", magic_ice_show), "magic_ice_break": ("effect", magic_ice_break),
    "magic_fire_impact": ("effect", magic_fire_impact), "magic_lightning_impact": ("effect", magic_lightning_impact),
    "magic_blackhole_sfx": ("effect loop", magic_blackhole_sfx), "magic_heal_sfx": ("effect", magic_heal_sfx),
    "magic_guard_sfx": ("effect", magic_guard_sfx), "magic_rapid_fire_sfx": ("effect", magic_rapid_fire_sfx),
    "magic_amplify_damage_sfx": ("effect", magic_amplify_damage_sfx),
}
