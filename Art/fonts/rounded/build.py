"""A chunky rounded display face grown from the pixel face's drawings: each cell becomes a soft blob of ink,
so the letters keep the pixel face's shapes with the cartoon's round, heavy strokes."""

import numpy as np

from fonts import pixelglyphs, raster, ttf

FAMILY = "Vanepix Round"
CELL = 16  # raster pixels a grid cell
UNIT = 128  # font units a grid cell
BLUR = 5  # raster pixels: how round the blobs are
WEIGHT = 0.42  # coverage threshold; lower is bolder


def glyph_outline(rows):
    ink = np.array(rows, np.float32)
    pad = 2 * CELL
    big = np.pad(ink.repeat(CELL, 0).repeat(CELL, 1), pad)
    soft = raster.box_blur(big, BLUR)
    return raster.outlines(soft > WEIGHT, CELL / UNIT, pad + pixelglyphs.ASCENT * CELL, pad)


def build(path):
    glyphs = pixelglyphs.load()
    out = {ch: (pixelglyphs.advance(glyphs, ch) * UNIT, glyph_outline(rows) if any(map(any, rows)) else [])
           for ch, rows in glyphs.items()}
    ttf.build(path, FAMILY, "Bold", 8 * UNIT, pixelglyphs.ASCENT * UNIT,
              (pixelglyphs.ROWS - pixelglyphs.ASCENT) * UNIT, out)
