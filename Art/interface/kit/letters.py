"""Lettering drawn into pictures (titles, panel headings, the logo) in our own faces.

The faces are built from their pen paths into the job's scratch folder, then set with Pillow: a fill shaded
from top to bottom, an ink outline grown around it and a soft drop shadow, like the bitmap fonts.
"""

import os

import numpy as np

import palette
from bakery import pixels

FACES = {"round": "fonts.sigilbook.round", "book": "fonts.sigilbook.build"}
SOURCES = ["../../fonts/pen.py", "../../fonts/ttf.py", "../../fonts/contours.py", "../../fonts/sigilbook"]


def face_path(tmp, face):
    import importlib

    path = os.path.join(tmp, f"{face}.ttf")
    if not os.path.exists(path):
        importlib.import_module(FACES[face]).build(path)
    return path


def mask(tmp, text, size_px, face="round", tracking=0):
    """The coverage (0..1) of `text` set at `size_px`, cropped to its ink, with a margin of a fifth of its size."""
    from PIL import Image, ImageDraw, ImageFont

    font = ImageFont.truetype(face_path(tmp, face), size_px)
    widths = [font.getlength(c) for c in text]
    total = sum(widths) + tracking * (len(text) - 1)
    m = size_px // 5 + 4
    canvas = Image.new("L", (int(total + 2 * m + size_px), int(size_px * 1.6 + 2 * m)), 0)
    d = ImageDraw.Draw(canvas)
    x = m
    for c, w in zip(text, widths):
        d.text((x, m + size_px), c, font=font, fill=255, anchor="ls")
        x += w + tracking
    a = np.asarray(canvas, np.float32) / 255.0
    rows, cols = np.nonzero(a.any(axis=1))[0], np.nonzero(a.any(axis=0))[0]
    return np.pad(a[rows[0]:rows[-1] + 1, cols[0]:cols[-1] + 1], m)


def lettering(tmp, text, size_px, top=palette.PAPER, bottom=palette.BONE, outline=3.0, ink=palette.INK,
              shadow=(0, 3), shadow_alpha=0.55, face="round", tracking=0, outer=None):
    """A Pillow RGBA picture of the lettered text; `outer` (width, rgb) adds a second rim outside the ink."""
    from PIL import Image

    fill = mask(tmp, text, size_px, face, tracking)
    line = pixels.grow(fill, outline)
    rims = [(line, np.array(ink, np.float32))]
    edge = line
    if outer:
        edge = pixels.grow(line, outer[0])
        rims.insert(0, (edge, np.array(outer[1], np.float32)))
    sx, sy = shadow
    drop = np.zeros_like(edge)
    if sx or sy:
        drop[sy:, sx:] = edge[: edge.shape[0] - sy, : edge.shape[1] - sx]
    ys = np.linspace(0, 1, fill.shape[0])[:, None, None]
    shading = np.array(top, np.float32) * (1 - ys) + np.array(bottom, np.float32) * ys
    rgb, a = np.zeros(fill.shape + (3,), np.float32), np.zeros(fill.shape, np.float32)
    layers = [(drop * shadow_alpha, np.array(ink, np.float32))] + rims + [(fill, shading)]
    for cover, colour in layers:
        rgb, a = pixels.over(np.broadcast_to(colour, rgb.shape), cover, rgb, a)
    out = np.dstack([np.clip(rgb, 0, 255), np.clip(a * 255, 0, 255)]).round().astype(np.uint8)
    return Image.fromarray(out, "RGBA")


def fit(picture, box_px):
    """The lettering scaled down (never up) to fit the box."""
    from PIL import Image

    k = min(box_px[0] / picture.width, box_px[1] / picture.height, 1.0)
    if k >= 1.0:
        return picture
    return picture.resize((max(1, int(picture.width * k)), max(1, int(picture.height * k))), Image.LANCZOS)


def place(canvas, picture, centre):
    """Lays the picture over the canvas with its centre at `centre` (pixels)."""
    x, y = int(round(centre[0] - picture.width / 2)), int(round(centre[1] - picture.height / 2))
    canvas.alpha_composite(picture, (max(0, x), max(0, y)), (max(0, -x), max(0, -y)))
    return canvas
