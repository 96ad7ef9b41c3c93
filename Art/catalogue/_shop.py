"""What the five shop pages have in common: each page is one sheet of the same kinds of frame."""
from bakery.catalogue import frame, states

BUY = ["", "_selected", "_disabled"]


def page(word, icon_box, information_box, decoration=(720, 384), equip_button=False, equip_box=False,
         placeholder=False, price_tag=(60, 20)):
    """The frames of one page; the sizes that differ between pages are in points."""
    stem = f"upgrade_{word}"
    frames = [
        *frame(f"{stem}_background_1.png", (720, 384)),
        *frame(f"{stem}_background_2.png", (720, 384)),
        *frame(f"{stem}_icon_box.png", icon_box),
        *frame(f"{stem}_information_box.png", information_box),
        *frame(f"{stem}_decoration.png", decoration),
        *frame(f"{stem}_pillar.png", (90, 384)),
        *states(f"{stem}_buy_button", BUY, (56, 20)),
    ]
    if equip_button:
        frames += states(f"{stem}_equip_button", BUY, (56, 20))
    frames += frame(f"{stem}_icon_pointer.png", (56, 56))
    if equip_box:
        frames += frame(f"{stem}_equip_box.png", (200, 90))
    frames += [*frame(f"{stem}_price_gold.png", price_tag), *frame(f"{stem}_price_crystal.png", price_tag)]
    if placeholder:
        frames += frame(f"{stem}_equipped_placeholder.png", (42, 14))
    return frames


def icons(names):
    """Item icons: exactly 50 points, as the pages lay them out on a grid."""
    return [f for name in names for f in frame(name, (50, 50))]
