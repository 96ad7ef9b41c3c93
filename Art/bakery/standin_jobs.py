"""Jobs that stand in for every asset no subject draws yet: a hatched frame of the right size with its name
lettered small, or a short quiet tone. Their drawing lives in Art/standins/; they need only Pillow and NumPy."""

import os

from bakery.subjects import Job


def _job(key, provides, function, params, art_dir):
    folder = os.path.join(art_dir, "standins")
    return Job(f"standins:{key}", provides, function, folder, [folder], [], params)


def frames(sheet, lacking, art_dir):
    from standins import pictures

    sizes = {f.name: f.size for f in sheet.frames}
    return _job(sheet.name, lacking, pictures.frames, {"sizes": [(n, sizes[n]) for n in lacking]}, art_dir)


def image(entry, art_dir):
    from standins import pictures

    return _job(entry.name, [entry.name], pictures.frames, {"sizes": [(entry.name, entry.size)]}, art_dir)


def sound(entry, art_dir):
    from standins import tones

    return _job(entry.name, [entry.name], tones.tone, {"music": entry.music}, art_dir)
