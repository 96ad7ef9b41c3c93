"""What to bake: the targets (sheets, images, sounds, files), the job behind each asset, and their digests.

A target's digest covers the bake's own code, the target's catalogue entry and the digests of the jobs that
draw its assets, so a change anywhere under Art/ reaches exactly the targets it affects.
"""

import os
from dataclasses import dataclass, field

from bakery import JOB_FORMAT, catalogue, digest, subjects

SHARED_SOURCES = ["palette.py", *(f"bakery/{m}.py" for m in ("pixels", "povray", "sheet", "formats", "sound"))]


@dataclass
class Target:
    """One thing the bake writes: a sheet (two files), a loose image, a sound, or a subject's whole file."""

    name: str
    kind: str  # "sheet", "image", "sound", "file"
    files: list  # paths under Assets/
    entry: object  # the catalogue's Sheet, Image or Sound, or None for a file
    jobs: dict = field(default_factory=dict)  # asset name -> Job
    digest: str = ""


@dataclass
class Plan:
    art_dir: str
    catalogue: object
    targets: dict  # name -> Target
    jobs: list  # every job some target needs


def code_digest(art_dir):
    return digest.of_paths([os.path.join(art_dir, "bakery"), os.path.join(art_dir, "bake")], art_dir)


def make(art_dir):
    """Reads the catalogue and the subjects and works out every target, its jobs and its digest."""
    cat = catalogue.load(art_dir)
    subject_jobs, providers = subjects.discover(art_dir)
    # What every job's pictures may rest on: the palette and the bake's drawing helpers.
    shared = digest.of_paths([os.path.join(art_dir, p) for p in SHARED_SOURCES], art_dir)
    code = code_digest(art_dir)

    for job in subject_jobs:
        job.digest = digest.of_values(JOB_FORMAT, job.key, sorted(job.provides), job.params, shared,
                                      digest.of_paths(job.sources, art_dir))

    targets, jobs = {}, list(subject_jobs)
    catalogued = set()

    def drawn(names, target):
        """The job behind each name; a name that no subject draws stops the plan."""
        lacking = [n for n in names if n not in providers]
        if lacking:
            raise ValueError(f"{target}: no subject draws " + ", ".join(lacking))
        return {n: providers[n] for n in names}

    for sheet in cat.sheets.values():
        names = [f.name for f in sheet.frames]
        catalogued.update(names)
        t = Target(sheet.name, "sheet", sheet.files(), sheet)
        t.jobs = drawn(names, sheet.name)
        targets[t.name] = t
    for entries, kind in ((cat.images, "image"), (cat.sounds, "sound")):
        for entry in entries.values():
            catalogued.add(entry.name)
            t = Target(entry.name, kind, entry.files(), entry)
            t.jobs = drawn([entry.name], entry.name)
            targets[t.name] = t
    for name, job in providers.items():
        if name in catalogued:
            continue
        if "/" not in name:
            raise ValueError(f"{job.key} draws {name}, which the catalogue does not name")
        # A job's whole files make one target, so that a font's page is never left behind by its .fnt.
        t = targets.setdefault(job.key, Target(job.key, "file", [], None))
        t.files.append(name)
        t.jobs[name] = job

    for t in targets.values():
        entry = repr(t.entry) if t.entry is not None else ""
        t.digest = digest.of_values(code, t.kind, t.files, entry, sorted((n, j.digest) for n, j in t.jobs.items()))
    needed = {j.key for t in targets.values() for j in t.jobs.values()}
    return Plan(art_dir, cat, targets, [j for j in jobs if j.key in needed])


def select(plan, names):
    """The targets the command line names: a target name, one of its files' names, or a file path."""
    if not names:
        return list(plan.targets.values())
    by_name = {}
    for t in plan.targets.values():
        by_name[t.name] = t
        for f in t.files:
            by_name[f] = by_name[os.path.basename(f)] = t
    unknown = [n for n in names if n not in by_name]
    if unknown:
        raise KeyError("no such target: " + ", ".join(unknown))
    chosen = {by_name[n].name: by_name[n] for n in names}
    return list(chosen.values())
