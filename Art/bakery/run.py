"""Running the bake: jobs in parallel with their outputs cached by digest, then every stale target written.

Job outputs live in Art/.cache/jobs/DIGEST/, one file per asset (PNG, WAV or the file's bytes); a job whose
folder is complete is not run again. Targets are then assembled in parallel, and a file is rewritten only
when its bytes change.
"""

import multiprocessing
import os
import shutil
import sys
import tempfile
import traceback

from bakery import digest

_JOBS = []  # set before the pool forks, so that workers reach the job functions by index


class JobContext:
    """What a job function gets: its folder, a scratch folder, its parameters and the catalogue's sizes."""

    def __init__(self, job, tmp, sizes):
        self.dir = job.folder
        self.tmp = tmp
        self.params = job.params
        self.provides = job.provides
        self._sizes = sizes

    def path(self, rel):
        return os.path.join(self.dir, rel)

    def size(self, name):
        """The catalogue's untrimmed size of an asset, in points."""
        return self._sizes[name]

    def pixels(self, name):
        """The same size in pixels, at two pixels a point."""
        w, h = self._sizes[name]
        return (int(round(w * 2)), int(round(h * 2)))


def cache_dir(art_dir, job):
    return os.path.join(art_dir, ".cache", "jobs", job.digest)


def output_name(name):
    return name.replace("/", "__")


def cached(art_dir, job):
    folder = cache_dir(art_dir, job)
    return os.path.exists(os.path.join(folder, ".done"))


def _run_job(args):
    index, art_dir, sizes = args
    job = _JOBS[index]
    folder = cache_dir(art_dir, job)
    try:
        with tempfile.TemporaryDirectory(prefix="bake-") as tmp:
            result = job.function(JobContext(job, tmp, sizes))
            lacking = [n for n in job.provides if n not in result]
            extra = [n for n in result if n not in job.provides]
            if lacking or extra:
                raise ValueError(f"returned {extra or 'no'} names it does not provide, lacks {lacking or 'none'}")
            staging = folder + ".part"
            shutil.rmtree(staging, ignore_errors=True)
            os.makedirs(staging)
            for name, value in result.items():
                _store(os.path.join(staging, output_name(name)), value)
            open(os.path.join(staging, ".done"), "w").close()
            shutil.rmtree(folder, ignore_errors=True)
            os.replace(staging, folder)
        return index, None
    except Exception:  # the whole trace goes to the person baking, with the job's name
        return index, traceback.format_exc()


def _store(path, value):
    from bakery.subjects import Audio

    if isinstance(value, (bytes, bytearray)):
        with open(path, "wb") as f:
            f.write(value)
    elif isinstance(value, Audio):
        from bakery import sound

        sound.write_wav(path, value)
    elif isinstance(value, str):  # a file the job wrote: a WAV for a sound, a PNG for a picture
        shutil.copyfile(value, path)
    else:
        value.save(path, "PNG")


def prune_cache(plan):
    """Forgets the outputs of jobs that no longer exist or whose sources have moved on."""
    root = os.path.join(plan.art_dir, ".cache", "jobs")
    if not os.path.isdir(root):
        return
    keep = {job.digest for job in plan.jobs}
    for entry in os.listdir(root):
        if entry not in keep:
            shutil.rmtree(os.path.join(root, entry), ignore_errors=True)


def load_output(art_dir, job, name):
    return os.path.join(cache_dir(art_dir, job), output_name(name))


def run_jobs(plan, jobs, processes):
    """Runs the jobs whose outputs are not cached yet; stops at the first failure, naming its source."""
    todo = [j for j in jobs if not cached(plan.art_dir, j)]
    if not todo:
        return 0
    global _JOBS
    _JOBS = todo
    sizes = {}
    for sheet in plan.catalogue.sheets.values():
        sizes.update({f.name: f.size for f in sheet.frames})
    sizes.update({i.name: i.size for i in plan.catalogue.images.values()})
    ctx = multiprocessing.get_context("fork")
    # Big jobs first, so that the pool does not end on one long render.
    order = sorted(range(len(todo)), key=lambda i: -len(todo[i].provides))
    with ctx.Pool(processes) as pool:
        for index, failure in pool.imap_unordered(_run_job, [(i, plan.art_dir, sizes) for i in order]):
            if failure:
                pool.terminate()
                job = todo[index]
                sys.stderr.write(f"bake: {job.key} failed (sources in {os.path.relpath(job.folder, plan.art_dir)}/)"
                                 f"\n{failure}")
                raise SystemExit(1)
    return len(todo)


def _assemble(args):
    target, art_dir, assets_dir = args
    try:
        from bakery import assemble

        written = assemble.target(target, art_dir, assets_dir)
        hashes = {f: digest.of_file(os.path.join(assets_dir, f)) for f in target.files}
        return target.name, written, hashes, None
    except Exception:
        return target.name, [], {}, traceback.format_exc()


def assemble_targets(plan, targets, assets_dir, processes):
    """Writes the targets; returns {name: (written files, {file: digest})}."""
    results = {}
    ctx = multiprocessing.get_context("fork")
    order = sorted(targets, key=lambda t: -len(t.jobs))
    with ctx.Pool(processes) as pool:
        for name, written, hashes, failure in pool.imap_unordered(
                _assemble, [(t, plan.art_dir, assets_dir) for t in order]):
            if failure:
                pool.terminate()
                sys.stderr.write(f"bake: {name} could not be assembled\n{failure}")
                raise SystemExit(1)
            results[name] = (written, hashes)
    return results
