"""The interface's sounds: carved-wood buttons, and the coin and crystal that the player collects."""

from sfx.synth import at, bell, envelope, glide, highpass, lowpass, mix, noise, room, sine, soft_square, sparkle, thump


def button_click(name):
    """A light wooden tick: a click of noise over a short knock."""
    tick = highpass(noise(name, 0.004), 2500.0) * envelope(0.004, attack=0.0005, decay=0.004)
    knock = bell(1150.0, 0.06, ratio=2.0, brightness=0.8, decay=0.05)
    body = thump(700.0, 420.0, 0.05, drop=0.01)
    return room(mix(0.6 * tick, 0.7 * knock, 0.5 * body), seconds=0.08, wet=0.15)


def button_click_disabled(name):
    """A dull double knock, falling: the button would not move."""
    knock = lambda f: lowpass(soft_square(f, 0.09, hardness=2.0), 1200.0) * envelope(0.09, decay=0.08)
    return room(at([(0.0, knock(260.0)), (0.075, 0.8 * knock(196.0))]), seconds=0.08, wet=0.12)


def button_start(name):
    """A bright rising call, the day about to begin: three struck notes and a shimmer."""
    notes = [(0.0, 587.3), (0.07, 740.0), (0.14, 880.0), (0.21, 1174.7)]
    chime = at([(t, bell(f, 0.7, ratio=2.0, brightness=1.2, decay=0.6)) for t, f in notes])
    return room(mix(chime, 0.25 * sparkle(name, 0.6, 10, 3000.0, 7000.0, curve=0.7)), seconds=0.5, wet=0.3)


def button_upgrade(name):
    """A rising sweep that lands on a chord: something grew stronger."""
    sweep = sine(glide(400.0, 1400.0, 0.25)) * envelope(0.25, attack=0.01, decay=0.4) * 0.4
    chord = sum(bell(f, 0.5, ratio=2.0, brightness=1.0, decay=0.45) for f in (784.0, 987.8, 1174.7)) / 2
    return room(at([(0.0, sweep), (0.2, chord), (0.2, 0.2 * sparkle(name, 0.3, 6))]), seconds=0.4, wet=0.25)


def button_equip(name):
    """A latch closing: two clicks and a short metal ring."""
    click = lambda n: highpass(noise(n, 0.006), 1800.0) * envelope(0.006, decay=0.006)
    ring = bell(1800.0, 0.25, ratio=1.41, brightness=2.0, decay=0.2)
    return room(at([(0.0, 0.7 * click(name)), (0.05, click(name + "2")), (0.05, 0.35 * ring),
                    (0.05, 0.5 * thump(300.0, 180.0, 0.08))]), seconds=0.15, wet=0.2)


def coin_acquired(name):
    """The gold coin: two bright notes, a fourth apart."""
    note = lambda f, s: lowpass(soft_square(f, s, hardness=1.5), 5000.0) * envelope(s, decay=s * 0.9)
    return room(at([(0.0, 0.7 * note(987.8, 0.07)), (0.06, note(1318.5, 0.3))]), seconds=0.25, wet=0.2)


def gem_acquired(name):
    """The crystal: glassy chimes, high and clear, with a sparkle."""
    chimes = at([(0.0, bell(1760.0, 0.6, ratio=3.5, brightness=1.0)), (0.05, 0.7 * bell(2637.0, 0.5, ratio=3.5,
                                                                                          brightness=1.0))])
    return room(mix(chimes, 0.3 * sparkle(name, 0.4, 12, 3500.0, 8000.0, decay=0.1, curve=0.6)), seconds=0.4,
                wet=0.3)


SOUNDS = {name: ("effect", recipe) for name, recipe in [
    ("button_click", button_click), ("button_click_disabled", button_click_disabled), ("button_start", button_start),
    ("button_upgrade", button_upgrade), ("button_equip", button_equip), ("coin_acquired", coin_acquired),
    ("gem_acquired", gem_acquired)]}
