"""The bake: turns the sources under Art/ into the game's Assets/.

A subject folder (Art/battle/monsters/jellypo/, Art/music/, ...) holds a `subject.py` that declares jobs:

    from bakery import Subject
    subject = Subject(__file__)

    @subject.job(provides=series_names("mons_jellypo_level1_move_%d_%d.png", range(8), range(4)),
                 tools=["povray"])
    def move(job):
        ...                                   # render into job.tmp, read job.size(name), job.path("x.pov")
        return {name: picture, ...}           # Pillow RGBA pictures at two pixels a point

A job returns, for every name it provides: a Pillow picture (a sheet frame or a loose image), a `Audio`
(a sound), or bytes (a whole file, for names with a folder such as "fonts/Arcadepix.ttf"). Every name the
catalogue holds must be drawn by some job.

Subject modules import only the standard library and this package at their top: the heavy tools are
imported inside the job functions, so that `Art/bake --check` runs without them.
"""

from bakery.subjects import Audio, Subject, names  # noqa: F401

# Bumped when the meaning of a job's output changes, so that every cached job runs again.
JOB_FORMAT = 1
