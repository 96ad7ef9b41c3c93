"""The nine monster kinds in eight directions: walking, attacking, frozen in ice, the face on their off-screen
sign, and each kind's extras. One model per kind (`<word>.pov`) serves every frame: the camera's turn picks the
direction, `Pattern` and `Frame` pick the pose. All levels of a kind share these pictures.

Each kind is drawn so that its feet sit on the view's anchor of its body frame and its top stays under its
health bar; the patterns' numbers are those the scenes read.
"""

from bakery import Subject

subject = Subject(__file__)

MOVE, ATTACK, FROZEN, SIGN, LEGS, CAST, SUICIDE = range(7)
PATTERNS = {"move": MOVE, "walk_body": MOVE, "attack": ATTACK, "attack_body": ATTACK, "walk_leg": LEGS,
            "cast": CAST}
# word -> (anchor of the body frame as a fraction, {pattern: frames}, sign icon (zoom, ground x, ground y))
KINDS = {
    "jellypo": ((0.5, 0.3), {"move": 4, "attack": 3}, (0.78, 10, 2.5)),
    "rocky": ((0.5, 0.4), {"move": 3, "attack": 3}, (0.5, 10, 1)),
    "batsy": ((0.5, 0.3), {"move": 3, "attack": 4}, (0.6, 10, -3.5)),
}
SOURCES = ["{word}.pov", "*.py", "../figure/*.py", "../figure/*.inc"]


def _ground(job, name, anchor):
    w, h = job.size(name)
    return (w * anchor[0], h * anchor[1])


def _direction_job(word, direction):
    anchor, patterns, _ = KINDS[word]
    stem = f"mons_{word}_level1"
    provides = [f"{stem}_{p}_{direction}_{f}.png" for p, n in patterns.items() for f in range(n)]
    provides.append(f"{stem}_frozen_{direction}.png")

    def frames(job):
        from battle.figure import figure

        yaw = direction * 45
        out = {}
        for pattern, count in patterns.items():
            for f in range(count):
                name = f"{stem}_{pattern}_{direction}_{f}.png"
                declares = {"Yaw": yaw, "Pattern": PATTERNS[pattern], "Frame": f}
                out[name] = figure.draw(job, f"{word}.pov", job.pixels(name), declares, _ground(job, name, anchor))
        name = f"{stem}_frozen_{direction}.png"
        out[name] = figure.draw(job, f"{word}.pov", job.pixels(name), {"Yaw": yaw, "Pattern": FROZEN},
                                _ground(job, name, anchor))
        return out

    return _declare(frames, f"{word}_{direction}", provides, word)


def _sign_job(word):
    zoom, gx, gy = KINDS[word][2]
    name = f"mons_{word}_sign.png"

    def sign(job):
        from battle.figure import figure

        return {name: figure.draw(job, f"{word}.pov", job.pixels(name),
                                  {"Yaw": 0, "Tilt": 12, "Zoom": zoom, "Pattern": SIGN}, (gx, gy), outline_pt=0.75)}

    return _declare(sign, f"{word}_sign", [name], word)


def _declare(function, key, provides, word, tools=("povray", "PIL", "numpy")):
    # A module-level name of its own, so that the job is unique and the workers can find it.
    function.__name__ = function.__qualname__ = key
    globals()[key] = function
    sources = [s.format(word=word) for s in SOURCES]
    return subject.job(provides=provides, sources=sources, tools=list(tools))(function)


for _word in KINDS:
    for _d in range(8):
        _direction_job(_word, _d)
    _sign_job(_word)
