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
    "slimey": ((0.5, 0.4), {"move": 4, "attack": 3}, (0.46, 10, 1)),
    "boxie": ((0.5, 0.4), {"move": 3}, (0.56, 10, 1.5)),
    "ghosty": ((0.5, 0.3), {"move": 4, "attack": 3}, (0.46, 10, -2.5)),
    "trolly": ((0.5, 0.265), {"walk_body": 4, "walk_leg": 4, "attack_body": 3}, (0.42, 10, -16)),
    "cyclops": ((0.5, 0.265), {"walk_body": 2, "walk_leg": 4}, (0.3, 10, -6)),
    "jacky": ((0.5, 0.2), {"move": 4, "attack": 5, "cast": 2}, (0.48, 10, -21)),
}
# The cyclops's cannon mouth in each direction, in points within his 100-point body frame (the view flashes
# and fires from there), the grip it rests at in his own axes, and its reach.
CYCLOPS_SPARK = [(22, 11), (9, 28), (3, 55), (37, 74), (68, 74), (60, 74), (97, 55), (90, 28)]
CYCLOPS_REST, CYCLOPS_REACH = (-16, 30, -14), 29


def _aim(word, direction, ground):
    """The declarations that aim a kind's gun in a direction (only the cyclops carries one)."""
    if word != "cyclops":
        return {}
    from battle.figure import grip

    x, y = CYCLOPS_SPARK[direction]
    at, swing, pitch = grip.aim((x - ground[0], y - ground[1]), direction * 45, CYCLOPS_REST, CYCLOPS_REACH,
                                limit=40)
    return {"GripX": at[0], "GripY": at[1], "GripZ": at[2], "GunSwing": swing, "GunPitch": pitch}
SOURCES = ["{word}.pov", "*.py", "../figure/*.py", "../figure/*.inc"]


def _ground(job, name, anchor):
    w, h = job.size(name)
    return (w * anchor[0], h * anchor[1])


def _direction_job(word, direction):
    anchor, patterns, _ = KINDS[word]
    stem = f"mons_{word}_level1"
    provides = [f"{stem}_{p}_{direction}_{f}.png" for p, n in patterns.items() for f in range(n)]
    provides.append(f"{stem}_frozen_{direction}.png")
    if word == "boxie":
        provides += [f"{stem}_suicide_{direction}.png", f"{stem}_suicide_{direction}_white_layer.png"]

    def frames(job):
        from battle.figure import figure

        yaw = direction * 45
        out = {}
        for pattern, count in patterns.items():
            for f in range(count):
                name = f"{stem}_{pattern}_{direction}_{f}.png"
                ground = _ground(job, name, anchor)
                declares = {"Yaw": yaw, "Pattern": PATTERNS[pattern], "Frame": f, **_aim(word, direction, ground)}
                out[name] = figure.draw(job, f"{word}.pov", job.pixels(name), declares, ground)
        name = f"{stem}_frozen_{direction}.png"
        ground = _ground(job, name, anchor)
        out[name] = figure.draw(job, f"{word}.pov", job.pixels(name),
                                {"Yaw": yaw, "Pattern": FROZEN, **_aim(word, direction, ground)}, ground)
        if word == "boxie":
            name = f"{stem}_suicide_{direction}.png"
            out[name] = figure.draw(job, f"{word}.pov", job.pixels(name), {"Yaw": yaw, "Pattern": SUICIDE},
                                    _ground(job, name, anchor))
            out[f"{stem}_suicide_{direction}_white_layer.png"] = white_layer(out[name])
        return out

    return _declare(frames, f"{word}_{direction}", provides, word)


def white_layer(picture):
    """The picture's silhouette in white, which the boxie's flash fades in over its swelling frame."""
    from PIL import Image

    white = Image.new("RGBA", picture.size, (255, 255, 255, 255))
    white.putalpha(picture.getchannel("A"))
    return white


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


def _extras(job, word):
    """Each kind's own shots and blasts."""
    from battle.monsters import effects as fx

    import palette

    stem = f"mons_{word}_level1"
    size = job.size
    if word == "batsy":
        out = {f"{stem}_bullet.png": fx.orb(size(f"{stem}_bullet.png"), palette.BAT_PINK, palette.BAT_VIOLET)}
        for f in range(2):
            name = f"{stem}_bullet_{f}.png"
            out[name] = fx.orb(size(name), palette.BAT_PINK, palette.BAT_VIOLET, frame=f)
        return out
    if word == "boxie":
        return {f"mons_boxie_explosion_{f}.png": fx.explosion(size(f"mons_boxie_explosion_{f}.png"), f, 6,
                                                              palette.FIRE, palette.LIGHTNING, palette.STONE)
                for f in range(6)}
    if word == "cyclops":
        out = {f"{stem}_bullet.png": fx.orb(size(f"{stem}_bullet.png"), palette.GOLD, palette.COPPER, tail=False)}
        for f in range(2):
            name = f"{stem}_gun_spark_{f}.png"
            out[name] = fx.flash(size(name), palette.LIGHTNING, palette.FIRE, f)
        return out
    out = {f"{stem}_bullet.png": fx.slash(size(f"{stem}_bullet.png")),
           "boss_circle_lightning.png": fx.aiming_circle(size("boss_circle_lightning.png"))}
    for f in range(5):
        out[f"boss_lightning_bullet_{f}.png"] = fx.bolt(size(f"boss_lightning_bullet_{f}.png"), f)
    for f in range(6):
        name = f"boss_lightning_explosion_{f}.png"
        out[name] = fx.explosion(size(name), f, 6, palette.ARCANE, palette.PAPER, palette.REAPER_CLOAK, seed=3)
    return out


EXTRAS = {
    "batsy": ["mons_batsy_level1_bullet.png", "mons_batsy_level1_bullet_0.png", "mons_batsy_level1_bullet_1.png"],
    "boxie": [f"mons_boxie_explosion_{f}.png" for f in range(6)],
    "cyclops": ["mons_cyclops_level1_bullet.png", "mons_cyclops_level1_gun_spark_0.png",
                "mons_cyclops_level1_gun_spark_1.png"],
    "jacky": ["mons_jacky_level1_bullet.png", "boss_circle_lightning.png",
              *[f"boss_lightning_bullet_{f}.png" for f in range(5)],
              *[f"boss_lightning_explosion_{f}.png" for f in range(6)]],
}


def _extras_job(word):
    def extras(job):
        return _extras(job, word)

    return _declare(extras, f"{word}_extras", EXTRAS[word], word, tools=("PIL", "numpy"))


for _word in KINDS:
    for _d in range(8):
        _direction_job(_word, _d)
    _sign_job(_word)
    if _word in EXTRAS:
        _extras_job(_word)
