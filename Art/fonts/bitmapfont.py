"""Bitmap fonts: glyphs rendered from one of our TrueType faces, outlined and shadowed, packed on one page,
and described in the plain-text form (values in pixels, two a point)."""

import numpy as np

from bakery import pixels

CHARS = [chr(c) for c in range(32, 127)]
SCALE = 2


def render_glyph(font, ch, style, margin):
    """(RGBA array, left, top) of one glyph, left/top in pixels from the pen position on the baseline."""
    from PIL import Image, ImageDraw

    left, top, right, bottom = font.getbbox(ch, anchor="ls")
    w, h = right - left + 2 * margin, bottom - top + 2 * margin
    mask = Image.new("L", (max(w, 1), max(h, 1)), 0)
    ImageDraw.Draw(mask).text((margin - left, margin - top), ch, font=font, fill=255, anchor="ls")
    fill = np.asarray(mask, np.float32) / 255.0
    outline = pixels.grow(fill, style["outline"])
    sx, sy = style["shadow"]
    shadow = np.zeros_like(outline)
    if sx or sy:
        shadow[sy:, sx:] = outline[: outline.shape[0] - sy, : outline.shape[1] - sx]

    # Light fill over the ink outline over a soft shadow: straight alpha, so the label's colour tints the fill.
    ys = np.linspace(0, 1, fill.shape[0])[:, None, None]
    shading = np.array(style["top"], np.float32) * (1 - ys) + np.array(style["bottom"], np.float32) * ys
    rgb, a = np.zeros(fill.shape + (3,), np.float32), np.zeros(fill.shape, np.float32)
    for layer, colour in ((shadow * style["shadow_alpha"], np.array(style["shadow_colour"], np.float32)),
                          (outline, np.array(style["ink"], np.float32)), (fill, shading)):
        rgb, a = pixels.over(np.broadcast_to(colour, rgb.shape), layer, rgb, a)
    rgba = np.dstack([np.clip(rgb, 0, 255), np.clip(a * 255, 0, 255)]).round().astype(np.uint8)
    rows = np.nonzero(rgba[:, :, 3].any(axis=1))[0]
    cols = np.nonzero(rgba[:, :, 3].any(axis=0))[0]
    if not len(rows):
        return rgba[:1, :1], 0, 0
    rgba = rgba[rows[0]:rows[-1] + 1, cols[0]:cols[-1] + 1]
    return rgba, left - margin + int(cols[0]), top - margin + int(rows[0])


def build(face_path, family, size_pt, style, page_name):
    """(fnt text, page PNG bytes) of a bitmap font `size_pt` points high."""
    from PIL import Image, ImageFont

    from bakery import formats, sheet

    px = size_pt * SCALE
    font = ImageFont.truetype(face_path, px)
    ascent, descent = font.getmetrics()
    margin = int(np.ceil(style["outline"])) + max(style["shadow"]) + 1
    grow = int(round(style["outline"]))
    glyphs = []
    for ch in CHARS:
        if ch == " ":
            rgba, left, top = np.zeros((1, 1, 4), np.uint8), 0, 0
        else:
            rgba, left, top = render_glyph(font, ch, style, margin)
        glyphs.append((ch, rgba, left, top, font.getlength(ch)))
    width, height, places = sheet.pack([(g[1].shape[1] + 2, g[1].shape[0] + 2) for g in glyphs])
    page = np.zeros((height, width, 4), np.uint8)
    base = ascent + grow
    line_height = ascent + descent + 2 * grow + style.get("leading", 0)
    lines = [f'info face="{family}" size={px} bold=0 italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1 '
             f'padding=0,0,0,0 spacing=2,2 outline={grow}',
             f"common lineHeight={line_height} base={base} scaleW={width} scaleH={height} pages=1 packed=0",
             f'page id=0 file="{page_name}"', f"chars count={len(glyphs)}"]
    for (ch, rgba, left, top, advance), (x, y) in zip(glyphs, places):
        h, w = rgba.shape[:2]
        page[y + 1:y + 1 + h, x + 1:x + 1 + w] = rgba
        xadvance = int(round(advance)) + grow + style.get("tracking", 0)
        lines.append(f"char id={ord(ch)} x={x + 1} y={y + 1} width={w} height={h} xoffset={left + grow} "
                     f"yoffset={base + top} xadvance={xadvance} page=0 chnl=15")
    pairs = kernings(glyphs, base, px)
    lines.append(f"kernings count={len(pairs)}")
    lines += [f"kerning first={ord(a)} second={ord(b)} amount={k}" for (a, b), k in sorted(pairs.items())]
    page = sheet.bleed(page, 2)
    return "\n".join(lines) + "\n", formats.png(Image.fromarray(page, "RGBA"))


KERNED = set("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.,'\"-!?")
MAX_KERN = 0.15  # of the size


def kernings(glyphs, base, px):
    """Pairs that stand too far apart, such as "AV" or "To", brought in to the face's usual gap (pixels).

    Each glyph's ink has a left and a right edge on every row; a pair's gap is the least distance between the
    first's right edges and the second's left edges over the rows both ink. The usual gap is the median over
    all pairs of letters; pairs more than two pixels wider get the difference as a (negative) kerning.
    """
    profiles = {}
    for ch, rgba, left, top, advance in glyphs:
        if ch not in KERNED:
            continue
        ink = rgba[:, :, 3] > 96
        rows = {}
        for y in np.nonzero(ink.any(axis=1))[0]:
            cols = np.nonzero(ink[y])[0]
            rows[int(y) + top + base] = (left + int(cols[0]), left + int(cols[-1]) + 1)
        profiles[ch] = (rows, advance)

    def gap(a, b):
        (ra, adv), (rb, _) = profiles[a], profiles[b]
        common = ra.keys() & rb.keys()
        return min(int(round(adv)) + rb[y][0] - ra[y][1] for y in common) if common else None

    gaps = {(a, b): gap(a, b) for a in profiles for b in profiles}
    letters = [g for (a, b), g in gaps.items() if a.isalpha() and b.isalpha() and g is not None]
    usual = float(np.median(letters))
    limit = MAX_KERN * px
    out = {}
    for pair, g in gaps.items():
        if g is not None and g - usual > 2:
            out[pair] = -int(round(min(g - usual, limit)))
    return out


def mean_advance_pt(fnt_text, sample):
    """The mean advance of the sample's characters, in points: how much text a line holds."""
    adv = {}
    for line in fnt_text.splitlines():
        if line.startswith("char "):
            fields = dict(kv.split("=") for kv in line.split()[1:])
            adv[chr(int(fields["id"]))] = int(fields["xadvance"])
    return sum(adv[c] for c in sample) / len(sample) / SCALE
