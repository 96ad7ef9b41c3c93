"""The item icons: the hero's and the fortress's upgrades, the spells (in the shop, and lit and greyed for the
battle's buttons), the guns, the orbs and the lock.

Every icon is a plate 50 points square with one picture on it. The plate says the family (carved wood and
parchment for upgrades and guns, stone round a deep glow for spells, gold round velvet for orbs), the picture
says the item, and each picture differs from its neighbours in outline and colour.
"""

from bakery import Subject

import palette

subject = Subject(__file__)
SOURCES = [".", "../kit"]
SIZE = 50  # points

# Spell -> (symbol, the glow behind it). Level 2 of a spell is a bigger picture of the same thing.
SPELLS = {
    "ice_1": ("ice_wall_2", palette.ICE),
    "ice_2": ("ice_wall_3", palette.ICE),
    "fire_1": ("fireball", palette.FIRE),
    "fire_2": ("fireballs", palette.FIRE),
    "lightning_1": ("bolt", palette.LIGHTNING),
    "lightning_2": ("bolts", palette.LIGHTNING),
    "blackhole": ("blackhole", palette.ARCANE),
    "heal": ("heal", palette.HEAL),
    "shield": ("shield", palette.GUARD_GOLD),
    "speed_booster": ("chevrons", palette.SPEED),
    "amplify_damage": ("amplify", palette.SCARF_RED),
}
UPGRADES = {
    "icon_upgrade_asep_hp.png": "heart",
    "icon_upgrade_asep_hp_regen.png": "heart_regen",
    "icon_upgrade_asep_movespeed.png": "boot",
    "icon_upgrade_asep_atk.png": "sword",
    "icon_upgrade_asep_aspd.png": "quick_shots",
    "icon_upgrade_asep_burst_shoot.png": "fan",
    "icon_upgrade_fortress_hp.png": "dome_heart",
    "icon_upgrade_fortress_hp_regen.png": "dome_regen",
    "icon_upgrade_euis_mp.png": "drop",
    "icon_upgrade_euis_mp_regen.png": "drop_regen",
}
# Orb -> (its colour, the picture inside).
ORBS = {
    "lifesteal": (palette.BLOOD, "fang_drop"),
    "critical": (palette.FIRE, "burst"),
    "slow": (palette.DOME_TEAL, "hourglass"),
    "freeze": (palette.ICE, "snowflake"),
    "burn": (palette.SPEED, "flame"),
    "pullback": (palette.VOID, "magnet"),
    "magical": (palette.ARCANE, "sparkle"),
}
# Gun icon -> (family, version) of the guns' own model, as the battle draws them: odd guns are the dawn
# blaster, even ones the ember cannon, in five versions each, and the special gun the starlance.
GUNS = {**{str(n): ((n - 1) % 2, (n + 1) // 2) for n in range(1, 11)}, "special": (2, 3)}
GUN_SOURCES = SOURCES + ["../../battle/guns/gun.pov", "../../battle/figure"]


def wood_plate(d, inner=palette.PARCHMENT):
    d.rect(1.5, 1.5, 47, 47, palette.WOOD, ink=2.0, rx=8)
    d.line("M6,4.5 C18,3.5 30,5.5 44,4.5 M5,46 C17,44.5 33,46.5 45,45.5", palette.WOOD_DARK, 0.8, 0.6)
    d.rect(5.5, 5.5, 39, 39, d.radial([(0, palette.PAPER, 1), (0.7, inner, 1), (1, palette.PARCHMENT_DARK, 1)],
                                      fx=0.35, fy=0.3, r=0.7), ink=1.4, rx=5)


def spell_plate(d, glow):
    from interface.kit import mix

    d.rect(1.5, 1.5, 47, 47, palette.STONE, ink=2.0, rx=9)
    d.line("M8,4 L14,4 M36,46 L42,46 M4,30 L4,36", palette.STONE_LIGHT, 1.0)
    deep = mix(palette.SLATE_DEEP, glow, 0.2)
    d.rect(5.5, 5.5, 39, 39, d.radial([(0, mix(deep, glow, 0.55), 1), (0.6, mix(deep, glow, 0.3), 1),
                                       (1, deep, 1)], key=("spell", glow), r=0.72), ink=1.4, rx=6)


def orb_plate(d, colour):
    from interface.kit import lit, mix, shade

    d.rect(1.5, 1.5, 47, 47, palette.GOLD, ink=2.0, rx=10)
    d.rect(5, 5, 40, 40, d.radial([(0, palette.VELVET, 1), (1, shade(palette.VELVET), 1)]), ink=1.4, rx=7)
    d.circle(25, 25, 17.5, d.radial([(0, palette.PAPER, 1), (0.25, lit(colour), 1), (0.75, colour, 1),
                                     (1, shade(colour), 1)], key=("orb", colour), fx=0.35, fy=0.3, r=0.6),
             ink=2.0)
    d.ellipse(19, 17, 5, 3, mix(palette.PAPER, colour, 0.2), ink=0, extra='opacity="0.8"')


def picture(name):
    """The drawing function of a symbol by name, with the few that combine two symbols."""
    from interface.kit import symbols as s

    def regen_over(base):
        # The badge sits at the top right: the shop writes the level at the bottom right.
        def draw(d):
            base(d)
            d.unit(0.5, -0.5, 0.5, s.regen_arrow)
        return draw

    def two(fn, k=0.62, spread=0.35):
        return lambda d: (d.unit(-spread, -spread * 0.6, k, fn), d.unit(spread, spread * 0.6, k, fn))

    def three(fn, k=0.5):
        return lambda d: [d.unit(x, y, k, fn) for x, y in ((-0.45, -0.5), (0.5, -0.25), (-0.05, 0.45))]

    table = {
        "heart": s.heart, "boot": s.boot, "sword": lambda d: d.unit(0, 0, 1, s.sword, rotate=35), "fan": s.fan,
        "drop": s.drop, "heal": lambda d: (s.cross(d), d.unit(0.65, -0.65, 0.3, s.sparkle_white)),
        "quick_shots": lambda d: [d.unit(0.15, y, 0.45, lambda d: (s.speed_lines(d, -0.9, [0], 0.9), s.bullet(d)))
                                  for y in (-0.5, 0.05, 0.6)],
        "heart_regen": regen_over(lambda d: d.unit(-0.12, 0.1, 0.85, s.heart)),
        "dome_heart": lambda d: (s.dome(d), d.unit(0, 0.0, 0.38, s.heart)),
        "dome_regen": regen_over(lambda d: d.unit(-0.1, 0.1, 0.9, s.dome)),
        "drop_regen": regen_over(lambda d: d.unit(-0.15, 0.1, 0.85, s.drop)),
        "ice_wall_2": lambda d: s.ice_wall(d, 2), "ice_wall_3": lambda d: s.ice_wall(d, 3),
        "fireball": s.fireball, "fireballs": three(s.fireball, 0.55),
        "bolt": s.bolt, "bolts": lambda d: [d.unit(x, y, k, s.bolt) for x, y, k in
                                            ((-0.5, -0.1, 0.62), (0.5, -0.1, 0.62), (0, 0.1, 0.9))],
        "blackhole": s.blackhole, "shield": s.shield, "chevrons": s.chevrons, "amplify": s.amplify,
        "fang_drop": s.fang_drop, "burst": s.burst, "hourglass": s.hourglass, "snowflake": s.snowflake,
        "flame": s.flame, "magnet": s.magnet, "sparkle": s.sparkle_white,
    }
    return table[name]


def icon(plate, draw, size_px, scale=16.5):
    from interface.kit import Drawing

    d = Drawing(SIZE, SIZE)
    plate(d)
    d.unit(25, 25, scale, draw)
    return d.render(size_px)


@subject.job(provides=list(UPGRADES) + [f"icon_orb_{o}.png" for o in ORBS] + ["icon_locked.png"],
             sources=SOURCES, tools=["rsvg-convert", "PIL", "numpy"])
def items(job):
    from interface.kit import Drawing
    from interface.kit import symbols as s

    out = {name: icon(wood_plate, picture(kind), job.pixels(name)) for name, kind in UPGRADES.items()}
    for orb, (colour, inside) in ORBS.items():
        name = f"icon_orb_{orb}.png"
        out[name] = icon(lambda d, c=colour: orb_plate(d, c), picture(inside), job.pixels(name), scale=10)
    # The lock lies over an item's icon: a veil that lets the item show through, and a gold padlock.
    d = Drawing(SIZE, SIZE)
    d.rect(1.5, 1.5, 47, 47, palette.INK, ink=0, rx=8, extra='opacity="0.55"')
    d.unit(25, 26, 19, s.padlock)
    out["icon_locked.png"] = d.render(job.pixels("icon_locked.png"))
    return out


SPELL_NAMES = [f"icon_magic_upgrade_{k}.png" for k in SPELLS] + [f"icon_magic_{k}.png" for k in SPELLS] + \
    [f"icon_magic_{k}_disabled.png" for k in SPELLS] + ["icon_magic_unused.png"]


@subject.job(provides=SPELL_NAMES, sources=SOURCES, tools=["rsvg-convert", "PIL", "numpy"])
def spells(job):
    from interface.kit import Drawing, grey

    out = {}
    for key, (symbol, glow) in SPELLS.items():
        lit = icon(lambda d, g=glow: spell_plate(d, g), picture(symbol), job.pixels(f"icon_magic_{key}.png"))
        out[f"icon_magic_upgrade_{key}.png"] = lit
        out[f"icon_magic_{key}.png"] = lit
        out[f"icon_magic_{key}_disabled.png"] = grey(lit)
    # An empty slot: the stone plate with nothing lit in it.
    d = Drawing(SIZE, SIZE)
    d.rect(1.5, 1.5, 47, 47, palette.STONE, ink=2.0, rx=9)
    d.rect(5.5, 5.5, 39, 39, palette.SLATE_DEEP, ink=1.4, rx=6)
    d.line("M8,4 L14,4 M36,46 L42,46 M4,30 L4,36", palette.STONE_LIGHT, 1.0)
    out["icon_magic_unused.png"] = grey(d.render(job.pixels("icon_magic_unused.png")), 0.8)
    return out


@subject.job(provides=[f"icon_gun_{k}.png" for k in GUNS], sources=GUN_SOURCES,
             tools=["povray", "rsvg-convert", "PIL", "numpy"])
def guns(job):
    """The guns as they lie on the ground in the battle, from their model, turned across a parchment plate."""
    from PIL import Image

    from battle.figure import figure, grip
    from interface.kit import Drawing

    out = {}
    for key, (family, version) in GUNS.items():
        name = f"icon_gun_{key}.png"
        size = job.pixels(name)
        declares = {**grip.declares(0), "Part": 1, "Frame": 0, "Family": family, "Version": version, "Zoom": 2.4}
        gun = figure.draw(job, "../../battle/guns/gun.pov", (240, 240), declares, (60, 50))
        gun = gun.crop(gun.getbbox())
        k = min(84 / gun.width, 76 / gun.height)
        gun = gun.resize((max(1, round(gun.width * k)), max(1, round(gun.height * k))), Image.LANCZOS)
        d = Drawing(SIZE, SIZE)
        wood_plate(d, palette.PARCHMENT_DARK)
        plate = d.render(size)
        plate.alpha_composite(gun, ((size[0] - gun.width) // 2, (size[1] - gun.height) // 2 - 4))
        # The version as pips along the plate's foot, so that the five of a family tell apart.
        d = Drawing(SIZE, SIZE)
        pips = 5 if family == 2 else version
        for i in range(pips):
            d.circle(25 + (i - (pips - 1) / 2) * 5.2, 41, 1.9, palette.ARCANE if family == 2 else palette.GOLD,
                     ink=0.9)
        plate.alpha_composite(d.render(size))
        out[name] = plate
    return out
