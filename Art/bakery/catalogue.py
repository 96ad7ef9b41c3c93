"""The catalogue of every asset the game opens, read from the tables under Art/catalogue/.

Each table module describes one sheet (SHEET, FOLDER, FRAMES) or a list of loose files (IMAGES, SOUNDS).
Sizes are in points; sheets and images are baked at two pixels a point. The tables import nothing but
this module, so the catalogue loads without any art tool.
"""

import importlib.util
import itertools
import os
import sys
from dataclasses import dataclass, field

SCALE = 2  # pixels a point


@dataclass(frozen=True)
class Frame:
    """One picture of a sheet: its name in the frame list, its untrimmed size in points, and how it is packed."""

    name: str
    size: tuple  # (w, h) in points
    trim: bool = True  # False keeps the full rectangle at exactly this size, for frames the game crops


@dataclass
class Sheet:
    """A packed texture with its frame list: NAME-hd.pvr.ccz and NAME-hd.plist in a search-path folder."""

    name: str
    folder: str
    frames: list
    table: str = ""  # the catalogue file that declares it

    def files(self):
        return [f"{self.folder}/{self.name}-hd.pvr.ccz", f"{self.folder}/{self.name}-hd.plist"]


@dataclass(frozen=True)
class Image:
    """A single picture outside the sheets (particle textures, stick pictures), size in points."""

    name: str
    folder: str
    size: tuple

    def files(self):
        return [f"{self.folder}/{self.name}"]


@dataclass(frozen=True)
class Sound:
    """An effect, or a piece of music (streamed when played, where an effect is preloaded)."""

    name: str
    folder: str
    music: bool = False

    def files(self):
        return [f"{self.folder}/{self.name}"]


@dataclass
class Catalogue:
    sheets: dict = field(default_factory=dict)  # sheet name -> Sheet
    images: dict = field(default_factory=dict)  # file name -> Image
    sounds: dict = field(default_factory=dict)  # file name -> Sound

    def frame_owner(self):
        """Maps each frame name to its sheet; a frame name is in exactly one sheet."""
        owner = {}
        for sheet in self.sheets.values():
            for frame in sheet.frames:
                owner[frame.name] = sheet
        return owner


def series(pattern, *ranges, size, trim=True):
    """Frames named by a printf pattern over every combination of the ranges, first range outermost."""
    return [Frame(pattern % combo, tuple(size), trim) for combo in itertools.product(*ranges)]


def frame(name, size, trim=True):
    return [Frame(name, tuple(size), trim)]


def states(stem, suffixes, size):
    """Button pictures: the stem, then one frame per state suffix ("" is the normal picture)."""
    return [Frame(f"{stem}{s}.png", tuple(size)) for s in suffixes]


def load(art_dir):
    """Reads every table under Art/catalogue/, checking that no name is declared twice."""
    catalogue = Catalogue()
    folder = os.path.join(art_dir, "catalogue")
    if folder not in sys.path:
        sys.path.insert(0, folder)  # so that tables can share helpers such as _shop
    seen_frames = {}
    for entry in sorted(os.listdir(folder)):
        if not entry.endswith(".py") or entry.startswith("_"):
            continue
        path = os.path.join(folder, entry)
        spec = importlib.util.spec_from_file_location(f"art_catalogue_{entry[:-3]}", path)
        module = importlib.util.module_from_spec(spec)
        table = os.path.relpath(path, art_dir)
        try:
            spec.loader.exec_module(module)
        except Exception as error:
            raise ValueError(f"{table} could not be loaded: {type(error).__name__}: {error}") from error
        sheets = list(getattr(module, "SHEETS", []))
        if hasattr(module, "SHEET"):
            sheets.append(Sheet(module.SHEET, module.FOLDER, list(module.FRAMES)))
        for sheet in sheets:
            sheet.table = table
            if sheet.name in catalogue.sheets:
                raise ValueError(f"{table}: sheet {sheet.name} is declared twice")
            for f in sheet.frames:
                if f.name in seen_frames:
                    raise ValueError(f"{table}: frame {f.name} is also in {seen_frames[f.name]}")
                seen_frames[f.name] = sheet.name
            catalogue.sheets[sheet.name] = sheet
        for image in getattr(module, "IMAGES", []):
            if image.name in catalogue.images:
                raise ValueError(f"{table}: image {image.name} is declared twice")
            catalogue.images[image.name] = image
        for sound in getattr(module, "SOUNDS", []):
            if sound.name in catalogue.sounds:
                raise ValueError(f"{table}: sound {sound.name} is declared twice")
            catalogue.sounds[sound.name] = sound
    return catalogue
