"""The cast, large: the hero and the monsters drawn from their battle models for menus, story, portraits and
the loading pictures, so that they look the same everywhere. Scenes are named from the subject's folder."""

HERO = "../../battle/hero/hero.pov"
GUN = "../../battle/guns/gun.pov"
SOURCES = [HERO, GUN, "../../battle/monsters", "../../battle/figure"]


def hero(job, size_px, ground_pt, zoom, direction, gun=True, frame=0):
    """The hero standing (legs, body and, if `gun`, his first blaster) facing one of his sixteen directions."""
    from battle.figure import figure, grip

    base = {**grip.declares(direction), "Frame": frame, "Zoom": zoom}
    picture = figure.draw(job, HERO, size_px, {**base, "Part": 1}, ground_pt)
    parts = [(HERO, {"Part": 0})] + ([(GUN, {"Part": 0, "Family": 0, "Version": 1})] if gun else [])
    for scene, extra in parts:
        picture.alpha_composite(figure.draw(job, scene, size_px, {**base, **extra}, ground_pt))
    return picture


def monster(job, word, size_px, ground_pt, zoom, yaw, pattern=0, frame=0):
    """A monster of the battle in its walking pose, turned by `yaw` degrees (0 faces down the screen)."""
    from battle.figure import figure

    return figure.draw(job, f"../../battle/monsters/{word}.pov", size_px,
                       {"Yaw": yaw, "Pattern": pattern, "Frame": frame, "Zoom": zoom}, ground_pt)
