"""The mage Euis and the pumpkin-headed reaper, large, for the story, the portraits and the title menu. Euis is
her battle model, so that she is the same girl on the fortress and on the screens, and reads as one cast with the
hero beside her; the reaper is drawn as flat-toned shapes in a box from -1 to 1."""

import palette

MAGE = "../../battle/mage/mage.pov"  # from a screen's subject folder


def mage(job, size_px, ground_pt, zoom, yaw=0, pose=0, tilt=20):
    """Euis from her battle model as a Pillow picture of `size_px`, her feet on `ground_pt` (points from the lower
    left): pose 0 stands, 2 casts with the staff thrust up to her right; `yaw` turns her towards the right of the
    screen (negative to its left), `tilt` is how far from above she is seen."""
    from battle.figure import figure

    return figure.draw(job, MAGE, size_px, {"Pose": pose, "Tilt": tilt, "Zoom": zoom, "Yaw": yaw}, ground_pt)


def reaper(d):
    """The boss, a pumpkin-headed reaper, in a box from -1 to 1."""
    d.path("M-0.7,1 C-0.65,0.3 -0.5,-0.05 0,-0.1 C0.5,-0.05 0.65,0.3 0.7,1Z", palette.REAPER_CLOAK)
    d.line("M0.65,-0.9 L0.6,1", palette.WOOD_DARK, 0.09)
    d.path("M0.65,-0.9 C0.2,-1.0 -0.2,-0.85 -0.35,-0.6 C-0.05,-0.75 0.3,-0.78 0.62,-0.72Z", palette.STONE_LIGHT)
    d.ellipse(0, -0.42, 0.42, 0.36, palette.PUMPKIN)
    d.line("M-0.15,-0.75 C-0.18,-0.5 -0.18,-0.3 -0.15,-0.08 M0.15,-0.75 C0.18,-0.5 0.18,-0.3 0.15,-0.08",
           palette.INK, 0.03, 0.5)
    d.rect(-0.05, -0.86, 0.1, 0.14, palette.LEAF_DARK, rx=0.03)
    d.path("M-0.26,-0.52 L-0.1,-0.52 L-0.18,-0.38Z M0.1,-0.52 L0.26,-0.52 L0.18,-0.38Z", palette.LIGHTNING, ink=1.0)
    d.path("M-0.25,-0.25 L0.25,-0.25 L0.18,-0.16 L0.08,-0.22 L0,-0.14 L-0.08,-0.22 L-0.18,-0.16Z", palette.LIGHTNING,
           ink=1.0)
