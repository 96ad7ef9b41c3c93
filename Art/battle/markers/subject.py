"""Battle markers drawn from shapes: the soft shadow under every walker, and the health and shield meters.

A meter is a flat bar of its colour with a lit stripe along its top and a shaded one along its bottom, so it
reads as rounded at any length the game scales it to; its frame is an inked groove one point larger all round.
"""

from bakery import Subject

import palette

subject = Subject(__file__)

METERS = {"red": palette.METER_RED, "yellow": palette.METER_YELLOW, "green": palette.METER_GREEN}


def shadow(size):
    """A soft ink ellipse, darkest in its middle."""
    import numpy as np
    from PIL import Image

    w, h = size
    ys, xs = np.mgrid[0:h, 0:w]
    r = np.hypot((xs + 0.5 - w / 2) / (w / 2), (ys + 0.5 - h / 2) / (h / 2))
    alpha = np.clip((1 - r) * 1.6, 0, 1) * 0.45
    rgba = np.zeros((h, w, 4), np.uint8)
    rgba[:, :, :3] = palette.INK
    rgba[:, :, 3] = (alpha * 255).round()
    return Image.fromarray(rgba, "RGBA")


def meter(size, colour):
    """A bar of the colour, lit along the top third and shaded along the bottom."""
    import numpy as np
    from PIL import Image

    w, h = size
    base = np.array(colour, np.float32)
    rows = np.repeat(base[None, :], h, axis=0)
    lit, shade = np.minimum(base * 0.7 + 90, 255), base * np.array([0.62, 0.58, 0.74])
    rows[: max(1, h // 3)] = lit
    rows[h - max(1, h // 4):] = shade
    rgba = np.zeros((h, w, 4), np.uint8)
    rgba[:, :, :3] = rows[:, None, :].round()
    rgba[:, :, 3] = 255
    return Image.fromarray(rgba, "RGBA")


def groove(size):
    """The frame a meter sits in: an ink bar with a dim hollow inside, its corners cut by one pixel."""
    import numpy as np
    from PIL import Image

    w, h = size
    rgba = np.zeros((h, w, 4), np.uint8)
    rgba[:, :, :3] = palette.INK
    rgba[:, :, 3] = 255
    for y, x in ((0, 0), (0, w - 1), (h - 1, 0), (h - 1, w - 1)):
        rgba[y, x, 3] = 0
    inner = np.array(palette.INK, np.float32) * 0.5 + np.array(palette.STONE, np.float32) * 0.5
    rgba[2:h - 2, 2:w - 2, :3] = inner.round()
    return Image.fromarray(rgba, "RGBA")


HEALTH = [f"healthbar_meter_{m}.png" for m in METERS] + [f"healthbar_meter_{m}_small.png" for m in METERS]
SHIELD = [f"shieldbar_hp_meter_{m}.png" for m in METERS] + ["shieldbar_mana_meter.png"]


@subject.job(provides=["shadow_effect.png", "healthbar_frame.png", "healthbar_frame_small.png", *HEALTH, *SHIELD],
             tools=["PIL", "numpy"])
def markers(job):
    out = {"shadow_effect.png": shadow(job.pixels("shadow_effect.png")),
           "healthbar_frame.png": groove(job.pixels("healthbar_frame.png")),
           "healthbar_frame_small.png": groove(job.pixels("healthbar_frame_small.png"))}
    for m, colour in METERS.items():
        for name in (f"healthbar_meter_{m}.png", f"healthbar_meter_{m}_small.png", f"shieldbar_hp_meter_{m}.png"):
            out[name] = meter(job.pixels(name), colour)
    out["shieldbar_mana_meter.png"] = meter(job.pixels("shieldbar_mana_meter.png"), palette.MANA)
    return out
