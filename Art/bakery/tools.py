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


def present(tool):
    kind, _ = TOOLS[tool]
    if kind == "module":
        return importlib.util.find_spec(tool) is not None
    if kind == "command":
        return shutil.which(tool) is not None
    return os.path.exists(kind)


def ensure(tools):
    """Installs the packages of the missing tools with apt-get; restarts the bake if Python modules came."""
    unknown = [t for t in tools if t not in TOOLS]
    if unknown:
        raise SystemExit(f"bake: unknown tool {', '.join(unknown)} (known: {', '.join(sorted(TOOLS))})")
    missing = sorted({t for t in tools if not present(t)})
    if not missing:
        return
    packages = sorted({TOOLS[t][1] for t in missing})
    print(f"bake: installing {' '.join(packages)} for {' '.join(missing)}", flush=True)
    apt = ["apt-get", "install", "-y", "--no-install-recommends", *packages]
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    if subprocess.run(apt, env=env).returncode != 0:
        subprocess.run(["apt-get", "update"], env=env, check=False)
        if subprocess.run(apt, env=env).returncode != 0:
            raise SystemExit(f"bake: could not install {' '.join(packages)}")
    if any(TOOLS[t][0] == "module" for t in missing):
        os.execv(sys.executable, [sys.executable, *sys.argv])
