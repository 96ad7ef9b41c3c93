"""Jobs that stand in for every asset no subject draws yet: a hatched frame of the right size with its name
lettered small, a plain particle, or a short quiet tone. Their drawing lives in Art/standins/."""

from bakery.plan import standin_job


def _art_dir():
    import os

    return os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def frames(sheet, lacking):
    sizes = {f.name: f.size for f in sheet.frames}
    from standins import pictures

    return standin_job(f"standins:{sheet.name}", lacking, pictures.frames,
                       {"sizes": [(n, sizes[n]) for n in lacking]}, _art_dir())


def image(entry):
    from standins import pictures

    return standin_job(f"standins:{entry.name}", [entry.name], pictures.frames,
                       {"sizes": [(entry.name, entry.size)]}, _art_dir())


def sound(entry):
    from standins import tones

    return standin_job(f"standins:{entry.name}", [entry.name], tones.tone, {"music": entry.music}, _art_dir())
