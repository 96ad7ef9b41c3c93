"""The command line of Art/bake."""

import argparse
import os
import sys
import time

from bakery import manifest, plan as planning

USAGE = """Art/bake [NAME ...]            bake what changed (only the named targets, when named)
       Art/bake --check               say whether Assets/ is in step with the sources under Art/
       Art/bake --contact SHEET OUT.png   draw a sheet's frames side by side, named, to look at"""

SHOWN = 20  # differences listed by --check; the rest are counted


def main(argv, art_dir=None, assets_dir=None):
    """Runs the bake's command line over Art/ and Assets/ (or the given folders); returns the exit code."""
    parser = argparse.ArgumentParser(prog="Art/bake", usage=USAGE)
    parser.add_argument("names", nargs="*")
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--contact", nargs=2, metavar=("SHEET", "OUT"))
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="processes to use (all cores)")
    args = parser.parse_args(argv)

    art_dir = art_dir or os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    assets_dir = assets_dir or os.path.join(os.path.dirname(art_dir), "Assets")
    try:
        plan = planning.make(art_dir)
    except (ValueError, FileNotFoundError) as error:
        sys.stderr.write(f"bake: {error}\n")
        return 1

    if args.check:
        problems = manifest.check(plan, assets_dir)
        for line in problems[:SHOWN]:
            print(f"bake: {line}")
        if len(problems) > SHOWN:
            print(f"bake: ... and {len(problems) - SHOWN} more")
        if problems:
            print("bake: Assets/ is out of step with Art/: run Art/bake")
            return 1
        print(f"bake: Assets/ is in step with Art/ ({len(plan.targets)} targets)")
        return 0

    if args.contact:
        from bakery import tools

        tools.ensure(tools.BASE)
        from bakery import contact

        return contact.main(plan, assets_dir, *args.contact)

    try:
        chosen = planning.select(plan, args.names)
    except KeyError as error:
        sys.stderr.write(f"bake: {error.args[0]}\n")
        return 2
    return bake(plan, chosen, assets_dir, args.jobs, full=not args.names)


def bake(plan, chosen, assets_dir, processes, full):
    from bakery import run, tools

    started = time.time()
    recorded = manifest.read(assets_dir)
    stale = [t for t in chosen if not manifest.in_step(recorded.get(t.name), t, assets_dir)]
    jobs = {j.key: j for t in stale for j in t.jobs.values()}
    needed = set(tools.BASE) | {tool for j in jobs.values() for tool in j.tools}
    tools.ensure(sorted(needed))

    ran = run.run_jobs(plan, list(jobs.values()), processes)
    results = run.assemble_targets(plan, stale, assets_dir, processes)
    written = sorted(f for files, _ in results.values() for f in files)
    for name, (_, hashes) in results.items():
        recorded[name] = {"digest": plan.targets[name].digest, "files": hashes}
    if full:
        expected = {f for t in plan.targets.values() for f in t.files}
        for rel in sorted(manifest.asset_files(assets_dir) - expected):
            os.remove(os.path.join(assets_dir, rel))
            print(f"bake: removed {rel}, which no target makes")
        recorded = {k: v for k, v in recorded.items() if k in plan.targets}
        run.prune_cache(plan)
    manifest.write(assets_dir, recorded)
    for rel in written:
        print(f"bake: wrote {rel}")
    print(f"bake: {len(chosen)} targets, {len(stale)} rebuilt, {ran} jobs run, {len(written)} files written "
          f"in {time.time() - started:.1f} s")
    return 0
