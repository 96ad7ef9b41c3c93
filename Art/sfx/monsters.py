"""The monsters: each kind's attack, the hit and death that all share, and the boss's skills.

A hit sounds for every bullet that lands, so it is the softest and shortest sound of the game.
"""

import numpy as np

from sfx.synth import (at, bandpass, bell, envelope, explosion, fm, glide, highpass, lowpass, mix, noise, room, shape,
                       sine, soft_square, sparkle, sweep_lowpass, thump, times, voice, whoosh)


def attack_jellypo(name):
    """A jelly lunges: a wobbling squish."""
    s = 0.2
    wobble = sine(glide(320.0, 140.0, s) * (1 + 0.15 * np.sin(2 * np.pi * 28 * times(s)))) * envelope(s, decay=0.2)
    wet = bandpass(noise(name, 0.08), 400.0, 1800.0) * envelope(0.08, decay=0.06) * 0.4
    return room(mix(wobble, wet), seconds=0.1, wet=0.15)


def attack_rocky(name):
    """A rock slams down: a heavy knock and grit."""
    grit = bandpass(noise(name, 0.12), 800.0, 4000.0) * envelope(0.12, decay=0.08) * 0.4
    return room(mix(shape(thump(220.0, 70.0, 0.2), 2.0), grit), seconds=0.12, wet=0.15)


def attack_batsy(name):
    """A bat spits a shot: a quick, high chirp."""
    s = 0.12
    chirp = fm(glide(2400.0, 1500.0, s), 0.5, 1.5, s) * envelope(s, attack=0.005, decay=0.1)
    return lowpass(room(chirp * 0.6, seconds=0.08, wet=0.15), 6000.0)


def attack_slimey(name):
    """A slime splats: a wet slap and a bubble."""
    splat = sweep_lowpass(noise(name, 0.15), 3000.0, 400.0) * envelope(0.15, decay=0.1)
    bloop = sine(glide(180.0, 420.0, 0.08)) * envelope(0.08, decay=0.08) * 0.6
    return room(at([(0.0, splat), (0.03, bloop)]), seconds=0.1, wet=0.15)


def attack_trolly(name):
    """A troll swings its club: a whoosh and a heavy blow."""
    swing = whoosh(name, 0.18, 200.0, 1400.0)
    return room(at([(0.0, 0.8 * swing), (0.15, shape(thump(180.0, 60.0, 0.22), 2.5))]), seconds=0.15, wet=0.15)


def attack_boxie(name):
    """A box blows itself up at the wall: a short, sharp blast."""
    return room(lowpass(explosion(name, 0.6, low=80.0, crackle=0.5), 6000.0), seconds=0.25, wet=0.2)


def attack_ghosty(name):
    """A ghost swipes: a hollow wail that sweeps past."""
    s = 0.32
    wail = sine(glide(900.0, 450.0, s) * (1 + 0.03 * np.sin(2 * np.pi * 9 * times(s)))) * envelope(s, attack=0.04,
                                                                                                   decay=0.4)
    return room(mix(0.4 * wail, 0.6 * whoosh(name, s, 400.0, 1800.0)), seconds=0.3, wet=0.35)


def attack_cyclops(name):
    """The cyclops fires its cannon: a deep boom with a whistle."""
    boom = shape(thump(240.0, 55.0, 0.3, drop=0.04), 2.0)
    blast = bandpass(noise(name, 0.2), 200.0, 2500.0) * envelope(0.2, decay=0.15) * 0.5
    whistle = sine(glide(1500.0, 900.0, 0.15)) * envelope(0.15, decay=0.15) * 0.15
    return lowpass(room(mix(boom, blast, whistle), seconds=0.2, wet=0.25), 6000.0)


def attack_jacky(name):
    """The boss's blade: a fast swish and a steel ring."""
    swish = highpass(whoosh(name, 0.15, 1500.0, 6000.0), 1200.0)
    ring = bell(2200.0, 0.25, ratio=1.41, brightness=2.0) * 0.25
    return room(at([(0.0, swish), (0.08, ring)]), seconds=0.15, wet=0.2)


def monster_hit(name):
    """A bullet lands on a monster: a soft, short slap."""
    slap = thump(260.0, 150.0, 0.05, drop=0.01)
    tick = bandpass(noise(name, 0.02), 1000.0, 4000.0) * envelope(0.02, decay=0.015) * 0.4
    return mix(slap, tick)


def monster_dead(name):
    """A monster is beaten: a puff of smoke and a falling squeak."""
    s = 0.4
    puff = sweep_lowpass(noise(name, s), 4000.0, 300.0) * envelope(s, attack=0.005, decay=0.35)
    squeak = sine(glide(700.0, 160.0, 0.25, curve=0.7)) * envelope(0.25, decay=0.25) * 0.4
    return room(mix(puff, squeak), seconds=0.2, wet=0.2)


def monster_stomp(name):
    """A giant foot comes down: a very low thud and a shake."""
    shake = lowpass(noise(name, 0.5), 250.0) * envelope(0.5, attack=0.01, decay=0.45) * 2
    return room(mix(shape(thump(140.0, 42.0, 0.45, drop=0.05), 1.5), shake), seconds=0.3, wet=0.2)


def msfx_boxie_explode(name):
    """A box bursts when it is beaten: a full blast with debris."""
    debris = sparkle(name, 0.6, 18, 800.0, 3000.0, decay=0.06, curve=1.3) * 0.3
    return room(mix(explosion(name, 1.0, low=55.0, crackle=0.6), debris), seconds=0.4, wet=0.2)


def msfx_jacky_lightning_charge(name):
    """Dark lightning marks its target: a crackling buzz that climbs."""
    s = 0.7
    buzz = lowpass(soft_square(glide(90.0, 180.0, s), hardness=5.0), 3000.0) * envelope(s, attack=0.3, release=0.1)
    crackle = sparkle(name, s, 30, 3000.0, 7000.0, decay=0.02, curve=0.6)
    return room(mix(0.35 * buzz, 0.5 * crackle), seconds=0.3, wet=0.25)


def msfx_jacky_lightning_impact(name):
    """A dark bolt lands: a crack and low, rolling thunder."""
    crack = highpass(noise(name, 0.04), 1500.0) * envelope(0.04, decay=0.04)
    roll = sweep_lowpass(noise(name + "roll", 1.2), 900.0, 90.0) * envelope(1.2, attack=0.01, decay=1.1)
    return room(mix(0.8 * crack, roll, 0.8 * thump(120.0, 40.0, 0.4)), seconds=0.5, wet=0.25)


def msfx_jacky_slash_charge(name):
    """The super slash winds up: steel whining ever higher."""
    s = 0.9
    whine = fm(glide(400.0, 1600.0, s, curve=1.5), 1.41, 2.0, s) * envelope(s, attack=0.6, release=0.08)
    return room(mix(0.4 * whine, 0.4 * highpass(whoosh(name, s, 600.0, 3000.0), 500.0)), seconds=0.3, wet=0.25)


def msfx_jacky_slash_impact(name):
    """The slash flies: a great whoosh and a ringing of steel."""
    swing = whoosh(name, 0.35, 500.0, 5000.0)
    ring = mix(bell(1500.0, 0.5, ratio=1.41, brightness=2.5), 0.6 * bell(2250.0, 0.4, ratio=1.41)) * 0.3
    return room(at([(0.0, swing), (0.1, ring), (0.1, 0.5 * thump(200.0, 70.0, 0.2))]), seconds=0.4, wet=0.25)


def _teleport(name, rising):
    s = 0.5
    pitch = glide(200.0, 1600.0, s) if rising else glide(1600.0, 200.0, s)
    tone = fm(pitch, 0.5, 2.5, s) * envelope(s, attack=0.05, release=0.2) * 0.35
    air = highpass(whoosh(name, s, 800.0, 4000.0), 600.0) * 0.4
    return room(mix(tone, air), seconds=0.4, wet=0.35)


def msfx_jacky_spawn_monsters(name):
    """The boss summons: a dark, clashing swell over a rumble."""
    s = 1.3
    chord = sum(lowpass(soft_square(f, s, hardness=2.0), 1200.0) for f in (73.4, 77.8, 110.0)) * 0.25
    rumble = lowpass(noise(name, s), 200.0) * 2
    voices = voice(name, glide(110.0, 98.0, s), [(500, 150, 1.0), (900, 200, 0.4)], s) * 0.5
    # A high, wavering cluster over the dark chord, so the summons is heard on small speakers too.
    wail = sum(sine(f * (1 + 0.01 * np.sin(2 * np.pi * 5 * times(s) + f))) for f in (587.3, 622.3, 880.0)) * 0.08
    return room(mix(chord, rumble, voices, wail) * envelope(s, attack=0.5, release=0.5), seconds=0.6, wet=0.35)


SOUNDS = {
    **{name: ("frequent", recipe) for name, recipe in [
        ("attack_jellypo", attack_jellypo), ("attack_rocky", attack_rocky), ("attack_batsy", attack_batsy),
        ("attack_slimey", attack_slimey), ("attack_trolly", attack_trolly), ("attack_ghosty", attack_ghosty),
        ("attack_cyclops", attack_cyclops), ("attack_jacky", attack_jacky), ("monster_hit", monster_hit)]},
    **{name: ("effect", recipe) for name, recipe in [
        ("attack_boxie", attack_boxie), ("monster_dead", monster_dead), ("monster_stomp", monster_stomp),
        ("msfx_boxie_explode", msfx_boxie_explode), ("msfx_jacky_lightning_charge", msfx_jacky_lightning_charge),
        ("msfx_jacky_lightning_impact", msfx_jacky_lightning_impact),
        ("msfx_jacky_slash_charge", msfx_jacky_slash_charge), ("msfx_jacky_slash_impact", msfx_jacky_slash_impact),
        ("msfx_jacky_teleport_disappear", lambda name: _teleport(name, rising=False)),
        ("msfx_jacky_teleport_appear", lambda name: _teleport(name, rising=True)),
        ("msfx_jacky_spawn_monsters", msfx_jacky_spawn_monsters)]},
}
