"""Lays a baked battlefield out as the battle shows it, to look at: the ground, its water, every obstacle at its
place and depth, the fortress in its dome with the mage, the hero and a few walkers; with --shapes, the terrain
outline, the obstacle bodies and the fortress's circle drawn over it.

    /usr/bin/python3 Art/battle/maps/compose.py forest OUT.png [--shapes] [--scale S]
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(os.path.dirname(HERE))
sys.path[:0] = [ART, HERE]
sys.dont_write_bytecode = True

import world  # noqa: E402


def frames(plan, assets, sheet):
    from PIL import Image

    from bakery import contact

    found = plan.catalogue.sheets.get(sheet)
    if found is None or not all(os.path.exists(os.path.join(assets, f)) for f in found.files()):
        return {}
    return {name: Image.fromarray(rgba, "RGBA") for name, rgba in contact.frames_of(assets, found)}


def main(argv):
    from PIL import Image, ImageDraw

    from bakery import plan as planning

    place, out = argv[0], argv[1]
    shapes = "--shapes" in argv
    scale = float(argv[argv.index("--scale") + 1]) if "--scale" in argv else 1.0
    assets = os.path.join(os.path.dirname(ART), "Assets")
    plan = planning.make(ART)
    n = world.NUMBER[place]
    sheet = frames(plan, assets, f"map_{n}_{place}")
    fort_set = frames(plan, assets, "fortress_set")
    hero = frames(plan, assets, "asep_spritesheet")
    jelly = frames(plan, assets, "mons_1_jellypo_level1")

    W, H = world.WIDTH * 2, world.HEIGHT * 2
    canvas = Image.new("RGBA", (W, H), (0, 0, 0, 255))

    def put(img, x, y, anchor):
        w, h = img.size
        canvas.alpha_composite(img, (int(round(x * 2 - anchor[0] * w)), int(round(H - y * 2 - (1 - anchor[1]) * h))))

    canvas.alpha_composite(sheet[f"basemap_{n}.png"], (0, 0))
    for layer in (f"basemap_{n}_water.png", f"basemap_{n}_water_top.png"):
        if layer in sheet:
            put(sheet[layer], world.WIDTH, world.HEIGHT, (1, 1))
    if f"basemap_{n}_water_right.png" in sheet:
        put(sheet[f"basemap_{n}_water_right.png"], world.WIDTH, world.HEIGHT, (1, 1))

    # Everything that stands, ordered as the game orders it: lower on the map is nearer.
    drawn = []
    for frame, anchor, (x, y) in world.obstacles(place):
        img = sheet[frame]
        top = anchor == (0, 0) or anchor == (1, 0)
        raised = frame in ("obs_map_1_log.png", "obs_map_2_small_rock.png", "obs_map_4_rock_4.png")
        depth = 1e9 if top else (y + img.size[1] / 4 if raised else y)
        drawn.append((depth, img, x, y, anchor))
    (fx, fy), (mx, my), (hx, hy), fanchor = world.POINTS[place]
    fx, fy, mx, my, hx, hy = fx * 32, fy * 32, mx * 32, my * 32, hx * 32, hy * 32
    fort = [(fort_set.get("fortress_shield_rear.png"), (0.5, 0.45)), (sheet[f"fortress_map_{n}.png"], fanchor),
            (fort_set.get("euis_idle_0.png"), None), (fort_set.get("fortress_shield_front.png"), (0.5, 0.45))]
    drawn.append((fy, fort, fx, fy, None))
    if "asep_body_12_0.png" in hero:
        drawn.append((hy, [(hero["asep_leg_12_0.png"], (0.5, 0.2)), (hero["asep_body_12_0.png"], (0.5, 0.2))],
                       hx, hy, None))
    for k, (dx, dy) in enumerate(((6, -5), (-4, -7), (9, -9))):
        name = f"mons_jellypo_level1_move_{k}_0.png"
        if name in jelly:
            drawn.append((hy + dy * 32, [(jelly[name], (0.5, 0.15))], hx + dx * 32, hy + dy * 32, None))
    for depth, img, x, y, anchor in sorted(drawn, key=lambda d: -d[0]):
        if anchor is not None:
            put(img, x, y, anchor)
            continue
        for part, part_anchor in img:
            if part is None:
                continue
            if part_anchor is None:  # the mage, at her own point
                put(part, mx, my, (0.5, 0.2))
            else:
                put(part, x, y, part_anchor)

    if shapes:
        d = ImageDraw.Draw(canvas)

        def xy(p):
            return p[0] * 64, H - p[1] * 64

        for chain in world.CHAINS[place]:
            d.line([xy(p) for p in chain], fill=(255, 40, 40, 255), width=4)
        for frame, _, spots in world.OBSTACLES[place]:
            r = world.BODIES.get(frame)
            for k, p in enumerate(spots):
                if r is None or (frame == "obs_map_1_tree.png" and k >= 14):
                    continue
                cx, cy = xy(p)
                d.ellipse((cx - r * 64, cy - r * 48, cx + r * 64, cy + r * 48), outline=(255, 255, 0, 255), width=3)
        cx, cy = xy(world.POINTS[place][0])
        r = world.FORTRESS_RADIUS
        d.ellipse((cx - r * 64, cy - r * 48, cx + r * 64, cy + r * 48), outline=(0, 255, 255, 255), width=3)
        m = 64
        d.rectangle((m, m * 0.75, W - m, H - m * 0.75), outline=(255, 255, 255, 160), width=2)
    if scale != 1.0:
        canvas = canvas.resize((int(W * scale), int(H * scale)), Image.LANCZOS)
    canvas.convert("RGB").save(out)


if __name__ == "__main__":
    main(sys.argv[1:])
