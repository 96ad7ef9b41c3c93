"""Rendering with POV-Ray in the game's look: a flat-toned render, outlined in ink, reduced to two pixels a point.

The scene draws on a clear background and sets its own orthographic camera over the picture; `render` passes
any declarations on the command line, and `#include "palette.inc"` gives the palette's colours. Scenes say
`assumed_gamma 1.0` and the file is written at gamma 1.0, so a palette colour comes out as it is. It renders at `supersample` times the final
size, grows the figure's silhouette by `outline_pt` points, fills that rim with the palette's ink under the
render, and reduces the result.
"""

import os
import subprocess

import palette

SCALE = 2  # pixels a point in the final picture


def render(job, scene, size_px, declares=None, supersample=2, outline_pt=1.0):
    """A Pillow RGBA picture of `size_px` (w, h) pixels from the scene file (relative to the subject)."""
    from PIL import Image

    w, h = size_px[0] * supersample, size_px[1] * supersample
    declares = dict(declares or {})
    name = "_".join(f"{k}{v}" for k, v in sorted(declares.items())) or "render"
    out = f"{os.path.basename(scene)}-{name}.png"
    write_palette(os.path.join(job.tmp, "palette.inc"))
    # One thread, no jitter: the pool already fills the cores, and the same scene must give the same pixels.
    command = ["povray", f"+I{job.path(scene)}", f"+O{out}", f"+W{w}", f"+H{h}", "+UA", "+A0.1", "+AM2", "+R3",
               "-J", "+WT1", "-D", "-V", "-GA", "File_Gamma=1.0", f"+L{job.dir}", f"+L{job.tmp}"]
    command += [f"Declare={k}={v}" for k, v in sorted(declares.items())]
    result = subprocess.run(command, capture_output=True, text=True, cwd=job.tmp)
    out = os.path.join(job.tmp, out)
    if result.returncode != 0 or not os.path.exists(out):
        raise RuntimeError(f"povray failed on {scene}:\n{result.stderr[-2000:]}")
    with Image.open(out) as raw:
        picture = outline(raw.convert("RGBA"), outline_pt * SCALE * supersample)
    return picture.resize(size_px, Image.LANCZOS)


def write_palette(path):
    """The palette as POV-Ray colour vectors (0..1), so that scenes take their colours from the one palette."""
    lines = ["// Written by the bake from Art/palette.py."]
    for name in sorted(n for n in dir(palette) if n.isupper()):
        r, g, b = getattr(palette, name)
        lines.append(f"#declare {name.title().replace('_', '')} = <{r / 255:.4f}, {g / 255:.4f}, {b / 255:.4f}>;")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def outline(picture, width_px):
    """The picture over its own silhouette grown by `width_px`, in ink."""
    import numpy as np
    from PIL import Image

    from bakery import pixels

    rgba = np.asarray(picture).astype(np.float32) / 255.0
    alpha = rgba[:, :, 3]
    ink = np.broadcast_to(np.array(palette.INK, np.float32) / 255.0, rgba[:, :, :3].shape)
    rgb, a = pixels.over(rgba[:, :, :3], alpha, ink, pixels.grow(alpha, width_px))
    out = np.dstack([rgb, a])
    return Image.fromarray((np.clip(out, 0, 1) * 255).round().astype(np.uint8), "RGBA")
