"""Drawing a battle figure: a flat-toned render with its silhouette and the lines between its parts inked.

A scene includes `figure.inc`, which sets the camera over the frame from the declarations `FrameW`, `FrameH`
(points), `GroundX`, `GroundY` (the figure's ground point in the frame, points from its lower left), `Yaw`
and `Tilt`. `draw` renders the scene twice, once in its tones and once with each part in a colour of its own,
inks every pixel where two parts meet, outlines the whole and reduces it to two pixels a point.
"""

import os
import subprocess

import palette

SUPERSAMPLE = 2  # render pixels per final pixel
HERE = os.path.dirname(os.path.abspath(__file__))


def _povray(job, scene, w, h, declares, out, antialias):
    from bakery import povray

    povray.write_palette(os.path.join(job.tmp, "palette.inc"))
    command = ["povray", f"+I{job.path(scene)}", f"+O{out}", f"+W{w}", f"+H{h}", "+UA", "-J", "+WT1", "-D",
               "-V", "-GA", "File_Gamma=1.0", f"+L{job.dir}", f"+L{HERE}", f"+L{job.tmp}"]
    command += ["+A0.1", "+AM2", "+R3"] if antialias else ["-A"]
    command += [f"Declare={k}={v}" for k, v in sorted(declares.items())]
    result = subprocess.run(command, capture_output=True, text=True, cwd=job.tmp)
    path = os.path.join(job.tmp, out)
    if result.returncode != 0 or not os.path.exists(path):
        raise RuntimeError(f"povray failed on {scene} with {declares}:\n{result.stderr[-2000:]}")
    return path


def inner_lines(ids, alpha):
    """Where a part meets another: a mask of the pixels on the border between two part colours."""
    import numpy as np

    key = ids[:, :, 0].astype(np.int64) | ids[:, :, 1].astype(np.int64) << 8 | ids[:, :, 2].astype(np.int64) << 16
    solid = alpha > 0
    edge = np.zeros(key.shape, bool)
    for axis in (0, 1):
        a = np.take(key, range(key.shape[axis] - 1), axis=axis)
        b = np.take(key, range(1, key.shape[axis]), axis=axis)
        sa = np.take(solid, range(key.shape[axis] - 1), axis=axis)
        sb = np.take(solid, range(1, key.shape[axis]), axis=axis)
        cut = (a != b) & sa & sb & (a != 0) & (b != 0)
        if axis == 0:
            edge[:-1] |= cut
            edge[1:] |= cut
        else:
            edge[:, :-1] |= cut
            edge[:, 1:] |= cut
    return edge


def draw(job, scene, size_px, declares, ground_pt, outline_pt=1.0, lines=True):
    """The figure of `scene` as a Pillow RGBA picture of `size_px`, its ground point at `ground_pt`."""
    import numpy as np
    from PIL import Image

    from bakery import povray

    w, h = size_px[0] * SUPERSAMPLE, size_px[1] * SUPERSAMPLE
    d = dict(declares)
    d.update(FrameW=size_px[0] / 2, FrameH=size_px[1] / 2, GroundX=ground_pt[0], GroundY=ground_pt[1])
    tag = "_".join(f"{k}{v}" for k, v in sorted(declares.items())) or "frame"
    tones = _povray(job, scene, w, h, d, f"{tag}.png", True)
    with Image.open(tones) as raw:
        rgba = np.asarray(raw.convert("RGBA")).astype(np.float32) / 255.0
    if lines:
        ids_path = _povray(job, scene, w, h, {**d, "IdPass": 1}, f"{tag}-ids.png", False)
        with Image.open(ids_path) as raw:
            ids = np.asarray(raw.convert("RGBA"))
        edge = inner_lines(ids[:, :, :3], ids[:, :, 3])
        ink = np.array(palette.INK, np.float32) / 255.0
        rgba[edge, :3] = ink
    picture = Image.fromarray((np.clip(rgba, 0, 1) * 255).round().astype(np.uint8), "RGBA")
    picture = povray.outline(picture, outline_pt * povray.SCALE * SUPERSAMPLE)
    return picture.resize(size_px, Image.LANCZOS)
