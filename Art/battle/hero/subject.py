"""The hero: his body and legs in sixteen directions, drawn apart so that he can aim one way and walk another,
and his faint. One model serves every frame: the camera's turn picks the direction, the frame picks the pose.

The body's two frames breathe (the second sits lower, the scarf's tail lifts); the legs' four frames are a
stride (0 standing, 1 the left foot ahead, 2 passing with a foot lifted, 3 the right foot ahead). The arms
reach for the gun's grip of each direction, which the guns' pictures share.
"""

from bakery import Subject, names

subject = Subject(__file__)

GROUND = (22.0, 11.2)  # the frames' pivot (0.5, 0.2) of 44 x 56 points: the hero's feet
FAINT_GROUND = (28.0, 8.8)  # the same pivot of the 56 x 44 fainted frames
SOURCES = ["*.pov", "../figure/*.py", "../figure/*.inc"]


def _direction_job(direction):
    provides = names(f"asep_body_{direction}_%d.png", range(2)) + names(f"asep_leg_{direction}_%d.png", range(4))

    def direction_frames(job):
        from battle.figure import figure, grip

        base = grip.declares(direction)
        out = {}
        for frame in range(2):
            name = f"asep_body_{direction}_{frame}.png"
            out[name] = figure.draw(job, "hero.pov", job.pixels(name), {**base, "Part": 0, "Frame": frame}, GROUND)
        for frame in range(4):
            name = f"asep_leg_{direction}_{frame}.png"
            out[name] = figure.draw(job, "hero.pov", job.pixels(name), {**base, "Part": 1, "Frame": frame}, GROUND)
        return out

    # A module-level name of its own, so that the job is unique and the workers can find it.
    direction_frames.__name__ = direction_frames.__qualname__ = f"direction_{direction}"
    globals()[direction_frames.__name__] = direction_frames
    return subject.job(provides=provides, sources=SOURCES, tools=["povray", "PIL", "numpy"])(direction_frames)


for _d in range(16):
    _direction_job(_d)


@subject.job(provides=names("asep_fainted_%d.png", range(2)), sources=SOURCES, tools=["povray", "PIL", "numpy"])
def fainted(job):
    from battle.figure import figure, grip

    base = grip.declares(0)
    return {f"asep_fainted_{f}.png": figure.draw(job, "hero.pov", job.pixels(f"asep_fainted_{f}.png"),
                                                 {**base, "Yaw": 0, "Part": 2, "Frame": f}, FAINT_GROUND)
            for f in range(2)}


@subject.job(provides=["asep_smoke_effect_particle-hd.png"], sources=["subject.py"], tools=["PIL", "numpy"])
def smoke(job):
    """The puff he falls in: a soft, lumpy cloud, white so that the particles' colours tint it."""

    import numpy as np
    from PIL import Image

    name = "asep_smoke_effect_particle-hd.png"
    w, h = job.pixels(name)
    ys, xs = np.mgrid[0:h, 0:w].astype(np.float32)
    cx, cy = w / 2 - 0.5, h / 2 - 0.5
    ang = np.arctan2(ys - cy, xs - cx)
    edge = w * 0.38 * (1 + 0.06 * np.sin(ang * 3 + 0.7) + 0.05 * np.sin(ang * 7 + 2.1))
    r = np.hypot(xs - cx, ys - cy)
    alpha = np.clip((edge - r) / (w * 0.18), 0, 1) ** 1.5
    # Lit from the upper left: a shade of lilac grey towards the lower right.
    shade = np.clip(((xs - cx) + (ys - cy)) / (w * 0.8) + 0.5, 0, 1)[..., None]
    lit, dim = np.array([255, 255, 255], np.float32), np.array([214, 206, 228], np.float32)
    rgb = lit * (1 - shade * 0.8) + dim * (shade * 0.8)
    rgba = np.dstack([rgb, alpha * 255]).round().astype(np.uint8)
    return {name: Image.fromarray(rgba, "RGBA")}
