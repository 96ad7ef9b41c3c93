"""Where the hero holds his gun in each of his sixteen directions, so that the muzzle lands on the spark point.

The game flashes the muzzle at a fixed point of the gun's 42-point frame for each direction (the frame's
ground point, its anchor (0.5, 0.2), is the hero's). The hero holds every gun by the same grip, its muzzle
`REACH` points ahead; for each direction the gun may swing a little off his facing and the grip slide a little
from where it rests, whichever reaches the spark point with the least of both. The body's arms reach for the
same grip, so hands and arms meet in every direction.
"""

import math

TILT = 30  # degrees above the ground the figures are seen from
REACH = 18.0  # points from the grip to the muzzle
REST = (-1.5, 13.5, -8.0)  # the grip at rest in the hero's own axes: he faces -z, feet on the origin
GUN_FRAME = (42, 42)
GUN_GROUND = (21.0, 8.4)  # the frame's anchor (0.5, 0.2), in points
# The muzzle of each direction in the gun frame, points from its lower left.
SPARK = [(14, 1), (5, 3), (3, 6), (1, 13), (1, 17), (2, 27), (4, 32), (13, 35),
         (19, 38), (24, 35), (35, 31), (39, 27), (41, 15), (39, 13), (37, 6), (35, 3)]


def yaw(direction):
    """The hero's turn for a drawing direction: 0 faces down the screen, then clockwise, 4 left, 8 up."""
    return direction * 22.5


def _turn(v, yaw_deg, tilt_deg):
    """A point of the hero's axes as the screen sees it (x right, y up), with its depth."""
    b, a = math.radians(yaw_deg), math.radians(-tilt_deg)
    x, y, z = v
    x, z = x * math.cos(b) + z * math.sin(b), -x * math.sin(b) + z * math.cos(b)
    y, z = y * math.cos(a) - z * math.sin(a), y * math.sin(a) + z * math.cos(a)
    return x, y, z


def _unturn_screen(dx, dy, yaw_deg, tilt_deg):
    """The hero-axis shift that moves a point by (dx, dy) on the screen and not in depth."""
    a, b = math.radians(tilt_deg), math.radians(-yaw_deg)
    x, y, z = dx, dy, 0.0
    y, z = y * math.cos(a) - z * math.sin(a), y * math.sin(a) + z * math.cos(a)
    x, z = x * math.cos(b) + z * math.sin(b), -x * math.sin(b) + z * math.cos(b)
    return x, y, z


def aim(target, turn, rest, reach, tilt=TILT, limit=30):
    """(grip, swing, pitch) that put a muzzle `reach` ahead of a grip resting at `rest` (the figure's axes) onto
    `target` (screen points from the figure's ground point), for a figure turned by `turn` degrees."""
    rest_seen = _turn(rest, turn, tilt)
    best = None
    for swing in range(-limit, limit + 1, 2):
        for pitch in range(-limit, limit + 1, 2):
            s, p = math.radians(swing), math.radians(pitch)
            ahead = (-reach * math.cos(p) * math.sin(s), reach * math.sin(p), -reach * math.cos(p) * math.cos(s))
            mx, my, _ = _turn(ahead, turn, tilt)
            dx, dy = target[0] - mx - rest_seen[0], target[1] - my - rest_seen[1]
            cost = dx * dx + dy * dy + (swing * swing + pitch * pitch) / 60.0
            if best is None or cost < best[0]:
                best = (cost, swing, pitch, dx, dy)
    _, swing, pitch, dx, dy = best
    shift = _unturn_screen(dx, dy, turn, tilt)
    return tuple(round(r + s, 3) for r, s in zip(rest, shift)), swing, pitch


def hold(direction):
    """(grip in the hero's axes, the gun's swing off his facing in degrees, its pitch in degrees)."""
    target = (SPARK[direction][0] - GUN_GROUND[0], SPARK[direction][1] - GUN_GROUND[1])
    return aim(target, yaw(direction), REST, REACH)


def declares(direction):
    """The scene declarations of a direction: the hero's turn, the grip and the gun's swing and pitch."""
    grip, swing, pitch = hold(direction)
    return {"Yaw": yaw(direction), "Tilt": TILT, "GripX": grip[0], "GripY": grip[1], "GripZ": grip[2],
            "GunSwing": swing, "GunPitch": pitch}
