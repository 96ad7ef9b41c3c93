"""Packing frames into a sheet: trim to the drawn pixels, pad, bleed colour into the clear pixels, and place
them without turning any, at the smallest area that fits."""

import numpy as np

PAD = 2  # pixels of bled colour around each frame, so that filtering never reaches a neighbour
MAX_SIDE = 4096


def bleed(rgba, steps):
    """Fills the colour of fully clear pixels from their drawn neighbours, `steps` pixels deep; alpha is kept."""
    rgb = rgba[:, :, :3].astype(np.float32)
    known = rgba[:, :, 3] > 0
    if known.all() or not known.any():
        return rgba
    out = rgba.copy()
    for _ in range(steps):
        total = np.zeros_like(rgb)
        count = np.zeros(known.shape, np.float32)
        padded_rgb = np.pad(rgb * known[:, :, None], ((1, 1), (1, 1), (0, 0)))
        padded_known = np.pad(known, 1).astype(np.float32)
        h, w = known.shape
        for dy in (0, 1, 2):
            for dx in (0, 1, 2):
                if dy == 1 and dx == 1:
                    continue
                total += padded_rgb[dy:dy + h, dx:dx + w]
                count += padded_known[dy:dy + h, dx:dx + w]
        grow = (~known) & (count > 0)
        if not grow.any():
            break
        rgb[grow] = total[grow] / count[grow][:, None]
        known = known | grow
    out[:, :, :3] = np.clip(np.rint(rgb), 0, 255).astype(np.uint8)
    return out


def trim_box(rgba, trim):
    """The drawn rectangle (x, y, w, h) of a picture; the whole picture when not trimmed or when clear."""
    h, w = rgba.shape[:2]
    alpha = rgba[:, :, 3]
    if not trim or not alpha.any():
        return (0, 0, w, h) if not trim else (w // 2, h // 2, 1, 1)
    rows = np.nonzero(alpha.any(axis=1))[0]
    cols = np.nonzero(alpha.any(axis=0))[0]
    return (int(cols[0]), int(rows[0]), int(cols[-1] - cols[0] + 1), int(rows[-1] - rows[0] + 1))


def skyline_pack(sizes, width):
    """Bottom-left skyline placement of (w, h) rectangles in a strip of the given width; None if one is wider."""
    skyline = [[0, 0, width]]  # segments [x, y, length]
    places = []
    for w, h in sizes:
        best = None
        for i in range(len(skyline)):
            x = skyline[i][0]
            if x + w > width:
                break
            y, span, j = 0, 0, i
            while span < w:
                y = max(y, skyline[j][1])
                span += skyline[j][2]
                j += 1
            if best is None or (y + h, x) < (best[0] + h, best[1]):
                best = (y, x, i)
        if best is None:
            return None
        y, x, i = best
        places.append((x, y))
        # Raise the skyline under the new rectangle.
        new = [[x, y + h, w]]
        rest = []
        for sx, sy, sl in skyline:
            end = sx + sl
            if end <= x or sx >= x + w:
                rest.append([sx, sy, sl])
                continue
            if sx < x:
                rest.append([sx, sy, x - sx])
            if end > x + w:
                rest.append([x + w, sy, end - x - w])
        merged = []
        for seg in sorted(rest + new):
            if merged and merged[-1][1] == seg[1] and merged[-1][0] + merged[-1][2] == seg[0]:
                merged[-1][2] += seg[2]
            else:
                merged.append(seg)
        skyline = merged
    return places


def pack(sizes):
    """Places padded rectangles: returns (width, height, [(x, y)]) with the least area found."""
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0], i))
    ordered = [sizes[i] for i in order]
    widest = max(w for w, _ in sizes)
    area = sum(w * h for w, h in sizes)
    best = None
    width = max(widest, 64)
    while width <= MAX_SIDE:
        places = skyline_pack(ordered, width)
        height = max(y + h for (x, y), (w, h) in zip(places, ordered))
        used_w = max(x + w for (x, y), (w, h) in zip(places, ordered))
        score = (used_w * height, abs(used_w - height))
        if height <= MAX_SIDE and (best is None or score < best[0]):
            best = (score, used_w, height, places)
        if width * width > 4 * area and best is not None:
            break
        width += 32
    if best is None:
        raise ValueError(f"the frames do not fit in {MAX_SIDE}x{MAX_SIDE}")
    _, used_w, height, places = best
    result = [None] * len(sizes)
    for k, i in enumerate(order):
        result[i] = places[k]
    return used_w, height, result


def build(pictures):
    """Packs [(name, rgba array, trim)] into one texture.

    Returns (rgba bytes, width, height, frames) with frames as the frame list wants them:
    (name, (x, y, w, h), (ox, oy), (W, H), (cx, cy)) in pixels, offset with y up.
    """
    pieces = []
    for name, rgba, trim in pictures:
        x0, y0, w, h = trim_box(rgba, trim)
        H, W = rgba.shape[:2]
        region = np.zeros((h + 2 * PAD, w + 2 * PAD, 4), np.uint8)
        # The padding takes the picture's own neighbouring pixels where there are any.
        sx0, sy0 = max(x0 - PAD, 0), max(y0 - PAD, 0)
        sx1, sy1 = min(x0 + w + PAD, W), min(y0 + h + PAD, H)
        region[sy0 - (y0 - PAD):sy1 - (y0 - PAD), sx0 - (x0 - PAD):sx1 - (x0 - PAD)] = rgba[sy0:sy1, sx0:sx1]
        region = bleed(region, PAD + 2)
        pieces.append((name, region, (x0, y0, w, h), (W, H)))
    width, height, places = pack([(r.shape[1], r.shape[0]) for _, r, _, _ in pieces])
    atlas = np.zeros((height, width, 4), np.uint8)
    frames = []
    for (name, region, (x0, y0, w, h), (W, H)), (px, py) in zip(pieces, places):
        atlas[py:py + region.shape[0], px:px + region.shape[1]] = region
        offset = (x0 + w / 2 - W / 2, H / 2 - (y0 + h / 2))
        frames.append((name, (px + PAD, py + PAD, w, h), offset, (W, H), (x0, y0)))
    return atlas.tobytes(), width, height, frames
