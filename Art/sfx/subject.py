"""The game's effects, synthesised in layers: one job for each of the catalogue's effect folders.

Each recipe module holds SOUNDS, a table of sound name -> (kind of sound, recipe). A recipe draws the
sound at no particular level; here it is brought to its kind's loudness, kept under the peak limit,
measured against its kind's limits (a sound that breaks one stops the bake, by name) and handed on.
"""

import importlib.util
import os

from bakery import Audio, Subject

subject = Subject(__file__)

# Loudness each kind is brought to, in dB of full scale (the loudest 100 ms); the limits are in levels.py.
# A busy battle sums a dozen shots, hits and attacks a second over the music, and the mixer adds them without
# a limiter: at these levels that sum stays under full scale.
TARGET_DB = {"frequent": -20.0, "effect": -15.0, "event": -14.0, "effect loop": -20.0}
# The peak each kind may reach before encoding (decoding overshoots a little): sounds that pile up in a battle
# keep more headroom than the rare events.
CEILING_DB = {"frequent": -8.0, "effect": -4.0, "event": -1.5, "effect loop": -6.0}

# catalogue folder -> the recipe module that draws its sounds
GROUPS = {"interface": "interface", "gameplay": "gameplay", "gunshot": "guns", "magic": "magic",
          "monster": "monsters"}


def _catalogued():
    path = os.path.join(os.path.dirname(subject.folder), "catalogue", "sounds.py")
    spec = importlib.util.spec_from_file_location("art_sfx_sound_names", path)
    table = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(table)
    return table.EFFECTS


def level(samples, kind):
    """The samples at their kind's loudness, or lower where the peak would pass the ceiling."""
    from sfx import levels, synth

    if kind != "effect loop":  # a loop keeps its length and its ends, which meet
        samples = synth.finish(samples, 0.5)
    gain_db = TARGET_DB[kind] - levels.burst_loudness(samples, synth.RATE)
    gain_db = min(gain_db, CEILING_DB[kind] - levels.peak_db(samples))
    return samples * 10 ** (gain_db / 20)


def _declare(folder, module):
    def effects(job):
        import importlib

        from sfx import levels, synth

        out = {}
        for name, (kind, recipe) in importlib.import_module(f"sfx.{module}").SOUNDS.items():
            samples = level(recipe(name), kind)
            levels.require(f"{name}.mp3", kind, samples, synth.RATE)
            out[f"{name}.mp3"] = Audio(samples, synth.RATE)
        return out

    # The job is named after its module and kept at the subject's top level, where the bake's workers find it.
    effects.__name__ = effects.__qualname__ = module
    globals()[module] = effects
    provides = [f"{n}.mp3" for n in _catalogued()[f"sounds/sfx/{folder}"]]
    return subject.job(provides=provides, sources=["*.py", "../catalogue/sounds.py"], tools=["numpy", "scipy"])(effects)


for _folder, _module in GROUPS.items():
    _declare(_folder, _module)
