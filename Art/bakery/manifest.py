"""Assets/manifest.json: for each target, the digest of its sources and of each file it wrote.

`Art/bake --check` compares it with the sources and with the files, which needs nothing but Python.
"""

import json
import os

from bakery import digest

NAME = "manifest.json"


def read(assets_dir):
    path = os.path.join(assets_dir, NAME)
    if not os.path.exists(path):
        return {}
    with open(path) as f:
        return json.load(f).get("targets", {})


def write(assets_dir, targets):
    data = {"format": 1, "targets": {k: targets[k] for k in sorted(targets)}}
    text = json.dumps(data, indent=1, sort_keys=True) + "\n"
    from bakery.assemble import write_if_changed

    write_if_changed(os.path.join(assets_dir, NAME), text.encode())


def asset_files(assets_dir):
    found = set()
    for root, dirs, files in os.walk(assets_dir):
        dirs.sort()
        for f in files:
            rel = os.path.relpath(os.path.join(root, f), assets_dir)
            if rel != NAME:
                found.add(rel)
    return found


def in_step(entry, target, assets_dir):
    """Whether a target's files are what its current sources make, judged by digest alone."""
    if not entry or entry.get("digest") != target.digest or sorted(entry.get("files", {})) != sorted(target.files):
        return False
    for rel, want in entry["files"].items():
        path = os.path.join(assets_dir, rel)
        if not os.path.exists(path) or digest.of_file(path) != want:
            return False
    return True


def check(plan, assets_dir):
    """The differences between Assets/ and its sources, as lines for a person; empty when in step."""
    recorded = read(assets_dir)
    problems = []
    for t in plan.targets.values():
        entry = recorded.get(t.name)
        if entry is None:
            problems.append(f"{t.name}: never baked")
        elif entry.get("digest") != t.digest:
            problems.append(f"{t.name}: its sources changed since the bake")
        else:
            for rel in t.files:
                path = os.path.join(assets_dir, rel)
                if not os.path.exists(path):
                    problems.append(f"{rel}: missing")
                elif digest.of_file(path) != entry["files"].get(rel):
                    problems.append(f"{rel}: changed since the bake")
    expected = {f for t in plan.targets.values() for f in t.files}
    problems += [f"{rel}: not made by the bake" for rel in sorted(asset_files(assets_dir) - expected)]
    return problems
