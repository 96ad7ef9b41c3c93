"""The drawing kit of the interface: SVG pictures in the game's toon look, lettering in our own faces, and
the carved wood, stone and parchment that panels, buttons and icon plates are made of.

Pictures are drawn as SVG on a square or rectangular canvas of points and rendered by rsvg-convert at two
pixels a point. Every filled shape takes three flat tones lit from the upper left (a hard-stopped gradient),
with a dark plum outline, so a drawing here sits beside the rendered figures.
"""

import os
import subprocess

import palette

INK = palette.INK


def hexc(rgb):
    r, g, b = (max(0, min(255, int(round(c)))) for c in rgb)
    return f"#{r:02x}{g:02x}{b:02x}"


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def lit(rgb):
    """The lit tone of a colour: towards white, as the light from the upper left catches it."""
    return tuple(min(255, c * 0.75 + 72) for c in rgb)


def shade(rgb):
    """The shaded tone: darker and a little towards plum, never grey."""
    return tuple(c * k for c, k in zip(rgb, (0.62, 0.58, 0.74)))


class Drawing:
    """An SVG drawing being built: shapes append to the body, toon tones and clips add to the defs."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs, self.body = [], []
        self._ids = {}
        self.k = 1.0  # the scale of the unit group being drawn, so that outlines keep their width

    def _id(self, key, make):
        if key not in self._ids:
            self._ids[key] = f"d{len(self._ids)}"
            self.defs.append(make(self._ids[key]))
        return self._ids[key]

    def toon(self, rgb, angle=(0, 0, 1, 1), bands=(0.32, 0.72)):
        """A fill of three flat tones, lit along `angle` (x1 y1 x2 y2 in the shape's box)."""
        x1, y1, x2, y2 = angle
        a, b = bands

        def make(i):
            l, m, s = hexc(lit(rgb)), hexc(rgb), hexc(shade(rgb))
            return (f'<linearGradient id="{i}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">'
                    f'<stop offset="{a}" stop-color="{l}"/><stop offset="{a}" stop-color="{m}"/>'
                    f'<stop offset="{b}" stop-color="{m}"/><stop offset="{b}" stop-color="{s}"/></linearGradient>')

        return f"url(#{self._id(('toon', tuple(rgb), angle, bands), make)})"

    def radial(self, stops, key=None, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        """A soft radial fill from (offset, rgb, opacity) stops, for glows and orbs."""
        fx = cx if fx is None else fx
        fy = cy if fy is None else fy

        def make(i):
            s = "".join(f'<stop offset="{o}" stop-color="{hexc(c)}" stop-opacity="{a}"/>' for o, c, a in stops)
            return f'<radialGradient id="{i}" cx="{cx}" cy="{cy}" r="{r}" fx="{fx}" fy="{fy}">{s}</radialGradient>'

        return f"url(#{self._id(('radial', key or repr(stops), cx, cy, r, fx, fy), make)})"

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        def make(i):
            s = "".join(f'<stop offset="{o}" stop-color="{hexc(c)}" stop-opacity="{a}"/>' for o, c, a in stops)
            return f'<linearGradient id="{i}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{s}</linearGradient>'

        return f"url(#{self._id(('linear', repr(stops), x1, y1, x2, y2), make)})"

    def add(self, svg):
        self.body.append(svg)
        return self

    def shape(self, tag, fill, ink=2.0, extra="", **attrs):
        """One element filled with `fill` (an rgb for toon tones, or a paint string) and outlined in ink."""
        paint = fill if isinstance(fill, str) else self.toon(fill)
        a = " ".join(f'{k.replace("_", "-")}="{v}"' for k, v in attrs.items())
        stroke = f'stroke="{hexc(INK)}" stroke-width="{ink / self.k:.3f}" stroke-linejoin="round" stroke-linecap="round"' \
            if ink else ""
        self.body.append(f'<{tag} {a} fill="{paint}" {stroke} {extra}/>')
        return self

    def path(self, d, fill, ink=2.0, extra=""):
        return self.shape("path", fill, ink, extra, d=d)

    def circle(self, cx, cy, r, fill, ink=2.0, extra=""):
        return self.shape("circle", fill, ink, extra, cx=cx, cy=cy, r=r)

    def ellipse(self, cx, cy, rx, ry, fill, ink=2.0, extra=""):
        return self.shape("ellipse", fill, ink, extra, cx=cx, cy=cy, rx=rx, ry=ry)

    def rect(self, x, y, w, h, fill, ink=2.0, rx=0, extra=""):
        return self.shape("rect", fill, ink, extra, x=x, y=y, width=w, height=h, rx=rx)

    def line(self, d, rgb=INK, width=2.0, opacity=1.0):
        """An open stroke, for inner lines, grain and motion marks."""
        self.body.append(f'<path d="{d}" fill="none" stroke="{hexc(rgb)}" stroke-width="{width}" '
                         f'stroke-linecap="round" stroke-linejoin="round" stroke-opacity="{opacity}"/>')
        return self

    def group(self, transform, inner):
        """Draws `inner(self)` under an SVG transform."""
        self.body.append(f'<g transform="{transform}">')
        inner(self)
        self.body.append("</g>")
        return self

    def unit(self, cx, cy, s, inner, rotate=0):
        """Draws `inner(self)` in a box from -1 to 1 centred on (cx, cy) with half-size s, outlines unscaled."""
        before = self.k
        self.k = before * s
        self.group(f"translate({cx},{cy}) rotate({rotate}) scale({s})", inner)
        self.k = before
        return self

    def text(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}"><defs>{"".join(self.defs)}</defs>{"".join(self.body)}</svg>')

    def render(self, size_px):
        return render_svg(self.text(), size_px)


def render_svg(svg, size_px):
    """A Pillow RGBA picture of `size_px` pixels from SVG text, through rsvg-convert."""
    import io

    from PIL import Image

    w, h = size_px
    out = subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-f", "png"], input=svg.encode(),
                         capture_output=True, check=True).stdout
    with Image.open(io.BytesIO(out)) as picture:
        return picture.convert("RGBA")


def grey(picture, dim=0.62):
    """The disabled form of a picture: its luminance, dimmed and cooled a little towards stone."""
    import numpy as np
    from PIL import Image

    rgba = np.asarray(picture).astype(np.float32)
    y = rgba[..., 0] * 0.3 + rgba[..., 1] * 0.59 + rgba[..., 2] * 0.11
    y = y * dim + 20
    out = np.dstack([y * 0.96, y * 0.96, y * 1.04, rgba[..., 3]])
    return Image.fromarray(np.clip(out, 0, 255).round().astype(np.uint8), "RGBA")


def darker(picture, k=0.8):
    """The picture a little darker, as a pressed button looks."""
    import numpy as np
    from PIL import Image

    rgba = np.asarray(picture).astype(np.float32)
    rgba[..., :3] *= k
    return Image.fromarray(np.clip(rgba, 0, 255).round().astype(np.uint8), "RGBA")


def shifted(picture, dy_px):
    """The picture moved down by dy pixels in a canvas of the same size (a pressed button sinks)."""
    from PIL import Image

    out = Image.new("RGBA", picture.size, (0, 0, 0, 0))
    out.alpha_composite(picture.crop((0, 0, picture.width, picture.height - dy_px)), (0, dy_px))
    return out
