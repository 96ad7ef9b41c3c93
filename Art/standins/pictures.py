"""A stand-in picture: the asset's full size, hatched in loud magenta, outlined, its name lettered small."""

import palette
from fonts import pixelglyphs

HATCH = 8  # pixels between stripes
BORDER = 2  # pixels


def wrap(glyphs, name, width, scale):
    """Breaks a name into lines that fit `width` pixels, at its underscores where it can."""
    stem = name[:-4] if name.endswith(".png") else name
    words = stem.replace("_", "_\x00").split("\x00")
    lines, line = [], ""
    for word in words:
        if line and pixelglyphs.text_width(glyphs, line + word) * scale > width:
            lines.append(line)
            line = ""
        line += word
    if line:
        lines.append(line)
    out = []
    for line in lines:  # a word longer than the width is cut into pieces
        while pixelglyphs.text_width(glyphs, line) * scale > width and len(line) > 1:
            cut = len(line)
            while cut > 1 and pixelglyphs.text_width(glyphs, line[:cut]) * scale > width:
                cut -= 1
            out.append(line[:cut])
            line = line[cut:]
        out.append(line)
    return out


def draw(glyphs, name, size_pt):
    import numpy as np
    from PIL import Image

    w, h = max(1, round(size_pt[0] * 2)), max(1, round(size_pt[1] * 2))
    ys, xs = np.mgrid[0:h, 0:w]
    stripes = ((xs + ys) // HATCH) % 2 == 0
    rgba = np.zeros((h, w, 4), np.uint8)
    rgba[:, :, 3] = 255
    rgba[:, :, :3] = np.where(stripes[:, :, None], palette.STANDIN, palette.STANDIN_HATCH)
    edge = (xs < BORDER) | (ys < BORDER) | (xs >= w - BORDER) | (ys >= h - BORDER)
    rgba[edge, :3] = palette.INK

    room = w - 2 * BORDER - 4
    scale = 2 if min(w, h) >= 120 else 1
    lines = wrap(glyphs, name, room, scale)
    line_h = (pixelglyphs.ROWS + 1) * scale
    if room > 0 and len(lines) * line_h + 4 <= h - 2 * BORDER:
        top = (h - len(lines) * line_h) // 2
        for i, line in enumerate(lines):
            bits = np.array(pixelglyphs.letter(glyphs, line), bool)
            if bits.size == 0:
                continue
            bits = bits.repeat(scale, 0).repeat(scale, 1)
            bh, bw = bits.shape
            x0, y0 = (w - bw) // 2, top + i * line_h
            box = rgba[y0 - 1:y0 + bh + 1, x0 - 2:x0 + bw + 2, :3]
            box[:] = palette.INK  # a dark plate keeps the name legible on the stripes
            rgba[y0:y0 + bh, x0:x0 + bw, :3][bits] = palette.STANDIN_LABEL
    return Image.fromarray(rgba, "RGBA")


def frames(job):
    """Job: one stand-in per name in job.params["sizes"] ([(name, (w, h) points)])."""
    glyphs = pixelglyphs.load()
    return {name: draw(glyphs, name, size) for name, size in job.params["sizes"]}
