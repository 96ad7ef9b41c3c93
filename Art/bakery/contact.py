"""A contact sheet: every frame of a baked sheet at its untrimmed size on a checkerboard, named beneath."""

import os
import sys

from bakery import formats

GAP = 12  # pixels between cells
MAX_WIDTH = 2400  # pixels of the contact sheet


def frames_of(assets_dir, sheet):
    import numpy as np

    texture, frame_list = [os.path.join(assets_dir, f) for f in sheet.files()]
    with open(texture, "rb") as f:
        rgba, width, height = formats.read_pvr_ccz(f.read())
    atlas = np.frombuffer(rgba, np.uint8).reshape(height, width, 4)
    with open(frame_list, "rb") as f:
        listed = formats.read_plist_frames(f.read())
    out = []
    for name, (x, y, w, h), (ox, oy), (sw, sh) in listed:
        full = np.zeros((sh, sw, 4), np.uint8)
        left = int(round(sw / 2 + ox - w / 2))
        top = int(round(sh / 2 - oy - h / 2))
        full[top:top + h, left:left + w] = atlas[y:y + h, x:x + w]
        out.append((name, full))
    return out


def draw(pictures):
    import numpy as np
    from PIL import Image

    import palette
    from fonts import pixelglyphs

    glyphs = pixelglyphs.load()
    label_h = pixelglyphs.ROWS + 4
    cells = []
    for name, full in pictures:
        text = np.array(pixelglyphs.letter(glyphs, name[:-4] if name.endswith(".png") else name), bool)
        cells.append((full, text, max(full.shape[1], text.shape[1] if text.size else 0), full.shape[0] + label_h))
    rows, row, x = [], [], GAP
    for cell in cells:
        if row and x + cell[2] + GAP > MAX_WIDTH:
            rows.append(row)
            row, x = [], GAP
        row.append(cell)
        x += cell[2] + GAP
    rows.append(row)
    width = max(sum(c[2] + GAP for c in r) + GAP for r in rows)
    height = sum(max(c[3] for c in r) + GAP for r in rows) + GAP
    ys, xs = np.mgrid[0:height, 0:width]
    check = ((xs // 8 + ys // 8) % 2 == 0)
    canvas = np.where(check[:, :, None], 200, 168).astype(np.float32).repeat(3, 2)
    y = GAP
    for r in rows:
        x = GAP
        for full, text, cw, ch in r:
            h, w = full.shape[:2]
            alpha = full[:, :, 3:4] / 255.0
            canvas[y:y + h, x:x + w] = canvas[y:y + h, x:x + w] * (1 - alpha) + full[:, :, :3] * alpha
            if text.size:
                th, tw = text.shape
                canvas[y + h + 2:y + h + 2 + th, x:x + tw][text] = palette.INK
            x += cw + GAP
        y += max(c[3] for c in r) + GAP
    return Image.fromarray(canvas.astype(np.uint8), "RGB")


def main(plan, assets_dir, sheet_name, out):
    name = sheet_name
    for suffix in ("-hd.plist", "-hd.pvr.ccz"):
        name = name[: -len(suffix)] if name.endswith(suffix) else name
    sheet = plan.catalogue.sheets.get(name)
    if sheet is None:
        sys.stderr.write(f"bake: no sheet named {sheet_name}\n")
        return 2
    draw(frames_of(assets_dir, sheet)).save(out)
    print(f"bake: contact sheet of {name} in {out}")
    return 0
