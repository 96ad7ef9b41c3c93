"""Writing a TrueType font from glyph outlines with fontTools, with names and metrics of our own."""


DATE = 3786825600  # seconds from 1904 to 2024, the faces' first cut


def build(path, family, style, upm, ascent, descent, glyphs, version="1.000"):
    """`glyphs` maps each character to (advance, [contours]); contours are lists of (x, y) font units,
    clockwise for ink and counter-clockwise for holes, all points on the outline."""
    from fontTools.fontBuilder import FontBuilder
    from fontTools.pens.ttGlyphPen import TTGlyphPen

    names = {c: ("space" if c == " " else f"uni{ord(c):04X}") for c in glyphs}
    order = [".notdef"] + [names[c] for c in sorted(glyphs)]
    fb = FontBuilder(upm, isTTF=True)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap({ord(c): names[c] for c in glyphs})

    outlines, metrics = {}, {}
    notdef = TTGlyphPen(None)
    w = upm // 2
    for box in ([(0, 0), (0, ascent), (w, ascent), (w, 0)],
                [(upm // 16, upm // 16), (w - upm // 16, upm // 16), (w - upm // 16, ascent - upm // 16),
                 (upm // 16, ascent - upm // 16)]):
        notdef.moveTo(box[0])
        for p in box[1:]:
            notdef.lineTo(p)
        notdef.closePath()
    outlines[".notdef"] = notdef.glyph()
    metrics[".notdef"] = (w + upm // 8, 0)
    for c, (advance, contours) in glyphs.items():
        pen = TTGlyphPen(None)
        for contour in contours:
            if len(contour) < 3:
                continue
            pen.moveTo(contour[0])
            for p in contour[1:]:
                pen.lineTo(p)
            pen.closePath()
        glyph = pen.glyph()
        outlines[names[c]] = glyph
        xmin = min((p[0] for contour in contours for p in contour), default=0)
        metrics[names[c]] = (int(advance), int(xmin))
    fb.setupGlyf(outlines)
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=ascent, descent=-descent, lineGap=0)
    fb.setupNameTable({"familyName": family, "styleName": style, "uniqueFontIdentifier": f"{family}-{style};{version}",
                       "fullName": f"{family} {style}", "psName": f"{family.replace(' ', '')}-{style}",
                       "version": f"Version {version}"})
    fb.setupOS2(sTypoAscender=ascent, sTypoDescender=-descent, sTypoLineGap=0, usWinAscent=ascent,
                usWinDescent=descent, achVendID="AURV", fsType=0)
    fb.setupPost()
    fb.setupHead(unitsPerEm=upm, created=DATE, modified=DATE)
    fb.font.recalcTimestamp = False  # a fixed date keeps the bytes the same from bake to bake
    import io

    buffer = io.BytesIO()
    fb.save(buffer)
    with open(path, "wb") as f:
        f.write(buffer.getvalue())
