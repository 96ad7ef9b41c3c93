"""The pixel face: each glyph's inked cells, traced into one outline, on a grid of 8 units to the em."""

from fonts import contours, pixelglyphs, ttf

FAMILY = "Vanepix"
UNIT = 128  # font units a grid cell
UPM = 8 * UNIT


def glyph_outlines(glyphs):
    out = {}
    for ch, rows in glyphs.items():
        loops = contours.trace(rows)
        out[ch] = (pixelglyphs.advance(glyphs, ch) * UNIT,
                   [contours.font_contour(loop, UNIT, pixelglyphs.ASCENT) for loop in loops])
    return out


def build(path):
    glyphs = pixelglyphs.load()
    ttf.build(path, FAMILY, "Regular", UPM, pixelglyphs.ASCENT * UNIT, (pixelglyphs.ROWS - pixelglyphs.ASCENT) * UNIT,
              glyph_outlines(glyphs))
