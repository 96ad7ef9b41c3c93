"""The game's music: each piece of scores.py rendered from its score by its own job."""

from bakery import Audio, Subject

subject = Subject(__file__)

SHARED = ["scores.py", "render.py", "../sfx/levels.py", "../sfx/synth.py"]
TOOLS = ["abc2midi", "fluidsynth", "soundfont", "numpy", "scipy"]


def _declare(name, score):
    def piece(job):
        from music import render, scores

        return {f"{name}.mp3": Audio(render.render(job, name, scores.PIECES[name]), scores.RATE)}

    # The job is named after its piece and kept at the subject's top level, where the bake's workers find it.
    piece.__name__ = piece.__qualname__ = name
    globals()[name] = piece
    subject.job(provides=[f"{name}.mp3"], sources=[score, *SHARED], tools=TOOLS)(piece)


def _scores():
    # scores.py needs nothing but Python, so --check can read it.
    import importlib.util
    import os

    spec = importlib.util.spec_from_file_location("art_music_scores", os.path.join(subject.folder, "scores.py"))
    table = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(table)
    return {name: piece.score for name, piece in table.PIECES.items()}


for _name, _score in _scores().items():
    _declare(_name, _score)
