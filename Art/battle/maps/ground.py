"""The ground painter: a base map built from large flat shapes, their inked banks, and scattered detail.

A `Ground` is an RGB picture at two pixels a point, addressed in base-map points with y up (the game's way).
Shapes are coverage masks drawn at twice the picture's resolution and reduced, so every edge is smooth; fills
are flat palette colours, so the ground reads as painted, not as noise. Detail is scattered from a seeded
generator, so the same source gives the same picture.
"""

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

import palette
from bakery import pixels

SS = 2  # mask supersampling


def colour(c):
    return np.array(c, np.float32) / 255.0


class Ground:
    """A picture of `size` points (w, h) being painted; `self.rgb` is float 0..1, rows from the top."""

    def __init__(self, size, base):
        self.w, self.h = size
        self.px = (self.w * 2, self.h * 2)
        self.rgb = np.empty((self.px[1], self.px[0], 3), np.float32)
        self.rgb[:] = colour(base)
        self.alpha = np.ones(self.rgb.shape[:2], np.float32)

    # --- masks -----------------------------------------------------------------------------------------------

    def _canvas(self):
        return Image.new("L", (self.px[0] * SS, self.px[1] * SS), 0)

    def _xy(self, points):
        k = 2 * SS
        return [(x * k, (self.h - y) * k) for x, y in points]

    def _reduce(self, img):
        return np.asarray(img.resize(self.px, Image.BOX), np.float32) / 255.0

    def polygon(self, points):
        img = self._canvas()
        ImageDraw.Draw(img).polygon(self._xy(points), fill=255)
        return self._reduce(img)

    def line(self, points, width, round_ends=True):
        img = self._canvas()
        d = ImageDraw.Draw(img)
        xy = self._xy(points)
        wpx = int(width * 2 * SS)
        d.line(xy, fill=255, width=wpx, joint="curve")
        if round_ends:
            for x, y in (xy[0], xy[-1]):
                r = wpx / 2
                d.ellipse((x - r, y - r, x + r, y + r), fill=255)
        return self._reduce(img)

    def ellipses(self, items):
        """Union of ellipses (cx, cy, rx, ry) in points."""
        img = self._canvas()
        d = ImageDraw.Draw(img)
        k = 2 * SS
        for cx, cy, rx, ry in items:
            x, y = cx * k, (self.h - cy) * k
            d.ellipse((x - rx * k, y - ry * k, x + rx * k, y + ry * k), fill=255)
        return self._reduce(img)

    def blobs(self, seed, cell, threshold, within=None, soft=0.0):
        """Organic patches: smooth low-frequency noise of `cell` points cut at `threshold` (0..1)."""
        rng = np.random.default_rng(seed)
        gw, gh = int(self.w / cell) + 3, int(self.h / cell) + 3
        grid = Image.fromarray((rng.random((gh, gw)) * 255).astype(np.uint8), "L")
        field = grid.resize((int(gw * cell * 2), int(gh * cell * 2)), Image.BICUBIC)
        field = field.filter(ImageFilter.GaussianBlur(cell * 0.6))
        f = np.asarray(field, np.float32)[: self.px[1], : self.px[0]] / 255.0
        f = (f - f.mean()) / (f.std() + 1e-6) * 0.18 + 0.5
        edge = max(soft, 0.01)
        m = np.clip((f - threshold) / edge + 0.5, 0, 1)
        return m if within is None else m * within

    def shifted(self, mask, dx, dy):
        """The mask moved by (dx, dy) points, y up."""
        out = np.zeros_like(mask)
        sx, sy = int(round(dx * 2)), int(round(-dy * 2))
        h, w = mask.shape
        ys, yd = (slice(max(0, -sy), h - max(0, sy)), slice(max(0, sy), h - max(0, -sy)))
        xs, xd = (slice(max(0, -sx), w - max(0, sx)), slice(max(0, sx), w - max(0, -sx)))
        out[yd, xd] = mask[ys, xs]
        return out

    @staticmethod
    def grow(mask, points):
        """The mask grown by `points`; wide growth goes by distance, so it stays quick on a whole map."""
        radius = points * 2
        if radius <= 3:
            return pixels.grow(mask, radius)
        from scipy import ndimage

        dist = ndimage.distance_transform_edt(mask < 0.5)
        return np.maximum(mask, np.clip(radius - dist + 0.5, 0, 1)).astype(np.float32)

    # --- paint -----------------------------------------------------------------------------------------------

    def fill(self, mask, c, opacity=1.0):
        a = (mask * opacity)[..., None]
        self.rgb = self.rgb * (1 - a) + colour(c) * a

    def ink(self, mask, width=1.0, opacity=1.0, c=palette.INK):
        """An inked outline of `width` points around the mask's outside."""
        ring = np.clip(self.grow(mask, width) - mask, 0, 1)
        self.fill(ring, c, opacity)

    def bank(self, mask, lip, c, dy=-1):
        """A band `lip` points deep along the mask's edge on the side `dy` points to (-1: below)."""
        band = np.clip(mask - self.shifted(mask, 0, dy * lip), 0, 1)
        self.fill(band, c)

    def shadow(self, cx, cy, rx, ry, opacity=0.28):
        """A soft contact shadow on the ground."""
        m = self.ellipses([(cx, cy, rx, ry)])
        m = np.asarray(Image.fromarray((m * 255).astype(np.uint8)).filter(ImageFilter.GaussianBlur(3)),
                       np.float32) / 255.0
        self.fill(m, palette.INK, opacity)

    def scatter(self, seed, count, allowed, stamp, avoid_pts=()):
        """Stamps `count` details at random points where `allowed` (a mask) is set, away from `avoid_pts`
        ((x, y, r) in points, r measured on the ground)."""
        rng = np.random.default_rng(seed)
        shapes, placed, tries = [], 0, 0
        while placed < count and tries < count * 40:
            tries += 1
            x, y = rng.random() * self.w, rng.random() * self.h
            px, py = int(x * 2), int((self.h - y) * 2)
            if not (0 <= px < self.px[0] and 0 <= py < self.px[1]) or allowed[py, px] < 0.99:
                continue
            if any((x - ax) ** 2 + ((y - ay) / 0.75) ** 2 < r * r for ax, ay, r in avoid_pts):
                continue
            shapes += stamp(x, y, rng)
            placed += 1
        self.draw(shapes)

    def draw(self, shapes):
        """Paints (kind, points, colour) shapes in order, smoothly: "poly", "ellipse" (two corners) or "line"
        (colour with a fourth item, the width in points)."""
        k = 2 * SS
        layer = Image.new("RGBA", (self.px[0] * SS, self.px[1] * SS), (0, 0, 0, 0))
        d = ImageDraw.Draw(layer)
        for kind, pts, c in shapes:
            xy = [(x * k, (self.h - y) * k) for x, y in pts]
            fill = tuple(c[:3]) + (255,)
            if kind == "poly":
                d.polygon(xy, fill=fill)
            elif kind == "ellipse":
                (x0, y0), (x1, y1) = xy
                d.ellipse((min(x0, x1), min(y0, y1), max(x0, x1), max(y0, y1)), fill=fill)
            elif kind == "line":
                d.line(xy, fill=fill, width=int(c[3] * k), joint="curve")
        small = np.asarray(layer.resize(self.px, Image.BOX), np.float32) / 255.0
        a = small[:, :, 3:4]
        rgb = small[:, :, :3] / np.where(a > 0, a, 1)
        self.rgb = self.rgb * (1 - a) + rgb * a

    def picture(self):
        rgba = np.dstack([self.rgb, self.alpha])
        return Image.fromarray((np.clip(rgba, 0, 1) * 255).round().astype(np.uint8), "RGBA")


# --- small details, each a few flat shapes with an inked edge -------------------------------------------------

def tuft(c_dark, c_light):
    """A tuft of three blades."""
    def stamp(x, y, rng):
        s = 0.8 + rng.random() * 0.6
        shapes = []
        for dx, h, lean in ((-2.2, 5, -1.6), (0, 7, 0.3), (2.2, 5, 1.8)):
            bx = x + dx * s
            shapes.append(("poly", [(bx - 1.3 * s, y), (bx + lean * s, y + h * s), (bx + 1.3 * s, y)], c_dark))
        shapes.append(("poly", [(x - 0.8 * s, y + 0.5), (x + 0.3 * s, y + 5.5 * s), (x + 0.5 * s, y + 0.5)],
                       c_light))
        return shapes
    return stamp


def pebble(c, c_light, c_dark=palette.INK, size=1.0):
    """A small stone, inked, lit on its upper left."""
    def stamp(x, y, rng):
        rx, ry = (1.6 + rng.random() * 2.2) * size, (1.1 + rng.random() * 1.2) * size
        return [("ellipse", [(x - rx - 0.6, y - ry - 0.7), (x + rx + 0.6, y + ry + 0.5)], c_dark),
                ("ellipse", [(x - rx, y - ry), (x + rx, y + ry)], c),
                ("ellipse", [(x - rx * 0.7, y), (x + rx * 0.1, y + ry * 0.8)], c_light)]
    return stamp


def flower(petal, centre=palette.GOLD):
    """Five petals round a gold centre."""
    def stamp(x, y, rng):
        shapes = []
        turn = rng.random()
        for k in range(5):
            a = k * 2 * np.pi / 5 + turn
            fx, fy = x + np.cos(a) * 1.8, y + np.sin(a) * 1.4
            shapes.append(("ellipse", [(fx - 1.4, fy - 1.1), (fx + 1.4, fy + 1.1)], petal))
        shapes.append(("ellipse", [(x - 0.9, y - 0.8), (x + 0.9, y + 0.8)], centre))
        return shapes
    return stamp


def smooth(points, steps=8):
    """A Catmull-Rom curve through the points."""
    p = [points[0]] + list(points) + [points[-1]]
    out = []
    for i in range(1, len(p) - 2):
        (x0, y0), (x1, y1), (x2, y2), (x3, y3) = p[i - 1], p[i], p[i + 1], p[i + 2]
        for s in range(steps):
            t = s / steps
            t2, t3 = t * t, t * t * t
            out.append((0.5 * (2 * x1 + (-x0 + x2) * t + (2 * x0 - 5 * x1 + 4 * x2 - x3) * t2 +
                               (-x0 + 3 * x1 - 3 * x2 + x3) * t3),
                        0.5 * (2 * y1 + (-y0 + y2) * t + (2 * y0 - 5 * y1 + 4 * y2 - y3) * t2 +
                               (-y0 + 3 * y1 - 3 * y2 + y3) * t3)))
    out.append(points[-1])
    return out


def along(points, spacing, rng=None, jitter=0.0):
    """Points every `spacing` points along a polyline, with their unit normals (left of the direction)."""
    out = []
    carry = 0.0
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        length = float(np.hypot(x1 - x0, y1 - y0))
        if length == 0:
            continue
        ux, uy = (x1 - x0) / length, (y1 - y0) / length
        d = carry
        while d < length:
            j = (rng.random() - 0.5) * jitter if rng is not None else 0.0
            out.append((x0 + ux * (d + j), y0 + uy * (d + j), -uy, ux))
            d += spacing
        carry = d - length
    return out


def hedge(g, outline, inside, seed, tones, radius=(11, 17), spacing=13, depth=0.55):
    """A wall of round bushes along `outline` (points), set into the side where `inside` (a mask) is, so that
    their fronts meet the line. `tones` = (dark, mid, light)."""
    rng = np.random.default_rng(seed)
    bumps = []
    for x, y, nx, ny in along(outline, spacing, rng, spacing * 0.5):
        px, py = int((x + nx * 6) * 2), int((g.h - (y + ny * 6)) * 2)
        inward = 1 if (0 <= px < g.px[0] and 0 <= py < g.px[1] and inside[py, px] > 0.5) else -1
        r = radius[0] + rng.random() * (radius[1] - radius[0])
        cx, cy = x + nx * inward * r * depth, y + ny * inward * r * depth * 0.75
        bumps.append((cx, cy, r))
    bumps.sort(key=lambda b: -b[1])
    dark, mid, light = tones
    shapes = []
    for cx, cy, r in bumps:
        ry = r * 0.85
        shapes += [("ellipse", [(cx - r - 1.2, cy - ry - 1.4), (cx + r + 1.2, cy + ry + 1.0)], palette.INK),
                   ("ellipse", [(cx - r, cy - ry), (cx + r, cy + ry)], mid),
                   ("ellipse", [(cx - r * 0.25, cy - ry), (cx + r, cy + ry * 0.3)], dark),
                   ("ellipse", [(cx - r * 0.75, cy - ry * 0.05), (cx + r * 0.15, cy + ry * 0.75)], light)]
    g.draw(shapes)


def cliff(g, region, height, tones, seed, strata=(), facet=(14, 34), foot_shadow=7, blocks=None):
    """A wall of rock standing on the outline: `region` (points) is the ground beyond the line, whose edge on
    the walkable side is the cliff's foot; its face rises `height` points above the foot and the rest is the
    top. `tones` = (top, face, face shade, face light); `blocks` = (course, block width) in points lays the
    face in dressed stone. Returns (face, top) masks."""
    top_c, face_c, shade_c, light_c = tones
    beyond = g.polygon(region)
    top = g.shifted(beyond, 0, height)
    face = np.clip(beyond - top, 0, 1)
    # A shadow cast on the ground at the foot of the wall.
    foot = np.clip(g.shifted(beyond, 0, -foot_shadow) - beyond, 0, 1)
    g.fill(foot, palette.INK, 0.16)
    g.fill(face, face_c)
    # Upright facets: those turned to the light are lit, those turned away shaded.
    rng = np.random.default_rng(seed)
    xs = np.arange(g.px[0]) / 2.0
    column = np.zeros(g.px[0], np.float32)
    x = 0.0
    while x < g.w:
        w = facet[0] + rng.random() * (facet[1] - facet[0])
        pick = rng.random()
        column[(xs >= x) & (xs < x + w)] = 2 if pick < 0.22 else (1 if pick < 0.6 else 0)
        x += w
    g.fill(face * (column == 1)[None, :], shade_c)
    g.fill(face * (column == 2)[None, :], light_c)
    for h in strata:
        band = np.clip(g.shifted(beyond, 0, h) - g.shifted(beyond, 0, h + 1.6), 0, 1) * face
        g.fill(band, shade_c)
    if blocks:
        # Courses of dressed stone: a joint along each course, and upright joints staggered between them.
        course, block = blocks
        k = 0
        for h in np.arange(course, height, course):
            below = np.clip(g.shifted(beyond, 0, h - course) - g.shifted(beyond, 0, h), 0, 1) * face
            joints = ((xs + (k % 2) * block / 2) % block < 1.4).astype(np.float32)
            g.fill(below * joints[None, :], palette.INK, 0.55)
            band = np.clip(g.shifted(beyond, 0, h) - g.shifted(beyond, 0, h + 1.4), 0, 1) * face
            g.fill(band, palette.INK, 0.55)
            k += 1
    g.fill(top, top_c)
    # A lit lip along the top edge, and ink along the foot and the brow.
    g.fill(np.clip(top - g.shifted(top, 0, 3), 0, 1), light_c)
    g.ink(top, 1.3)
    g.ink(beyond, 1.4)
    return face, top


def slabs(g, seed, size, tones, within=None, joint=1.6, joint_c=palette.INK, joint_opacity=0.35):
    """Big irregular slabs of stone (cells round scattered seeds), each one of `tones`, with dark joints."""
    from scipy.spatial import cKDTree

    rng = np.random.default_rng(seed)
    n = int(g.w * g.h / (size * size))
    seeds = np.column_stack([rng.random(n) * g.w, rng.random(n) * g.h * 1.0])
    ys, xs = np.mgrid[0:g.px[1], 0:g.px[0]]
    pts = np.column_stack([(xs.ravel() + 0.5) / 2, g.h - (ys.ravel() + 0.5) / 2])
    # Cells are measured on the ground, so they look round once the world is squashed.
    scale = np.array([1.0, 1 / 0.75])
    dist, idx = cKDTree(seeds * scale).query(pts * scale, k=2)
    cell = idx[:, 0].reshape(g.px[1], g.px[0])
    gap = (dist[:, 1] - dist[:, 0]).reshape(g.px[1], g.px[0])
    mask = np.ones(cell.shape, np.float32) if within is None else within
    pick = rng.integers(0, len(tones), n)
    for k, c in enumerate(tones):
        g.fill(mask * (pick[cell] == k), c)
    edge = np.clip(1 - gap / joint, 0, 1)
    g.fill(mask * edge, joint_c, joint_opacity)
    return cell
