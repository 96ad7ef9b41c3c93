"""The cave: a stone floor, pooled with crystal light and worn into trails that lead to the fortress, under a
black lake that fills the upper right, its shore following the terrain
outline's bays and points, and a wall of rock along the top left; glowing crystals and mushrooms light it.

The water layers lay glints over the lake, and the two edge layers darken the lower corners, where rock
juts in front of everything.
"""

import numpy as np
from PIL import Image, ImageFilter

import ground
import palette
import world
from ground import smooth

M = world.PT


def m(points):
    return [(x * M, y * M) for x, y in points]


WALL = m([(-3, 17.0), (-2, 17.849783), (1, 19.818533), (5.983368, 19.818533), (12.420868, 20.193533),
          (13.4, 20.193533), (13.4, 24.5), (-3, 24.5)])
# Trails of trodden grit, from the cave's mouths at the left, the bottom and the right to the fortress.
TRAILS = [
    (m([(15.2, -1.5), (15.6, 3.2), (14.7, 8.0), (15.9, 12.6), (16.9, 15.6)]), 30),
    (m([(-1.5, 8.6), (3.2, 10.2), (7.2, 12.2), (11.2, 14.0), (14.4, 16.0)]), 26),
    (m([(32.8, 6.2), (28.2, 7.6), (24.4, 10.2), (21.0, 12.6), (18.6, 15.6)]), 26),
]
LAKE = m([(12.0, 20.193533), (26.577118, 20.193533), (31.25, 18.402271), (25.307198, 17.35227),
          (29.525948, 15.746022), (27.494698, 14.527272), (31.25, 13.121022), (33.25, 12.121022), (33.5, 24.5),
          (12.0, 24.5)])


def paint(size):
    g = ground.Ground(size, palette.CAVE_FLOOR)
    fort = world.pt(world.POINTS["cave"][0])
    # The floor: broad slabs of rock in three close tones, their joints dark, a few lit by the crystals.
    ground.slabs(g, 71, 90, (palette.CAVE_FLOOR, palette.CAVE_FLOOR, palette.CAVE_FLOOR_LIGHT,
                             palette.CAVE_FLOOR_DARK), joint=2.0, joint_opacity=0.45)
    # Slabs of the floor: long cracks.
    g.scatter(73, 40, np.ones(g.rgb.shape[:2], np.float32), crack)

    # Large shapes over the slabs: pools of crystal light, and trails worn smooth through them.
    pools = g.ellipses([(x, y, 70, 44) for x, y in m([(4.5, 16.5), (27.5, 9.0), (7.0, 4.5), (22.0, 4.0),
                                                       (29.0, 15.5)])])
    pools = np.asarray(Image.fromarray((pools * 255).astype(np.uint8)).filter(ImageFilter.GaussianBlur(18)),
                       np.float32) / 255.0
    g.fill(pools, palette.GLOW, 0.16)
    trail = np.zeros(g.rgb.shape[:2], np.float32)
    for points, width in TRAILS:
        trail = np.maximum(trail, g.line(smooth(points), width))
    g.fill(np.clip(g.grow(trail, 2) - trail, 0, 1), palette.CAVE_FLOOR_DARK, 0.8)
    g.fill(trail, palette.CAVE_FLOOR_LIGHT)
    g.fill(trail * g.shifted(trail, 0, 4), palette.CAVE_ROCK, 0.3)
    g.scatter(72, 90, trail, ground.pebble(palette.CAVE_FLOOR, palette.CAVE_ROCK, palette.CAVE_FLOOR_DARK))

    # The fortress stands on a ring of worked stone.
    yard = g.ellipses([(fort[0], fort[1] - 6, 150, 108)])
    g.ink(yard, 1.2, 0.5)
    g.fill(yard, palette.CAVE_FLOOR_DARK)
    g.fill(g.ellipses([(fort[0], fort[1] - 3, 144, 103)]), palette.CAVE_FLOOR_LIGHT)
    g.fill(g.ellipses([(fort[0], fort[1] - 3, 128, 92)]), palette.CAVE_FLOOR)

    # The lake: a pale lip of wet stone, an inked shore, deep water further out.
    lake = g.polygon(LAKE)
    g.fill(np.clip(g.grow(lake, 5) - lake, 0, 1), palette.CAVE_FLOOR_DARK)
    g.ink(lake, 1.5)
    g.fill(lake, palette.CAVE_WATER)
    g.fill(lake * (1 - g.grow(1 - lake, 26)), palette.CAVE_WATER_DEEP)
    g.fill(np.clip(lake - g.shifted(lake, 0, -6), 0, 1) * lake, palette.CAVE_WATER_LIGHT)
    g.scatter(74, 30, lake * (1 - g.grow(1 - lake, 12)), ripple)

    ground.cliff(g, WALL, 54, (palette.CAVE_WALL_SHADE, palette.CAVE_WALL, palette.CAVE_WALL_SHADE,
                                palette.CAVE_WALL_LIGHT), 75, strata=(20, 38), facet=(10, 26))
    wall = g.polygon(WALL)
    # Where wall and lake meet, a spur of rock.
    g.draw(rock_spur(13.2 * M, 20.2 * M))

    floor = (1 - g.grow(np.maximum(lake, wall), 8)) * (1 - yard) * (1 - g.grow(trail, 4))
    avoid = [(x, y, world.BODIES.get(f, 0) * M + 12) for f, _, (x, y) in world.obstacles("cave")]
    g.scatter(76, 50, floor, ground.pebble(palette.CAVE_FLOOR_DARK, palette.CAVE_FLOOR_LIGHT, palette.INK), avoid)
    g.scatter(77, 14, floor, crystals, avoid)
    g.scatter(78, 16, floor, mushrooms, avoid)
    # Crystals and mushrooms crowd the wall's foot and the shore.
    foot = np.clip(g.shifted(wall, 0, -12) - wall, 0, 1) + np.clip(g.grow(lake, 12) - g.grow(lake, 6), 0, 1)
    g.scatter(79, 12, np.clip(foot, 0, 1) * (1 - yard), crystals, avoid)
    g.scatter(80, 12, np.clip(foot, 0, 1) * (1 - yard), mushrooms, avoid)

    for frame, _, (x, y) in world.obstacles("cave"):
        if frame.startswith("obs"):
            r = world.BODIES[frame] * M
            g.shadow(x + 3, y, r + 8, (r + 8) * 0.45)
    return g.picture()


def crack(x, y, rng):
    pts = [(x, y)]
    a = rng.random() * np.pi
    for _ in range(4):
        a += (rng.random() - 0.5) * 1.2
        pts.append((pts[-1][0] + np.cos(a) * 9, pts[-1][1] + np.sin(a) * 6))
    return [("line", pts, (*palette.CAVE_FLOOR_DARK, 1.2))]


def ripple(x, y, rng):
    w = 6 + rng.random() * 10
    return [("line", [(x - w, y), (x - w * 0.3, y + 1.2), (x + w * 0.3, y + 1.2), (x + w, y)],
             (*palette.CAVE_WATER_LIGHT, 1.3))]


def crystals(x, y, rng):
    """A clump of glowing crystals standing out of the floor, their light on the stone round them."""
    shapes = [("ellipse", [(x - 12, y - 5), (x + 12, y + 5)], palette.CAVE_FLOOR_LIGHT)]
    tone = palette.GLOW if rng.random() < 0.7 else palette.GLOW_PINK
    for k, (dx, h, lean) in enumerate(((-4, 10, -3), (0, 15, 0.5), (4, 9, 3))):
        s = 0.8 + rng.random() * 0.4
        bx = x + dx
        tip = (bx + lean, y + h * s)
        shapes += [("poly", [(bx - 3.2, y - 0.8), tip, (bx + 3.2, y - 0.8)], palette.INK),
                   ("poly", [(bx - 2.2, y), tip, (bx + 2.2, y)], tone),
                   ("poly", [(bx - 2.2, y), tip, (bx, y)], palette.PAPER if k == 1 else tone)]
    return shapes


def mushrooms(x, y, rng):
    shapes = []
    for dx, dy, r in ((-4, 0, 3.6), (3, -1, 2.8), (0, 3, 2.2)):
        cx, cy = x + dx, y + dy
        shapes += [("poly", [(cx - 1, cy), (cx + 1, cy), (cx + 0.8, cy + r * 1.1), (cx - 0.8, cy + r * 1.1)],
                    palette.BONE),
                   ("ellipse", [(cx - r - 0.8, cy + r * 0.6 - 0.8), (cx + r + 0.8, cy + r * 1.7 + 0.8)], palette.INK),
                   ("ellipse", [(cx - r, cy + r * 0.6), (cx + r, cy + r * 1.7)], palette.GLOW_PINK),
                   ("ellipse", [(cx - r * 0.6, cy + r * 1.1), (cx, cy + r * 1.55)], palette.PAPER)]
    return shapes


def rock_spur(x, y):
    return [("poly", [(x - 22, y - 6), (x - 10, y + 40), (x + 4, y + 60), (x + 14, y + 30), (x + 18, y - 4)],
             palette.INK),
            ("poly", [(x - 20, y - 4), (x - 9, y + 37), (x + 3, y + 56), (x + 12, y + 29), (x + 16, y - 2)],
             palette.CAVE_WALL),
            ("poly", [(x - 20, y - 4), (x - 9, y + 37), (x + 3, y + 56), (x - 2, y - 3)], palette.CAVE_WALL_LIGHT)]


def water_layers(top_size, right_size):
    """Glints for the lake: the top layer hangs from the map's upper-right corner, the right one too."""
    out = []
    for size, seed in ((top_size, 81), (right_size, 82)):
        ox, oy = world.WIDTH - size[0], world.HEIGHT - size[1]
        g = ground.Ground(size, (0, 0, 0))
        lake = g.polygon([(x - ox, y - oy) for x, y in LAKE])
        inner = lake * (1 - g.grow(1 - lake, 10))
        g.scatter(seed, int(size[0] * size[1] / 1500), inner,
                  lambda x, y, rng: [(k, p, (255, 255, 255, *c[3:])) for k, p, c in ripple(x, y, rng)])
        out.append(glint_picture(g.rgb[:, :, 0]))
    return out


def glint_picture(glint):
    from PIL import Image

    rgba = np.zeros((*glint.shape, 4), np.float32)
    rgba[:, :, :3] = ground.colour(palette.GLOW) * 0.4 + ground.colour(palette.FOAM) * 0.6
    rgba[:, :, 3] = np.clip(glint * 0.85, 0, 1)
    return Image.fromarray((rgba * 255).round().astype(np.uint8), "RGBA")


def shadow_layer(size, right):
    """A lower corner of the cave in shade, with a spur of rock in front: dark at the corner, clear inwards."""
    from PIL import Image

    g = ground.Ground(size, palette.CAVE_WALL_SHADE)
    w, h = size
    ys, xs = np.mgrid[0:g.px[1], 0:g.px[0]]
    cx = g.px[0] if right else 0
    d = np.hypot((xs - cx) / g.px[0], (ys - g.px[1]) / g.px[1])
    alpha = np.clip(1 - d, 0, 1) ** 1.6 * 0.8
    k = -1 if right else 1
    x0 = w if right else 0
    # Stalagmites jutting up from the corner, each inked with its lit side to the left.
    rocks = []
    for dx, top, base in ((18, 120, 34), (54, 78, 26), (86, 46, 20), (8, 60, 22)):
        bx = x0 + k * dx
        rocks.append([(bx - base, -2), (bx - base * 0.3, top * 0.6), (bx, top), (bx + base * 0.35, top * 0.55),
                      (bx + base, -2)])
    shapes = []
    for p in rocks:
        bx = p[2][0]
        shapes += [("poly", [(x - 1.6 if x < bx else x + 1.6, y + (1.6 if y > 0 else 0)) for x, y in p], palette.INK),
                   ("poly", p, palette.CAVE_WALL_SHADE),
                   ("poly", [p[0], p[1], p[2], (bx, -2)], palette.CAVE_WALL)]
    mark = ground.Ground(size, (0, 0, 0))
    mark.draw([(kind, pts, (255, 255, 255)) for kind, pts, _ in shapes])
    g.draw(shapes)
    a = np.maximum(alpha, mark.rgb[:, :, 0])
    rgba = np.dstack([g.rgb, a])
    return Image.fromarray((np.clip(rgba, 0, 1) * 255).round().astype(np.uint8), "RGBA")
