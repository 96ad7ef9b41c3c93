"""The eleven guns, each in the hero's hands in sixteen directions, dropped on the ground, with its muzzle
spark, its bullet and the bullet's impact.

Guns type1, type3, ... type9 are the dawn blaster in five versions (steel and gold, firing golden bolts),
type2, type4, ... type10 the ember cannon in five versions (copper, firing fireballs), and the special gun is
the starlance (white and gold with a floating star stone, firing violet stars). The held pictures put the
muzzle on each direction's spark point and the hands on the hero's grip (see `figure/grip.py`).
"""

from bakery import Subject, names

subject = Subject(__file__)

GROUND = (21.0, 8.4)  # the frames' pivot (0.5, 0.2) of 42 x 42 points: the hero's feet
SOURCES = ["*.pov", "*.py", "../figure/*.py", "../figure/*.inc"]
# key -> (family, version)
GUNS = {f"type{n}": ((n - 1) % 2, (n + 1) // 2) for n in range(1, 11)}
GUNS["special"] = (2, 3)
QUARTERS = [range(0, 4), range(4, 8), range(8, 12), range(12, 16)]


def _held_job(key, quarter):
    family, version = GUNS[key]
    provides = [f"gun_{key}_{d}_{f}.png" for d in QUARTERS[quarter] for f in range(2)]
    if quarter == 0:
        provides.append(f"gun_{key}_fainted.png")

    def held(job):
        from battle.figure import figure, grip

        out = {}
        for d in QUARTERS[quarter]:
            for f in range(2):
                name = f"gun_{key}_{d}_{f}.png"
                declares = {**grip.declares(d), "Part": 0, "Frame": f, "Family": family, "Version": version}
                out[name] = figure.draw(job, "gun.pov", job.pixels(name), declares, GROUND)
        if quarter == 0:
            name = f"gun_{key}_fainted.png"
            declares = {**grip.declares(0), "Part": 1, "Frame": 0, "Family": family, "Version": version}
            out[name] = figure.draw(job, "gun.pov", job.pixels(name), declares, GROUND)
        return out

    # A module-level name of its own, so that the job is unique and the workers can find it.
    held.__name__ = held.__qualname__ = f"held_{key}_{quarter}"
    globals()[held.__name__] = held
    return subject.job(provides=provides, sources=SOURCES, tools=["povray", "PIL", "numpy"])(held)


def _shots_job(key):
    family, version = GUNS[key]
    provides = [*names(f"gun_{key}_spark_%d.png", range(2)), f"gun_{key}_bullet.png",
                *names(f"gun_{key}_bullet_explosion_%d.png", range(2))]

    def shots(job):
        from battle.guns import shots as drawing

        return drawing.draw(job, key, family, version)

    shots.__name__ = shots.__qualname__ = f"shots_{key}"
    globals()[shots.__name__] = shots
    return subject.job(provides=provides, sources=SOURCES, tools=["PIL", "numpy"])(shots)


for _key in GUNS:
    for _q in range(4):
        _held_job(_key, _q)
    _shots_job(_key)
