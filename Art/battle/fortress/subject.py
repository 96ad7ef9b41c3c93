"""The dome over the orb: its two halves, the pulse of light that runs up it, its cracks, the guard spell's gold
on it, and the shard it breaks into.

The dome is a half sphere of 120 points round the fortress point, seen as the battle sees its ground (a metre of
depth shows as 0.75 of a metre), so its outline is a half circle over the front half of its ground ellipse. The
front half is the near glass, clear in its middle and denser towards its rim, with a shine on its upper left; the
rear half is the far glass seen through it, behind the building. The overlays are drawn in the front half's
frame from its lower-left corner at a smaller scale (the game enlarges them), so they share its geometry.
"""

from bakery import Subject, names

import palette

subject = Subject(__file__)

R = 120.0  # dome radius, points
FRONT = (250, 220)  # the halves' frame, points
CENTRE = (125.0, 99.0)  # the fortress point in that frame (anchor 0.5, 0.45), points from the lower left
COS, SIN = 0.6614378, 0.75  # the view's tilt: heights show at COS, depths at SIN
LIGHT = (-0.55, 0.62, 0.56)  # towards the light: across, up and towards the viewer


def geometry(size_px, scale):
    """Per pixel of a frame drawn at `scale` from the front half's lower-left corner: the point's place on the
    dome's near and far glass. Returns (u, v, s, near_y, far_y) in points, s being the depth of glass in front
    of the dome's middle plane (0 at the outline), near_y and far_y the heights of the near and far glass."""
    import numpy as np

    w, h = size_px
    js, is_ = np.meshgrid(np.arange(w), np.arange(h))
    u = (js + 0.5) / 2 * scale - CENTRE[0]
    v = (h - (is_ + 0.5)) / 2 * scale - CENTRE[1]
    s = np.sqrt(np.clip(R * R - u * u - v * v, 0, None))
    return u, v, s, v * COS + s * SIN, v * COS - s * SIN


def rgba(rgb, alpha):
    import numpy as np
    from PIL import Image

    out = np.dstack([np.clip(rgb, 0, 1), np.clip(alpha, 0, 1)])
    return Image.fromarray((out * 255).round().astype(np.uint8), "RGBA")


def tone(c):
    import numpy as np

    return np.array(c, np.float32) / 255.0


def near_normal(u, v, s):
    """The near glass's normal: across, up and towards the viewer."""
    # The point is u across, v up the screen and s towards the viewer from the middle plane.
    nx, ny, nz = u / R, (v * COS + s * SIN) / R, (s * COS - v * SIN) / R
    return nx, ny, nz


def edge_band(y, width):
    """A soft band `width` points wide along the line where a glass surface meets the ground."""
    import numpy as np

    return np.exp(-(y / width) ** 2)


@subject.job(provides=["fortress_shield_front.png", "fortress_shield_rear.png"], tools=["PIL", "numpy"])
def halves(job):
    import numpy as np

    out = {}
    for name, near in (("fortress_shield_front.png", True), ("fortress_shield_rear.png", False)):
        size = job.pixels(name)
        u, v, s, near_y, far_y = geometry(size, 1)
        inside = (u * u + v * v < R * R)
        rim = np.clip((R - np.hypot(u, v)) * 2, 0, 1)  # smooth outline, a pixel wide
        fresnel = 1 - s / R
        if near:
            shown = np.clip(near_y * 2 + 1, 0, 1) * rim * inside
            # A window of light on the upper left: a curved streak, and a round glint beside it.
            bearing = np.degrees(np.arctan2(v, u))
            streak = ((fresnel > 0.2) & (fresnel < 0.3) & (bearing > 112) & (bearing < 158)).astype(np.float32)
            glint = (np.hypot(u + 44, v - 62) < 7).astype(np.float32)
            shine = ((fresnel > 0.12) & (fresnel < 0.34) & (bearing > 100) & (bearing < 170)).astype(np.float32)
            alpha = 0.10 + 0.5 * fresnel ** 3
            rgb = np.empty((*u.shape, 3), np.float32)
            rgb[:] = tone(palette.DOME)
            deep = np.clip((fresnel - 0.55) * 3, 0, 1)[..., None]
            rgb = rgb * (1 - deep) + tone(palette.DOME_DEEP) * deep
            # A shine on the upper left, a crescent along the outline there, and the rim on the ground.
            crescent = ((fresnel > 0.82) & (fresnel < 0.9) & (u < 0) & (v > -10)).astype(np.float32)
            ground = edge_band(near_y, 2.2) * (v < 0)
            for mask, c, a in ((shine, palette.DOME_RIM, 0.3), (streak, palette.PAPER, 0.8), (crescent, palette.PAPER, 0.7),
                               (glint, palette.PAPER, 0.95), (ground, palette.DOME_RIM, 0.85)):
                rgb = rgb * (1 - mask[..., None]) + tone(c) * mask[..., None]
                alpha = np.maximum(alpha, mask * a)
            # The outline, in the dome's deep blue rather than ink, so the glass stays light.
            line = np.clip(1 - np.abs(np.hypot(u, v) - R + 1.2) / 1.2, 0, 1) * (near_y > -1)
            rgb = rgb * (1 - line[..., None]) + tone(palette.DOME_DEEP) * line[..., None]
            alpha = np.maximum(alpha, line * 0.95)
        else:
            shown = np.clip(far_y * 2 + 1, 0, 1) * rim * inside
            alpha = 0.14 + 0.3 * fresnel ** 2
            rgb = np.empty((*u.shape, 3), np.float32)
            rgb[:] = tone(palette.DOME) * 0.55 + tone(palette.DOME_DEEP) * 0.45
            ground = edge_band(far_y, 2.2) * (v > 0)
            rgb = rgb * (1 - ground[..., None]) + tone(palette.DOME_RIM) * ground[..., None]
            alpha = np.maximum(alpha, ground * 0.75)
        out[name] = rgba(rgb, alpha * shown)
    return out


@subject.job(provides=names("shield_light_%d.png", range(4)), tools=["PIL", "numpy"])
def pulse(job):
    """A ring of light that climbs the dome from its foot to its crown in four frames."""
    import numpy as np

    out = {}
    for k in range(4):
        name = f"shield_light_{k}.png"
        u, v, s, near_y, _ = geometry(job.pixels(name), 4)
        inside = np.clip((R - np.hypot(u, v)) / 3, 0, 1) * np.clip(near_y / 3 + 0.5, 0, 1)
        height = near_y / R  # 0 at the foot, 1 at the crown
        centre, width = (0.12, 0.4, 0.68, 0.92)[k], (0.1, 0.12, 0.12, 0.1)[k]
        ring = np.exp(-((height - centre) / width) ** 2)
        strength = (0.75, 0.9, 0.75, 0.5)[k]
        alpha = (ring * strength + 0.12 * (1 - s / R)) * inside
        rgb = np.empty((*u.shape, 3), np.float32)
        rgb[:] = tone(palette.DOME_RIM)
        out[name] = rgba(rgb, alpha)
    return out


def crack_lines(rng, starts, branches, length):
    """Jagged crack paths in points (u, v) from each start."""
    import numpy as np

    paths = []
    for su, sv in starts:
        for b in range(branches):
            a = rng.random() * 2 * np.pi
            pts = [(su, sv)]
            seg = length * (0.6 + rng.random() * 0.6)
            for _ in range(5):
                a += (rng.random() - 0.5) * 1.1
                step = seg / 5
                pts.append((pts[-1][0] + np.cos(a) * step, pts[-1][1] + np.sin(a) * step * 0.85))
                if rng.random() < 0.35:
                    ba = a + (rng.random() - 0.5) * 2.2
                    paths.append([pts[-1], (pts[-1][0] + np.cos(ba) * step, pts[-1][1] + np.sin(ba) * step)])
            paths.append(pts)
    return paths


@subject.job(provides=names("fortress_crack_%d.png", range(2)), tools=["PIL", "numpy"])
def cracks(job):
    """Cracks in the near glass: a few from two blows, then many from five."""
    import numpy as np
    from PIL import Image, ImageDraw

    from bakery import pixels

    out = {}
    sets = {0: [(-48, 40), (56, 10)], 1: [(-48, 40), (56, 10), (-10, 82), (18, -22), (-78, -18)]}
    for k, starts in sets.items():
        name = f"fortress_crack_{k}.png"
        w, h = job.pixels(name)
        ss = 4  # drawn large and reduced
        img = Image.new("L", (w * ss, h * ss), 0)
        d = ImageDraw.Draw(img)
        rng = np.random.default_rng(40 + k)
        for path in crack_lines(rng, starts, 4 + k, 44 + 16 * k):
            # The frame is shown at twice its size from the front half's lower-left corner.
            xy = [((pu + CENTRE[0]) / 2 * 2 * ss, h * ss - (pv + CENTRE[1]) / 2 * 2 * ss) for pu, pv in path]
            d.line(xy, fill=255, width=ss * 2 // 2 + 1, joint="curve")
        line = np.asarray(img.resize((w, h), Image.BOX), np.float32) / 255.0
        u, v, s, near_y, _ = geometry((w, h), 2)
        inside = np.clip((R - 2 - np.hypot(u, v)) / 2, 0, 1) * np.clip(near_y, 0, 1)
        line *= inside
        dark = pixels.grow(line, 1.0)
        rgb, a = pixels.over(np.broadcast_to(tone(palette.PAPER), (*line.shape, 3)), line,
                             np.broadcast_to(tone(palette.DOME_DEEP), (*line.shape, 3)), dark * 0.8)
        out[name] = rgba(rgb, a)
    return out


@subject.job(provides=names("magic_guard_fortress_anim_%d.png", range(4)), tools=["PIL", "numpy"])
def guard(job):
    """The guard spell on the dome: gold glass, a honeycomb of light that runs round it, and sparks."""
    import numpy as np

    out = {}
    for k in range(4):
        name = f"magic_guard_fortress_anim_{k}.png"
        u, v, s, near_y, _ = geometry(job.pixels(name), 4)
        inside = np.clip((R - np.hypot(u, v)) / 4, 0, 1) * np.clip(near_y / 4 + 0.5, 0, 1)
        # Longitude and height on the near glass.
        nx, ny, nz = near_normal(u, v, s)
        lon = np.arctan2(nx, nz)
        lat = np.arcsin(np.clip(ny, -1, 1))
        # A honeycomb: three families of lines on the sphere, turning a little each frame.
        turn = k * 0.12
        a1 = np.cos((lon + turn) * 9)
        a2 = np.cos((lon * 0.5 + lat * 0.87 + turn) * 9)
        a3 = np.cos((lon * 0.5 - lat * 0.87 + turn) * 9)
        comb = np.clip((np.maximum(np.maximum(a1, a2), a3) - 0.9) * 10, 0, 1)
        fresnel = 1 - s / R
        wave = 0.5 + 0.5 * np.cos(lat * 3 - k * np.pi / 2)
        alpha = (0.22 + 0.35 * fresnel ** 2 + comb * (0.25 + 0.4 * wave)) * inside
        rgb = np.empty((*u.shape, 3), np.float32)
        rgb[:] = tone(palette.GUARD_GOLD)
        bright = (comb * wave)[..., None]
        rgb = rgb * (1 - bright) + tone(palette.BONE) * bright
        out[name] = rgba(rgb, alpha)
    return out


@subject.job(provides=["fortress_shield_particle-hd.png"], tools=["PIL", "numpy"])
def shard(job):
    """A splinter of the dome's glass: a pale triangle with a lit edge."""
    from PIL import Image, ImageDraw

    w, h = job.pixels("fortress_shield_particle-hd.png")
    ss = 8
    img = Image.new("RGBA", (w * ss, h * ss), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    k = w * ss / 16
    tri = [(3 * k, 12 * k), (13 * k, 3 * k), (10 * k, 14 * k)]
    d.polygon(tri, fill=(*palette.DOME_DEEP, 255))
    d.polygon([(4.5 * k, 11.5 * k), (12 * k, 4.6 * k), (9.6 * k, 12.6 * k)], fill=(*palette.DOME, 230))
    d.line([(4.5 * k, 11.5 * k), (12 * k, 4.6 * k)], fill=(*palette.PAPER, 255), width=int(1.2 * k))
    return {"fortress_shield_particle-hd.png": img.resize((w, h), Image.LANCZOS)}
