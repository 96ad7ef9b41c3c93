"""Reads the pixel face's glyph drawings, and letters text with them straight into pixels."""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
GLYPHS = os.path.join(HERE, "vanepix", "glyphs.txt")
ROWS = 9  # seven above the baseline, two below
ASCENT = 7
SPACING = 1  # clear units after each glyph


def load(path=GLYPHS):
    """{character: list of rows of booleans, top first}."""
    glyphs, current, rows = {}, None, []

    def finish():
        if current is not None:
            if len(rows) != ROWS or len({len(r) for r in rows}) != 1:
                raise ValueError(f"{os.path.basename(path)}: glyph {current!r} must be {ROWS} rows of one width")
            glyphs[current] = rows

    with open(path) as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("#") and current is None or not line.strip():
                continue
            if line.startswith("== "):
                finish()
                name = line[3:]
                current, rows = (" " if name == "space" else name), []
            else:
                rows.append([c == "#" for c in line.split()[0]])
    finish()
    return glyphs


def advance(glyphs, ch):
    return len(glyphs[ch][0]) + SPACING


def text_width(glyphs, text):
    return sum(advance(glyphs, c) for c in text if c in glyphs) - SPACING if text else 0


def letter(glyphs, text):
    """The text as a 2D list of booleans, ROWS high; characters the face lacks are left out."""
    width = max(text_width(glyphs, text), 0)
    canvas = [[False] * width for _ in range(ROWS)]
    x = 0
    for c in text:
        if c not in glyphs:
            continue
        rows = glyphs[c]
        for y, row in enumerate(rows):
            for dx, on in enumerate(row):
                if on:
                    canvas[y][x + dx] = True
        x += advance(glyphs, c)
    return canvas
