"""Subjects and their jobs: how a folder under Art/ declares the assets it draws."""

import glob
import importlib.util
import os
import sys
from dataclasses import dataclass, field

IGNORED = {"bakery", "catalogue", ".cache"}


@dataclass
class Audio:
    """A sound as float samples in -1..1 (a NumPy array, one column per channel) at a rate in Hz."""

    samples: object
    rate: int = 44100


@dataclass
class Job:
    """One run of a drawing function that provides some assets; its outputs are cached by digest."""

    key: str  # "<subject folder>:<function>", unique
    provides: list
    function: object
    folder: str  # the subject folder, absolute
    sources: list  # absolute paths whose contents the outputs depend on
    tools: list
    params: dict = field(default_factory=dict)
    digest: str = ""


class Subject:
    """The jobs of one subject folder. Sources default to the whole folder."""

    registry = []  # every job of every loaded subject

    def __init__(self, module_file):
        self.folder = os.path.dirname(os.path.abspath(module_file))

    def job(self, provides, sources=None, tools=(), params=None):
        """Declares the decorated function as the job that draws `provides` (asset names)."""

        def declare(function):
            rel = sources if sources is not None else ["."]
            paths = sorted({p for s in rel for p in (glob.glob(os.path.join(self.folder, s)) or
                                                     [os.path.join(self.folder, s)])})
            Subject.registry.append(Job(f"{self.folder}:{function.__name__}", list(provides), function,
                                        self.folder, paths, list(tools), dict(params or {})))
            return function

        return declare


def names(pattern, *ranges):
    """Asset names from a printf pattern over the ranges, first range outermost."""
    import itertools

    return [pattern % combo for combo in itertools.product(*ranges)]


def discover(art_dir):
    """Loads every Art/**/subject.py and returns the jobs they declare, keyed by the names they provide."""
    Subject.registry = []
    for path in sorted(glob.glob(os.path.join(art_dir, "**", "subject.py"), recursive=True)):
        rel = os.path.relpath(path, art_dir)
        if rel.split(os.sep)[0] in IGNORED:
            continue
        name = "art_subject_" + rel[: -len(".py")].replace(os.sep, "_")
        spec = importlib.util.spec_from_file_location(name, path)
        module = importlib.util.module_from_spec(spec)
        sys.modules[name] = module
        try:
            spec.loader.exec_module(module)
        except Exception as error:
            raise ValueError(f"{rel} could not be loaded: {type(error).__name__}: {error}") from error
    jobs = list(Subject.registry)
    providers = {}
    for job in jobs:
        folder, function = job.key.rsplit(":", 1)
        job.key = f"{os.path.relpath(folder, art_dir)}:{function}"
        for name in job.provides:
            if name in providers:
                raise ValueError(f"{name} is drawn by both {providers[name].key} and {job.key}")
            providers[name] = job
    return jobs, providers
