"""Writing one target into Assets/ from its jobs' cached outputs."""

import os
import shutil
import tempfile

from bakery import formats, run


def write_if_changed(path, data):
    """Writes the bytes unless the file already holds them; says whether it wrote."""
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return False
    os.makedirs(os.path.dirname(path), exist_ok=True)
    part = path + ".part"
    with open(part, "wb") as f:
        f.write(data)
    os.replace(part, path)
    return True


def _picture(target, art_dir, name):
    import numpy as np
    from PIL import Image

    with Image.open(run.load_output(art_dir, target.jobs[name], name)) as picture:
        return np.asarray(picture.convert("RGBA")).copy()


def target(t, art_dir, assets_dir):
    """Assembles a target and returns the files it rewrote."""
    outputs = {}
    if t.kind == "sheet":
        from bakery import sheet

        pictures = [(f.name, _picture(t, art_dir, f.name), f.trim) for f in t.entry.frames]
        for f, (_, rgba, _) in zip(t.entry.frames, pictures):
            want = (f.size[1] * 2, f.size[0] * 2)
            if not f.trim and rgba.shape[:2] != want:  # the game crops these by their catalogued size
                raise ValueError(f"{f.name} ({t.jobs[f.name].key}) must be {want[1]}x{want[0]} pixels, "
                                 f"not {rgba.shape[1]}x{rgba.shape[0]}")
        rgba, width, height, frames = sheet.build(pictures)
        texture, frame_list = t.files
        outputs[texture] = formats.pvr_ccz(rgba, width, height)
        outputs[frame_list] = formats.plist(frames, os.path.basename(texture), (width, height))
    elif t.kind == "image":
        from PIL import Image

        from bakery import sheet

        rgba = sheet.bleed(_picture(t, art_dir, t.name), 4)
        outputs[t.files[0]] = formats.png(Image.fromarray(rgba, "RGBA"))
    elif t.kind == "sound":
        source = run.load_output(art_dir, t.jobs[t.name], t.name)
        from bakery import sound

        with tempfile.TemporaryDirectory(prefix="bake-") as tmp:
            wav = os.path.join(tmp, "sound.wav")
            shutil.copyfile(source, wav)
            outputs[t.files[0]] = sound.mp3(wav, t.entry.music)
    else:
        for name in t.files:
            with open(run.load_output(art_dir, t.jobs[name], name), "rb") as f:
                outputs[name] = f.read()
    return [rel for rel, data in outputs.items() if write_if_changed(os.path.join(assets_dir, rel), data)]
