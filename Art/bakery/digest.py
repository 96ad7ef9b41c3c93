"""Content digests of files, folders and values, the keys of the cache and the manifest."""

import hashlib
import os

SKIP_DIRS = {"__pycache__", ".cache"}


def of_bytes(data):
    return hashlib.sha256(data).hexdigest()


def of_file(path):
    h = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            h.update(block)
    return h.hexdigest()


def tree_files(path):
    """Every file under a path (or the path itself), in a stable order, caches left out."""
    if os.path.isfile(path):
        return [path]
    found = []
    for root, dirs, files in os.walk(path):
        dirs[:] = sorted(d for d in dirs if d not in SKIP_DIRS)
        found += [os.path.join(root, f) for f in sorted(files) if not f.endswith(".pyc")]
    return found


def of_paths(paths, relative_to):
    """One digest over the names and contents of every file under the given paths."""
    h = hashlib.sha256()
    for path in paths:
        if not os.path.exists(path):
            raise FileNotFoundError(f"{os.path.relpath(path, relative_to)}: no such source")
        for f in tree_files(path):
            h.update(os.path.relpath(f, relative_to).encode() + b"\0" + of_file(f).encode() + b"\n")
    return h.hexdigest()


def of_values(*values):
    return of_bytes(repr(values).encode())
