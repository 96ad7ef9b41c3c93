"""The shop: its frame (the beams along the top and bottom, the counters, start and exit, the page shortcuts and
arrows, the pillared wall) and its five pages, each a place of its own.

The hero's page is a training yard, the mage's a library in her tower, the guns' a forge, the spells' a rune
sanctum and the orbs' a crystal vault at night. A page has a far and a near backdrop, a box that holds its
icons, an information box that the game letters, and props in front. The game writes dark labels on the
first four pages, so their information boxes are parchment; the vault's labels are light, so its box is dark.
Prices are black on a light tag with the currency at its left.
"""

from bakery import Subject

import palette

subject = Subject(__file__)
SOURCES = [".", "../../interface/kit", "../../fonts/pen.py", "../../fonts/ttf.py", "../../fonts/contours.py",
           "../../fonts/sigilbook"]

# word -> the place's colours: sky (top, bottom), far wall, floor, and the glow of its banners.
PLACES = {
    "asep": dict(sky=(palette.YARD_SKY, palette.YARD_SKY_LOW), wall=palette.PLANK, floor=palette.DIRT,
                 glow=palette.GOLD),
    "euis": dict(sky=(palette.LIBRARY_NIGHT, palette.LIBRARY_NIGHT_LOW), wall=palette.LIBRARY_WALL,
                 floor=palette.LIBRARY_RUG, glow=palette.HEAL),
    "gun": dict(sky=(palette.FORGE_SOOT, palette.FORGE_GLOW), wall=palette.FORGE_BRICK, floor=palette.FORGE_FLOOR,
                glow=palette.FIRE),
    "magic": dict(sky=(palette.SANCTUM_DUSK, palette.SANCTUM_DUSK_LOW), wall=palette.SANCTUM_WALL,
                  floor=palette.SANCTUM_FLOOR, glow=palette.ARCANE),
    "orb": dict(sky=(palette.VAULT_NIGHT, palette.VAULT_NIGHT_LOW), wall=palette.VAULT_ROCK,
                floor=palette.VAULT_FLOOR, glow=palette.CRYSTAL),
}
LIGHT_TEXT = {"orb"}  # pages whose labels are light
EQUIPS = {"gun", "magic", "orb"}


def far(place, word):
    """Background 1: the place's far wall under its sky."""
    from interface.kit import Drawing, hexc, lit, mix, shade

    c = PLACES[word]
    d = Drawing(720, 384)
    top, low = c["sky"]
    d.rect(0, 0, 720, 384, d.linear([(0, top, 1), (1, low, 1)]), ink=0)
    wall = c["wall"]
    if word == "asep":
        for x, y, k in ((150, 86, 1.0), (330, 62, 0.8), (520, 96, 1.1), (640, 64, 0.7), (60, 130, 0.6)):
            cloud(d, x, y, k, mix(palette.PAPER, low, 0.2))
        # Far hills with round trees, then the yard's watchtower over its palisade.
        hills = mix(palette.GRASS_DIM, low, 0.45)
        d.path("M0,214 C80,176 170,186 250,200 C330,212 420,170 520,180 C600,188 660,196 720,186 L720,260 L0,260Z",
               hills, ink=1.5)
        for x, y, r in ((60, 196, 10), (80, 200, 7), (300, 204, 9), (450, 184, 11), (470, 190, 8), (640, 194, 10)):
            d.rect(x - 1.5, y, 3, 10, mix(palette.BARK, low, 0.3), ink=1)
            d.circle(x, y - 2, r, mix(palette.HEDGE, low, 0.35), ink=1.4)
        d.path("M0,230 C120,190 240,210 360,200 C480,190 600,215 720,205 L720,384 L0,384Z", palette.GRASS_DIM, ink=0)
        tx = 220
        d.rect(tx - 18, 130, 36, 100, wall, ink=2)
        for y in (150, 176, 202):
            d.line(f"M{tx - 18},{y} L{tx + 18},{y}", shade(wall), 1.4)
        d.rect(tx - 7, 146, 14, 14, palette.WOOD_DARK, ink=1.5)
        d.path(f"M{tx - 26},{132} L{tx},{104} L{tx + 26},{132}Z", palette.SCARF_RED, ink=2)
        d.line(f"M{tx},{104} L{tx},{82}", palette.WOOD_DARK, 2)
        d.path(f"M{tx},{82} L{tx + 20},{87} L{tx},{93}Z", palette.GOLD, ink=1.4)
        for x in range(0, 720, 24):  # the yard's palisade
            d.path(f"M{x},{300} L{x},{222} L{x + 11},{210} L{x + 22},{222} L{x + 22},{300}Z", wall, ink=1.5)
    elif word == "orb":
        # The vault opens on the night through a wide mouth: stars and a moon in it, rock all round, and crystal
        # clusters glowing in the walls where the boxes leave them in view.
        for i, (x, y) in enumerate(((120, 120), (200, 60), (330, 80), (470, 50), (560, 110), (610, 70), (260, 130),
                                    (160, 170), (520, 160), (420, 120), (186, 100), (196, 204), (176, 150), (530, 210),
                                    (548, 136), (514, 250), (204, 256))):
            d.circle(x, y, 0.8 + (i % 3) * 0.5, palette.PAPER, ink=0)
        d.circle(522, 94, 30, d.radial([(0, palette.BONE, 0.3), (1, palette.BONE, 0)]), ink=0)
        d.circle(522, 94, 11, hexc(palette.BONE), ink=1.4)
        rock, deep = wall, shade(wall)
        d.path("M0,0 L720,0 L720,300 L580,300 C590,230 585,160 560,120 C530,70 500,56 460,56 C420,40 300,40 250,56 "
               "C210,56 180,80 160,120 C138,160 132,230 140,300 L0,300Z", deep, ink=2.2)
        d.path("M0,0 L720,0 L720,40 C620,20 520,36 470,30 C400,18 320,18 250,30 C190,36 100,22 0,40Z", rock, ink=0)
        for x, length in ((186, 30), (236, 22), (300, 28), (420, 20), (480, 30), (526, 22)):
            y = 54
            d.path(f"M{x - 8},{y - 6} L{x},{y + length} L{x + 8},{y - 6}Z", rock, ink=1.6)
        # The walls' lit edges, towards the mouth.
        d.line("M160,120 C138,160 132,230 140,300 M560,120 C585,160 590,230 580,300", lit(rock), 2.2, 0.8)
        for cx, cy, k, colour in ((112, 246, 1.0, palette.CRYSTAL), (104, 170, 0.7, palette.CRYSTAL_VIOLET),
                                  (612, 240, 1.1, palette.CRYSTAL_VIOLET), (616, 168, 0.7, palette.CRYSTAL),
                                  (190, 290, 0.6, palette.GLOW), (540, 290, 0.6, palette.GLOW)):
            d.circle(cx, cy, 34 * k, d.radial([(0, colour, 0.5), (1, colour, 0)]), ink=0)
            for dx, h, w in ((-12, 26, 7), (0, 40, 9), (12, 30, 7), (22, 18, 5)):
                x = cx + dx * k
                d.path(f"M{x - w * k:.1f},{cy + 10 * k:.1f} L{x:.1f},{cy + 10 * k - h * k:.1f} "
                       f"L{x + w * k:.1f},{cy + 10 * k:.1f}Z", colour, ink=1.4)
                d.path(f"M{x:.1f},{cy + 10 * k - h * k:.1f} L{x + w * 0.4 * k:.1f},{cy + 10 * k:.1f} "
                       f"L{x:.1f},{cy + 10 * k:.1f}Z", lit(colour), ink=0)
        d.path("M0,250 C150,230 300,260 360,250 C450,236 600,256 720,240 L720,384 L0,384Z", wall, ink=2)
        for x, y in ((120, 268), (300, 262), (420, 270), (610, 262)):
            d.line(f"M{x - 30},{y} C{x - 10},{y - 4} {x + 10},{y + 4} {x + 30},{y}", lit(wall), 1.2, 0.6)
    else:
        d.rect(0, 0, 720, 300, d.linear([(0, wall, 1), (1, shade(wall), 1)]), ink=0)
        # Courses of stone or brick, offset row by row.
        rows = 12 if word == "gun" else 8
        step = 300 / rows
        for r in range(rows):
            y = r * step
            d.line(f"M0,{y:.1f} L720,{y:.1f}", shade(wall), 1.4)
            for x in range(int((r % 2) * 30), 720, 60 if word != "gun" else 40):
                d.line(f"M{x},{y:.1f} L{x},{y + step:.1f}", shade(wall), 1.2)
        for x in (150, 360, 570):  # arched windows or niches
            inner = mix(top, low, 0.5) if word != "gun" else c["glow"]
            d.path(f"M{x - 40},{230} L{x - 40},{120} A40,40 0 0 1 {x + 40},{120} L{x + 40},{230}Z", inner, ink=2.5)
            if word == "euis":
                d.line(f"M{x},{80} L{x},{230} M{x - 40},{160} L{x + 40},{160}", palette.WOOD_DARK, 3)
            if word == "magic":
                d.circle(x, 150, 20, "none", ink=0)
                d.line(f"M{x},{125} L{x + 22},{165} L{x - 22},{165}Z", palette.ARCANE, 2)
    return d.render(place)


def cloud(d, x, y, s, colour):
    """A puffy cloud, round below as above, centred on (x, y) at scale s."""
    d.path(f"M{x - 50 * s},{y} C{x - 64 * s},{y - 2 * s} {x - 60 * s},{y - 22 * s} {x - 40 * s},{y - 20 * s} "
           f"C{x - 38 * s},{y - 36 * s} {x - 12 * s},{y - 38 * s} {x - 4 * s},{y - 24 * s} "
           f"C{x + 6 * s},{y - 42 * s} {x + 46 * s},{y - 38 * s} {x + 44 * s},{y - 16 * s} "
           f"C{x + 62 * s},{y - 16 * s} {x + 66 * s},{y + 4 * s} {x + 48 * s},{y + 6 * s} "
           f"C{x + 30 * s},{y + 12 * s} {x + 12 * s},{y + 6 * s} {x},{y + 8 * s} "
           f"C{x - 14 * s},{y + 12 * s} {x - 40 * s},{y + 12 * s} {x - 50 * s},{y} Z", colour, ink=1.4)


def near(place, word, half=False):
    """Background 2: the floor and the side props; the vault's is its left half, mirrored by the game."""
    from interface.kit import Drawing, lit, shade

    c = PLACES[word]
    d = Drawing(720, 384)
    d.path("M0,300 L720,300 L720,384 L0,384Z", d.linear([(0, lit(c["floor"]), 1), (1, c["floor"], 1)]), ink=2)
    d.line("M0,318 L720,318 M0,344 L720,344", shade(c["floor"]), 1.2)
    if word == "asep":
        # Straw target dummies, a weapon rack and bales of hay, where the boxes leave the yard in view.
        for x in (140, 610):
            d.rect(x - 3, 204, 6, 104, palette.WOOD, ink=1.6)
            d.rect(x - 26, 236, 52, 6, palette.WOOD, ink=1.4)
            d.ellipse(x, 246, 22, 30, palette.SAND, ink=2)
            d.line(f"M{x - 14},{236} L{x + 12},{232} M{x - 16},{258} L{x + 14},{262}", palette.SAND_DIM, 1.2)
            d.circle(x, 244, 12, palette.SCARF_RED, ink=1.5)
            d.circle(x, 244, 5, palette.PAPER, ink=1.2)
            d.circle(x, 206, 11, palette.SAND, ink=1.8)
            d.ellipse(x, 308, 16, 4, palette.INK, ink=0, extra='opacity="0.25"')
        rx = 236
        for post in (rx - 30, rx + 30):
            d.rect(post - 3, 244, 6, 64, palette.WOOD_DARK, ink=1.6)
        d.rect(rx - 36, 256, 72, 6, palette.WOOD, ink=1.5)
        for k, lean in enumerate((-6, 0, 6)):
            x = rx - 18 + k * 18
            d.line(f"M{x + lean},{238} L{x},{306}", palette.WOOD_DARK, 4.2)
            d.line(f"M{x + lean},{238} L{x},{306}", palette.WOOD, 2.4)
            d.path(f"M{x + lean - 3},{240} L{x + lean},{226} L{x + lean + 3},{240}Z", palette.IRON, ink=1.2)
        for x, y in ((294, 286),):
            d.rect(x - 22, y, 44, 22, palette.SAND, ink=1.8, rx=4)
            d.line(f"M{x - 8},{y} L{x - 8},{y + 22} M{x + 8},{y} L{x + 8},{y + 22}", palette.BARK, 1.4)
        for x, y in ((180, 330), (300, 344), (420, 322), (540, 338), (110, 346)):
            d.ellipse(x, y, 5, 2.5, palette.DIRT_SHADE, ink=1)
    elif word == "euis":
        for x in (10, 620):  # bookshelves
            d.rect(x, 120, 90, 190, palette.WOOD_DARK, ink=2)
            for shelf in range(4):
                y = 132 + shelf * 44
                for b in range(7):
                    colour = (palette.SCARF_RED, palette.HERO_BLUE, palette.JELLY_GREEN, palette.GOLD)[(b + shelf) % 4]
                    d.rect(x + 8 + b * 11, y + (b % 3) * 3, 9, 36 - (b % 3) * 3, colour, ink=1.2)
    elif word == "gun":
        d.path("M40,300 L60,250 L130,250 L150,300Z", palette.IRON, ink=2)  # the anvil
        d.path("M30,250 L160,250 L175,232 L20,232Z", lit(palette.IRON), ink=2)
        for x in (600, 650):
            d.rect(x, 240, 44, 62, palette.WOOD, ink=2, rx=6)
            d.line(f"M{x},{256} L{x + 44},{256} M{x},{286} L{x + 44},{286}", palette.IRON, 2.5)
    elif word == "magic":
        d.ellipse(360, 340, 200, 26, "none", ink=0)
        d.line("M160,340 A200,26 0 1 1 560,340 A200,26 0 1 1 160,340", palette.ARCANE, 3, 0.9)
        for x in (60, 660):
            d.rect(x - 8, 250, 16, 52, palette.BONE, ink=1.6)
            d.ellipse(x, 240, 5, 9, palette.FIRE, ink=1.2)
    else:
        for x, h, w in ((40, 150, 26), (90, 100, 20), (140, 70, 16), (200, 50, 12)):
            d.path(f"M{x - w},{310} L{x},{310 - h} L{x + w},{310}Z", palette.CRYSTAL, ink=2)
            d.path(f"M{x},{310 - h} L{x + w * 0.4},{310} L{x},{310}Z", lit(palette.CRYSTAL), ink=0)
    picture = d.render(place)
    if half:  # clear right half: the game lays the mirror of this picture over it
        from PIL import Image

        clear = Image.new("RGBA", (picture.width // 2, picture.height), (0, 0, 0, 0))
        picture.paste(clear, (picture.width // 2, 0))
    return picture


def decoration(size, word):
    """Props in front: a hanging banner or garland at the left and right edges, clear where the boxes stand."""
    from PIL import Image

    from interface.kit import Drawing

    c = PLACES[word]
    w, h = size[0] / 2, size[1] / 2
    d = Drawing(w, h)
    for x in ((40, w - 40) if word != "orb" else (40,)):
        d.rect(x - 26, -4, 52, 14, palette.WOOD_DARK, ink=2)
        d.path(f"M{x - 20},10 L{x + 20},10 L{x + 20},80 L{x},66 L{x - 20},80Z", c["glow"], ink=2)
        d.circle(x, 36, 9, palette.PAPER, ink=1.5)
    if word == "orb":
        for x, y in ((90, 0), (150, 0), (220, 0)):
            d.path(f"M{x - 8},{y} L{x},{y + 40} L{x + 8},{y}Z", palette.CRYSTAL_VIOLET, ink=1.6)
    picture = d.render(size)
    if word == "orb":
        picture.paste(Image.new("RGBA", (picture.width // 2, picture.height), (0, 0, 0, 0)), (picture.width // 2, 0))
    return picture


def box(size, inner):
    from interface.kit import Drawing
    from interface.kit import panels

    w, h = size[0] / 2, size[1] / 2
    d = Drawing(w, h)
    panels.board(d, 1.5, 1.5, w - 3, h - 3, rim=5, inner=inner, radius=9)
    return d.render(size)


def tag_button(job, size, text, face, state):
    """A small lettered button: normal, pressed (sunk and darker) or disabled (grey)."""
    from interface.kit import Drawing, darker, grey, letters, shifted

    w, h = size[0] / 2, size[1] / 2
    d = Drawing(w, h)
    d.rect(1, 2, w - 2, h - 3, palette.WOOD_DARK, ink=1.6, rx=6)
    d.rect(1, 1, w - 2, h - 3.5, face, ink=1.6, rx=6)
    picture = d.render(size)
    word = letters.fit(letters.lettering(job.tmp, text, 26, outline=2.5, shadow=(0, 2)), (size[0] - 10, size[1] - 6))
    letters.place(picture, word, (size[0] / 2, size[1] / 2 - 1))
    if state == "_selected":
        return shifted(darker(picture, 0.8), 2)
    if state == "_disabled":
        return grey(picture, 0.7)
    return picture


def price_tag(size, symbol):
    """A light tag for a black price, the currency at its left; as long as its frame, the symbol always as far in."""
    from interface.kit import Drawing

    w = size[0] / 2
    d = Drawing(w, 20)
    d.path(f"M6,2 L{w - 2},2 L{w - 2},18 L6,18 L1,10Z", palette.PARCHMENT, ink=1.6)
    d.circle(6, 10, 1.6, palette.WOOD_DARK, ink=0)
    if symbol == "gold":
        d.circle(15, 10, 6.5, palette.GOLD, ink=1.4)
        d.circle(15, 10, 3.5, "none", ink=1.0)
    else:
        d.path("M15,2 L21.5,8.5 L15,18 L8.5,8.5Z", palette.ICE, ink=1.4)  # a stone, as big to the eye as the coin
    return d.render(size)


def pointer(size):
    from interface.kit import Drawing

    d = Drawing(56, 56)
    for sx, sy in ((0, 0), (1, 0), (0, 1), (1, 1)):
        x, y = 2 + sx * 52, 2 + sy * 52
        dx, dy = (1 if sx == 0 else -1), (1 if sy == 0 else -1)
        d.path(f"M{x},{y} L{x + dx * 16},{y} L{x + dx * 16},{y + dy * 5} L{x + dx * 5},{y + dy * 5} "
               f"L{x + dx * 5},{y + dy * 16} L{x},{y + dy * 16}Z", palette.GOLD, ink=1.4)
    return d.render(size)


def page_job(word):
    stem = f"upgrade_{word}"
    provides = [f"{stem}_background_1.png", f"{stem}_background_2.png", f"{stem}_icon_box.png",
                f"{stem}_information_box.png", f"{stem}_decoration.png", f"{stem}_pillar.png",
                f"{stem}_icon_pointer.png", f"{stem}_price_gold.png", f"{stem}_price_crystal.png"]
    provides += [f"{stem}_buy_button{s}.png" for s in ("", "_selected", "_disabled")]
    if word in EQUIPS:
        provides += [f"{stem}_equip_button{s}.png" for s in ("", "_selected", "_disabled")]
    if word in ("magic", "orb"):
        provides.append(f"{stem}_equip_box.png")
    if word == "orb":
        provides.append(f"{stem}_equipped_placeholder.png")

    def draw(job):
        from interface.kit import Drawing, mix

        p = job.pixels
        c = PLACES[word]
        dark = word in LIGHT_TEXT
        info_inner = mix(palette.SLATE_DEEP, c["wall"], 0.3) if dark else palette.PARCHMENT
        out = {f"{stem}_background_1.png": far(p(f"{stem}_background_1.png"), word),
               f"{stem}_background_2.png": near(p(f"{stem}_background_2.png"), word, half=word == "orb"),
               f"{stem}_decoration.png": decoration(p(f"{stem}_decoration.png"), word),
               f"{stem}_icon_box.png": box(p(f"{stem}_icon_box.png"), mix(c["wall"], palette.INK, 0.35)),
               f"{stem}_information_box.png": box(p(f"{stem}_information_box.png"), info_inner),
               f"{stem}_icon_pointer.png": pointer(p(f"{stem}_icon_pointer.png")),
               f"{stem}_price_gold.png": price_tag(p(f"{stem}_price_gold.png"), "gold"),
               f"{stem}_price_crystal.png": price_tag(p(f"{stem}_price_crystal.png"), "crystal")}
        d = Drawing(90, 384)
        d.rect(20, 0, 50, 384, palette.STONE, ink=2)
        d.line("M30,0 L30,384 M45,0 L45,384 M60,0 L60,384", palette.STONE_LIGHT, 1.6)
        d.rect(10, 0, 70, 26, palette.STONE_LIGHT, ink=2)
        d.rect(10, 358, 70, 26, palette.STONE_LIGHT, ink=2)
        out[f"{stem}_pillar.png"] = d.render(p(f"{stem}_pillar.png"))
        for s in ("", "_selected", "_disabled"):
            out[f"{stem}_buy_button{s}.png"] = tag_button(job, p(f"{stem}_buy_button.png"), "Buy",
                                                          palette.JELLY_GREEN, s)
            if word in EQUIPS:
                out[f"{stem}_equip_button{s}.png"] = tag_button(job, p(f"{stem}_equip_button.png"), "Equip",
                                                                palette.HERO_BLUE, s)
        if word in ("magic", "orb"):
            out[f"{stem}_equip_box.png"] = box(p(f"{stem}_equip_box.png"), palette.SLATE_DEEP)
        if word == "orb":
            d = Drawing(42, 14)
            d.rect(1, 1, 40, 12, palette.VELVET, ink=1.4, rx=4)
            for k in range(3):
                d.circle(7 + 14 * k, 7, 4, palette.SLATE_DEEP, ink=1)
            out[f"{stem}_equipped_placeholder.png"] = d.render(p(f"{stem}_equipped_placeholder.png"))
        return out

    draw.__name__ = draw.__qualname__ = f"page_{word}"
    globals()[draw.__name__] = draw
    return subject.job(provides=provides, sources=SOURCES, tools=["rsvg-convert", "PIL", "numpy", "fontTools"])(draw)


for _word in PLACES:
    page_job(_word)

SHORTCUTS = ["asep", "euis", "magic", "gun", "orb"]  # in the shop's page order


@subject.job(provides=["upgrade_container_border.png", "upgrade_container_button_start.png",
                       "upgrade_container_button_start_clicked.png", "upgrade_container_button_exit.png",
                       "upgrade_container_button_exit_clicked.png", "upgrade_container_shortcut_frame.png",
                       *[f"upgrade_container_shortcut_{i}.png" for i in range(5)],
                       "upgrade_container_navigation_arrow.png", "upgrade_container_gold_frame.png",
                       "upgrade_container_crystal_frame.png", "upgrade_container_days_frame.png",
                       "upgrade_container_pillar.png"], sources=SOURCES,
             tools=["rsvg-convert", "PIL", "numpy", "fontTools"])
def frame(job):
    from interface.kit import Drawing
    from interface.kit import symbols as s

    p = job.pixels
    out = {}
    d = Drawing(720, 58)
    d.rect(-4, 14, 728, 30, palette.WOOD, ink=2.4)
    d.line("M0,19 L720,19", palette.WOOD_LIGHT, 1.6)
    d.line("M0,39 L720,39", palette.WOOD_DARK, 1.6)
    for x in range(30, 720, 60):
        d.circle(x, 29, 3, palette.BRASS, ink=1.2)
    out["upgrade_container_border.png"] = d.render(p("upgrade_container_border.png"))
    for key, text, face in (("start", "Start", palette.JELLY_GREEN), ("exit", "Exit", palette.SCARF_RED)):
        for suffix, state in (("", ""), ("_clicked", "_selected")):
            out[f"upgrade_container_button_{key}{suffix}.png"] = tag_button(
                job, p(f"upgrade_container_button_{key}.png"), text, face, state)
    d = Drawing(26, 26)
    d.circle(13, 13, 12, palette.WOOD, ink=1.8)
    d.circle(13, 13, 9.5, palette.PARCHMENT_DARK, ink=1.2)
    out["upgrade_container_shortcut_frame.png"] = d.render(p("upgrade_container_shortcut_frame.png"))
    marks = [lambda d: d.unit(0, 0, 1, s.sword, rotate=35), s.drop, s.bolt,
             lambda d: d.unit(0, 0, 1, lambda d: s.bullet(d), rotate=-30), s.sparkle_white]
    for i, mark in enumerate(marks):
        d = Drawing(22, 22)
        d.unit(11, 11, 8, mark)
        out[f"upgrade_container_shortcut_{i}.png"] = d.render(p(f"upgrade_container_shortcut_{i}.png"))
    d = Drawing(24, 32)
    d.path("M0,2 L8,2 Q12,2 12,6 L12,10 L22,16 L12,22 L12,26 Q12,30 8,30 L0,30Z", palette.WOOD, ink=2)
    d.path("M10,10 L20,16 L10,22Z", palette.GOLD, ink=1.4)
    out["upgrade_container_navigation_arrow.png"] = d.render(p("upgrade_container_navigation_arrow.png"))
    for name, symbol in (("upgrade_container_gold_frame.png", "gold"), ("upgrade_container_crystal_frame.png",
                                                                          "crystal")):
        d = Drawing(130, 22)
        d.rect(1.5, 1.5, 127, 19, palette.SLATE_DEEP, ink=1.8, rx=9)
        if symbol == "gold":
            d.circle(12, 11, 7.5, palette.GOLD, ink=1.4)
            d.circle(12, 11, 4, "none", ink=1.0)
        else:
            d.path("M12,3 L19,10 L12,19 L5,10Z", palette.ICE, ink=1.4)
        out[name] = d.render(p(name))
    d = Drawing(72, 22)
    d.rect(1.5, 1.5, 69, 19, palette.SLATE_DEEP, ink=1.8, rx=9)
    d.circle(13, 11, 6, palette.GOLD, ink=1.4)
    for k in range(8):
        import math

        a = math.radians(k * 45)
        d.line(f"M{13 + 7.5 * math.cos(a):.1f},{11 + 7.5 * math.sin(a):.1f} "
               f"L{13 + 9.5 * math.cos(a):.1f},{11 + 9.5 * math.sin(a):.1f}", palette.GOLD, 1.4)
    out["upgrade_container_days_frame.png"] = d.render(p("upgrade_container_days_frame.png"))
    d = Drawing(720, 384)
    d.rect(0, 0, 90, 384, palette.STONE, ink=2)
    for x in (20, 60):
        d.rect(x - 10, 0, 20, 384, palette.STONE_LIGHT, ink=2)
    for y in range(0, 384, 32):
        d.line(f"M0,{y} L10,{y} M30,{y + 16} L50,{y + 16} M70,{y} L90,{y}", palette.INK, 1.0, 0.5)
    out["upgrade_container_pillar.png"] = d.render(p("upgrade_container_pillar.png"))
    return out
