"""The on-screen sticks: a carved wooden ring for the base, a round knob for each stick.

Drawn with NumPy as flat toon tones: each disc is lit from the upper left and picks one of three tones by
how much it faces the light, inside a dark plum outline.
"""

from bakery import Subject

import palette

subject = Subject(__file__)

SUPERSAMPLE = 4  # drawn at four times the size, then reduced, for smooth edges


def toon(nx, ny, colour):
    """One of three tones for a surface facing (nx, ny, nz) with the light at the upper left."""
    import numpy as np

    nz = np.sqrt(np.clip(1 - nx * nx - ny * ny, 0, 1))
    light = np.array([-0.5, -0.7, 0.6]) / np.linalg.norm([-0.5, -0.7, 0.6])
    facing = nx * light[0] + ny * light[1] + nz * light[2]
    base = np.array(colour, np.float32)
    shade = base * np.array([0.58, 0.55, 0.72])
    lit = np.minimum(base * 0.75 + 72, 255)
    return np.where((facing < 0.35)[..., None], shade, np.where((facing > 0.93)[..., None], lit, base))


def disc_picture(size_px, draw):
    """Calls draw(x, y, r) on a grid centred on the picture (r the distance from the centre, 1 at the edge)."""
    import numpy as np
    from PIL import Image

    n = size_px * SUPERSAMPLE
    ys, xs = (np.mgrid[0:n, 0:n] + 0.5) / n * 2 - 1
    rgba = draw(xs, ys, np.hypot(xs, ys))
    big = Image.fromarray(np.clip(rgba, 0, 255).astype(np.uint8), "RGBA")
    return big.resize((size_px, size_px), Image.LANCZOS)


def layer(rgba, mask, rgb):
    import numpy as np

    rgba[mask, :3] = rgb[mask] if np.ndim(rgb) == 3 else rgb
    rgba[mask, 3] = 255


def base(xs, ys, r):
    """A wooden ring with a sunken, half-clear middle where the knob travels."""
    import numpy as np

    rgba = np.zeros(xs.shape + (4,), np.float32)
    outer, inner, ink = 0.97, 0.74, 0.05
    layer(rgba, r < outer, np.array(palette.INK, np.float32))
    ring = (r < outer - ink) & (r > inner + ink)
    # The ring bulges: its normal tilts outwards across its width.
    t = np.clip((r - (inner + outer) / 2) / ((outer - inner) / 2), -1, 1)
    safe = np.where(r > 0, r, 1)
    nx, ny = xs / safe * t * 0.8, ys / safe * t * 0.8
    wood = toon(nx, ny, palette.WOOD)
    grain = (np.sin(np.arctan2(ys, xs) * 14) > 0.85) & ring
    layer(rgba, ring, wood)
    layer(rgba, grain, wood * 0.82)
    hole = r < inner
    rgba[hole, :3] = palette.INK
    rgba[hole, 3] = 90
    return rgba


def knob(colour, mark):
    def draw(xs, ys, r):
        import numpy as np

        rgba = np.zeros(xs.shape + (4,), np.float32)
        layer(rgba, r < 0.96, np.array(palette.INK, np.float32))
        face = r < 0.86
        layer(rgba, face, toon(xs / 0.86, ys / 0.86, colour))
        layer(rgba, face & mark(xs, ys, r), np.array(palette.INK, np.float32) * 0.6 + np.array(colour) * 0.4)
        return rgba

    return draw


def arrows(xs, ys, r):
    """Four short arrowheads, for the stick that walks."""
    import numpy as np

    ax, ay = np.abs(xs), np.abs(ys)
    along, across = np.maximum(ax, ay), np.minimum(ax, ay)
    return (along > 0.45) & (along < 0.7) & (across < (0.7 - along) * 0.9)


def crosshair(xs, ys, r):
    """A ring and a cross, for the stick that shoots."""
    import numpy as np

    return ((r > 0.38) & (r < 0.5)) | ((np.minimum(np.abs(xs), np.abs(ys)) < 0.06) & (r > 0.2) & (r < 0.7))


@subject.job(provides=["joystick_container_active-hd.png", "joystick_move-hd.png", "joystick_shoot-hd.png"],
             tools=["PIL", "numpy"])
def sticks(job):
    return {
        "joystick_container_active-hd.png": disc_picture(job.pixels("joystick_container_active-hd.png")[0], base),
        "joystick_move-hd.png": disc_picture(job.pixels("joystick_move-hd.png")[0], knob(palette.HERO_BLUE, arrows)),
        "joystick_shoot-hd.png": disc_picture(job.pixels("joystick_shoot-hd.png")[0],
                                              knob(palette.SCARF_RED, crosshair)),
    }
