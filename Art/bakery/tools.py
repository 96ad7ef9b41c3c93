"""The Debian tools a bake needs, installed when they are missing."""

import importlib.util
import os
import shutil
import subprocess
import sys

# tool -> (how to tell it is there, Debian package)
TOOLS = {
    "PIL": ("module", "python3-pil"),
    "numpy": ("module", "python3-numpy"),
    "scipy": ("module", "python3-scipy"),
    "fontTools": ("module", "python3-fonttools"),
    "lame": ("command", "lame"),
    "sox": ("command", "sox"),
    "povray": ("command", "povray"),
    "rsvg-convert": ("command", "librsvg2-bin"),
    "abc2midi": ("command", "abcmidi"),
    "fluidsynth": ("command", "fluidsynth"),
    "soundfont": ("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3", "musescore-general-soundfont-small"),
}
BASE = ["PIL", "numpy", "lame"]

# Debian's Python packages go to this folder, which only the system's interpreter (and environments made from it
# with its packages) has on its path: under any other Python, installing them changes nothing it can import.
DEBIAN_MODULES = "/usr/lib/python3/dist-packages"
SYSTEM_PYTHON = "/usr/bin/python3"


def present(tool):
    kind, _ = TOOLS[tool]
    if kind == "module":
        return importlib.util.find_spec(tool) is not None
    if kind == "command":
        return shutil.which(tool) is not None
    return os.path.exists(kind)


def ensure(tools):
    """Installs the packages of the missing tools with apt-get. Stops at once, naming the interpreter to use, when
    Python modules are missing from a Python that cannot see Debian's packages, and stops when an install did not
    bring what it should."""
    unknown = [t for t in tools if t not in TOOLS]
    if unknown:
        raise SystemExit(f"bake: unknown tool {', '.join(unknown)} (known: {', '.join(sorted(TOOLS))})")
    missing = sorted({t for t in tools if not present(t)})
    if not missing:
        return
    modules = [t for t in missing if TOOLS[t][0] == "module"]
    if modules and DEBIAN_MODULES not in sys.path:
        raise SystemExit(f"bake: {sys.executable} lacks {' '.join(modules)} and cannot load Debian's Python "
                         f"packages: run the bake under {SYSTEM_PYTHON} (Art/bake does)")
    packages = sorted({TOOLS[t][1] for t in missing})
    print(f"bake: installing {' '.join(packages)} for {' '.join(missing)}", flush=True)
    apt = ["apt-get", "install", "-y", "--no-install-recommends", *packages]
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    if subprocess.run(apt, env=env).returncode != 0:
        subprocess.run(["apt-get", "update"], env=env, check=False)
        if subprocess.run(apt, env=env).returncode != 0:
            raise SystemExit(f"bake: could not install {' '.join(packages)}")
    # What the install brought is looked for again here rather than in a new process, so that an install that
    # brought nothing stops the bake instead of starting it over.
    importlib.invalidate_caches()
    still = [t for t in missing if not present(t)]
    if still:
        raise SystemExit(f"bake: installing {' '.join(packages)} did not bring {' '.join(still)}")
