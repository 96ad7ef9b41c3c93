"""The mage Euis as a child and the pumpkin-headed reaper, drawn as flat-toned shapes for the story, the
portraits and the title menu. Each draws in a box from -1 to 1, feet at y = 1."""

import palette


def mage(d, facing=1):
    """Euis as a child, in a box from -1 to 1, feet at y = 1: violet cloak and hat, a staff with a small orb."""
    k = facing
    d.line(f"M{0.55 * k},-0.35 L{0.5 * k},0.98", palette.WOOD, 0.08)
    d.circle(0.55 * k, -0.42, 0.1, palette.GOLD)
    d.path("M-0.2,0.98 L-0.2,0.78 L0.02,0.78 L0.02,0.98Z M0.08,0.98 L0.08,0.78 L0.3,0.78 L0.3,0.98Z", palette.WOOD_DARK)
    d.path("M-0.45,0.82 C-0.42,0.2 -0.3,-0.1 0,-0.12 C0.3,-0.1 0.42,0.2 0.45,0.82Z", palette.VELVET)
    d.path("M-0.12,-0.1 L0.12,-0.1 L0.05,0.5 L-0.05,0.5Z", palette.GOLD, ink=1.0)
    d.ellipse(0, -0.38, 0.3, 0.3, palette.SKIN)
    d.path(f"M{-0.3 * k},-0.42 C{-0.36 * k},-0.1 {-0.3 * k},0.05 {-0.18 * k},0.1 L{-0.2 * k},-0.3Z", palette.HAIR)
    d.circle(0.1 * k, -0.38, 0.07, palette.INK, ink=0)
    d.circle(0.24 * k, -0.38, 0.06, palette.INK, ink=0)
    d.circle(0.08 * k, -0.4, 0.025, palette.PAPER, ink=0)
    d.ellipse(0.2 * k, -0.27, 0.06, 0.03, palette.BLUSH, ink=0)
    d.path("M-0.42,-0.52 L0.42,-0.52 C0.3,-0.62 0.1,-0.7 0.05,-0.98 C-0.05,-0.75 -0.3,-0.62 -0.42,-0.52Z",
           palette.ARCANE)
    d.rect(-0.32, -0.6, 0.64, 0.09, palette.GOLD, rx=0.03)
    d.circle(0.62 * k, 0.25, 0.09, palette.SKIN)


def reaper(d):
    """The boss, a pumpkin-headed reaper, in a box from -1 to 1."""
    d.path("M-0.7,1 C-0.65,0.3 -0.5,-0.05 0,-0.1 C0.5,-0.05 0.65,0.3 0.7,1Z", palette.REAPER_CLOAK)
    d.line("M0.65,-0.9 L0.6,1", palette.WOOD_DARK, 0.09)
    d.path("M0.65,-0.9 C0.2,-1.0 -0.2,-0.85 -0.35,-0.6 C-0.05,-0.75 0.3,-0.78 0.62,-0.72Z", palette.STONE_LIGHT)
    d.ellipse(0, -0.42, 0.42, 0.36, palette.PUMPKIN)
    d.line("M-0.15,-0.75 C-0.18,-0.5 -0.18,-0.3 -0.15,-0.08 M0.15,-0.75 C0.18,-0.5 0.18,-0.3 0.15,-0.08",
           palette.INK, 0.03, 0.5)
    d.rect(-0.05, -0.86, 0.1, 0.14, palette.LEAF_DARK, rx=0.03)
    d.path("M-0.26,-0.52 L-0.1,-0.52 L-0.18,-0.38Z M0.1,-0.52 L0.26,-0.52 L0.18,-0.38Z", palette.LIGHTNING, ink=1.0)
    d.path("M-0.25,-0.25 L0.25,-0.25 L0.18,-0.16 L0.08,-0.22 L0,-0.14 L-0.08,-0.22 L-0.18,-0.16Z", palette.LIGHTNING,
           ink=1.0)
