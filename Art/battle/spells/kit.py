"""The spells' drawing kit: a canvas in points, y down, drawn at four times the final size and reduced.

A canvas has two layers. The body takes the solid shapes, which get the ink outline of every figure; the glow
under it takes what is see-through (halos, fills, mist), which no outline may darken. Tones come from the
palette: each colour has a lit tone towards paper and a shade towards ink, lit from the upper left.
"""

import math

import palette

SS = 4  # drawing pixels per final pixel


def mix(a, b, t):
    """The colour a fraction t of the way from a to b."""
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def lit(colour, t=0.45):
    return mix(colour, palette.PAPER, t)


def shade(colour, t=0.35):
    return mix(colour, palette.INK, t)


class Canvas:
    """A frame of `size` points; masks are float arrays over its drawing pixels, 0 to 1."""

    def __init__(self, size):
        import numpy as np

        self.size = size
        self.k = 2 * SS  # drawing pixels per point
        self.shape = (int(round(size[1] * self.k)), int(round(size[0] * self.k)))
        ys, xs = np.mgrid[0:self.shape[0], 0:self.shape[1]].astype(np.float32)
        self.xs, self.ys = (xs + 0.5) / self.k, (ys + 0.5) / self.k
        self.body = np.zeros((*self.shape, 4), np.float32)
        self.glow = np.zeros((*self.shape, 4), np.float32)

    # Masks, in points.

    def ellipse(self, cx, cy, rx, ry=None):
        import numpy as np

        ry = rx if ry is None else ry
        r = np.hypot((self.xs - cx) / max(rx, 1e-3), (self.ys - cy) / max(ry, 1e-3))
        return np.clip((1 - r) * min(rx, ry) * self.k + 0.5, 0, 1)

    def ring(self, cx, cy, rx, ry, width):
        """An elliptical band `width` points wide, its middle on the ellipse."""
        return self.clip(self.ellipse(cx, cy, rx + width / 2, ry + width / 2 * ry / rx)
                         - self.ellipse(cx, cy, rx - width / 2, ry - width / 2 * ry / rx))

    def polygon(self, points):
        return self._drawn(lambda d, s: d.polygon([(x * s, y * s) for x, y in points], fill=255))

    def rimmed(self, points, width):
        """A polygon with a band `width` points wide round its edge: the shape an inked facet is cut from."""
        import numpy as np

        return np.maximum(self.polygon(points), self.line([*points, points[0]], width))

    def line(self, points, width):
        """A stroke through the points, round at its joints and ends."""

        def draw(d, s):
            w = max(1, int(round(width * s)))
            d.line([(x * s, y * s) for x, y in points], fill=255, width=w, joint="curve")
            for x, y in (points[0], points[-1]):
                d.ellipse([x * s - w / 2, y * s - w / 2, x * s + w / 2, y * s + w / 2], fill=255)

        return self._drawn(draw)

    def star(self, cx, cy, points, r_out, r_in, turn=0.0, squash=1.0):
        """A star of straight-edged points, flattened vertically by `squash`."""
        pts = []
        for i in range(points * 2):
            a = turn + i * math.pi / points - math.pi / 2
            r = r_out if i % 2 == 0 else r_in
            pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r * squash))
        return self.polygon(pts)

    def blob(self, cx, cy, r, lumps, rng, depth=0.2, squash=1.0):
        """A cloud or flame body: a disc whose edge bulges in `lumps` places."""
        import numpy as np

        phases = rng.uniform(0, 2 * math.pi, 2)
        dx, dy = self.xs - cx, (self.ys - cy) / squash
        ang = np.arctan2(dy, dx)
        edge = r * (1 + depth * (0.65 * np.sin(ang * lumps + phases[0]) + 0.35 * np.sin(ang * (lumps + 3) + phases[1])))
        return np.clip((edge - np.hypot(dx, dy)) * self.k + 0.5, 0, 1)

    def blur(self, mask, radius):
        """The mask softened by a Gaussian of `radius` points."""
        from scipy import ndimage

        return ndimage.gaussian_filter(mask, radius * self.k / 2)

    @staticmethod
    def clip(mask):
        import numpy as np

        return np.clip(mask, 0, 1)

    def _drawn(self, draw):
        import numpy as np
        from PIL import Image, ImageDraw

        img = Image.new("L", (self.shape[1], self.shape[0]), 0)
        draw(ImageDraw.Draw(img), self.k)
        return np.asarray(img, np.float32) / 255.0

    # Painting.

    def paint(self, mask, colour, alpha=1.0, glow=False):
        """Lays a colour over the body (or the glow) where the mask covers it."""
        import numpy as np

        from bakery import pixels

        layer = self.glow if glow else self.body
        c = np.broadcast_to(np.array(colour, np.float32) / 255.0, layer[:, :, :3].shape)
        rgb, a = pixels.over(c, np.clip(mask, 0, 1) * alpha, layer[:, :, :3], layer[:, :, 3])
        layer[:, :, :3], layer[:, :, 3] = rgb, a

    def erase(self, mask, glow=False):
        layer = self.glow if glow else self.body
        layer[:, :, 3] *= 1 - self.clip(mask)

    def toned(self, mask, colour, light_mask=None, shade_mask=None):
        """A solid in three flat tones: the colour, its lit tone where `light_mask` is, its shade where
        `shade_mask` is (each cut to the solid)."""
        self.paint(mask, colour)
        if shade_mask is not None:
            self.paint(mask * shade_mask, shade(colour))
        if light_mask is not None:
            self.paint(mask * light_mask, lit(colour))

    def picture(self, outline=0.75, fade=1.0):
        """The frame at two pixels a point: the body inked round by `outline` points over the glow, the whole
        faded to `fade`."""
        import numpy as np
        from PIL import Image

        from bakery import pixels

        body = self.body
        if outline:
            ink = np.broadcast_to(np.array(palette.INK, np.float32) / 255.0, body[:, :, :3].shape)
            rgb, a = pixels.over(body[:, :, :3], body[:, :, 3], ink, pixels.grow(body[:, :, 3], outline * self.k))
            body = np.dstack([rgb, a])
        # A glow fades out over the last points before the frame's edges rather than being cut by them.
        edge = np.minimum(np.minimum(self.xs, self.size[0] - self.xs), np.minimum(self.ys, self.size[1] - self.ys))
        rgb, a = pixels.over(body[:, :, :3], body[:, :, 3], self.glow[:, :, :3],
                             self.glow[:, :, 3] * np.clip(edge / 4, 0, 1))
        out = np.dstack([rgb, a * fade])
        picture = Image.fromarray((np.clip(out, 0, 1) * 255).round().astype(np.uint8), "RGBA")
        return picture.resize((int(round(self.size[0] * 2)), int(round(self.size[1] * 2))), Image.LANCZOS)


def jagged(rng, start, end, steps, spread):
    """A zigzag path from start to end: `steps` legs, each corner thrown up to `spread` points sideways."""
    (x0, y0), (x1, y1) = start, end
    length = math.hypot(x1 - x0, y1 - y0) or 1
    nx, ny = -(y1 - y0) / length, (x1 - x0) / length
    pts = [start]
    for i in range(1, steps):
        t = i / steps
        off = rng.uniform(-spread, spread) * (1 if i % 2 else -1) * 0.5 + rng.uniform(-spread, spread) * 0.5
        pts.append((x0 + (x1 - x0) * t + nx * off, y0 + (y1 - y0) * t + ny * off))
    pts.append(end)
    return pts


def ease_out(t):
    return 1 - (1 - t) ** 2


def half(canvas, mask, cy, near):
    """The near (lower) or far (upper) half of a mask lying on the ground round height cy."""
    side = (canvas.ys - cy) if near else (cy - canvas.ys)
    return mask * canvas.clip(side * canvas.k * 0.5 + 0.5)


def teardrop(cx, cy, r, length, angle, squash=1.0, wobble=None, taper=1.2):
    """A drop's outline: round at (cx, cy) with radius r, drawn out to a point `length` away at `angle`
    (radians, y down); `wobble(t)` bends its sides, t running 0 at the head to 1 at the point, and `taper`
    below 1 keeps it full for longer."""
    pts = []
    ux, uy = math.cos(angle), math.sin(angle)
    nx, ny = -uy, ux
    for i in range(13):
        a = math.pi / 2 + i * math.pi / 12
        px, py = math.cos(a) * r, math.sin(a) * r  # the round back, in the drop's own axes
        pts.append((cx + ux * px + nx * py, cy + (uy * px + ny * py) * squash))
    tail = []
    for i in range(1, 10):
        t = i / 10
        half_width = r * (1 - t) ** taper
        bend = wobble(t) if wobble else 0.0
        along = t * length
        for side in (1, -1):
            tail.append((side, cx + ux * along + nx * (side * half_width + bend),
                         cy + (uy * along + ny * (side * half_width + bend)) * squash))
    left = [(x, y) for s, x, y in tail if s == -1]
    right = [(x, y) for s, x, y in tail if s == 1]
    tip = (cx + ux * length + nx * (wobble(1.0) if wobble else 0.0),
           cy + (uy * length + ny * (wobble(1.0) if wobble else 0.0)) * squash)
    return [*pts, *left, tip, *right[::-1]]


def puff(canvas, cx, cy, r, colour, rng, lumps=7, alpha=1.0):
    """A cartoon cloud in three tones: lit on its upper left, shaded round its lower right."""
    body = canvas.blob(cx, cy, r, lumps, rng)
    canvas.paint(body, colour, alpha)
    canvas.paint(body * (1 - canvas.blob(cx - r * 0.12, cy - r * 0.14, r * 0.96, lumps, rng)), shade(colour), alpha)
    canvas.paint(body * canvas.blob(cx - r * 0.28, cy - r * 0.3, r * 0.5, lumps - 2, rng), lit(colour, 0.35), alpha)


def on_ground(size, seed, foot=0.2):
    """A canvas for an effect standing on the ground at `foot` of its height up from the bottom, the ground's
    middle point, and a random source seeded for the frame."""
    import numpy as np

    return Canvas(size), size[0] / 2, size[1] * (1 - foot), np.random.default_rng(seed)


def frames(job, pattern, draw, *ranges):
    """Every frame of a printf pattern over the ranges, each drawn by `draw(size, *indexes)`."""
    import itertools

    return {pattern % combo: draw(job.size(pattern % combo), *combo) for combo in itertools.product(*ranges)}


# Where the hero stands in a 60 by 70 aura frame shown at his feet with the anchor (0.5, 0.3): his feet, and
# the top of his head, points from the frame's top.
HERO_FEET = (30.0, 49.0)
HERO_TOP = 5.0


def aiming(size):
    """A canvas for an aiming circle, which fills its frame as the spell's reach lies on the ground; its middle,
    its radii across and down in points, and how much the ground flattens it."""
    w, h = size
    rx, ry = w / 2 - 1.5, h / 2 - 1.2
    return Canvas(size), w / 2, h / 2, rx, ry, ry / rx


def rising(count, frame, frames, seed):
    """Bits rising on a loop of `frames` frames: for each, how far up it is (0 at its start, 1 at its top),
    each climbing the whole way once a loop so that the loop has no seam, and a random source of its own for
    where and how it is drawn."""
    import numpy as np

    return [((k / count + frame / frames) % 1.0, np.random.default_rng(seed + k)) for k in range(count)]


# The blessings' pictures fill this share of their frames: a sign over the hero's head and over the fortress, not
# a wall across them.
BLESSING_SCALE = 0.62


def blessing(draw, size):
    """A blessing's picture, `draw(size, outline)`, shown at BLESSING_SCALE in the middle of its frame, inked as
    thickly as every other picture on the field."""
    from PIL import Image

    big = draw(size, outline=1.0 / BLESSING_SCALE)
    small = big.resize((round(big.width * BLESSING_SCALE), round(big.height * BLESSING_SCALE)), Image.LANCZOS)
    out = Image.new("RGBA", big.size, (0, 0, 0, 0))
    out.alpha_composite(small, ((big.width - small.width) // 2, (big.height - small.height) // 2))
    return out
