# Debian packages the project builds, plays and checks with, and a helper that installs the missing ones.
# Sourced by play.sh and test.sh.

BUILD_PACKAGES=(cmake ninja-build g++ pkg-config libbox2d-dev libjansson-dev libsdl2-dev libsdl2-mixer-dev
                libfreetype-dev zlib1g-dev libspng-dev libpugixml-dev libfmt-dev libgtest-dev)
# The checks add the format and lint tools, the GL drivers that draw off screen without a display, the validator
# of the installed desktop entry, and what the bake's own tests use: its Python modules, and the MP3 decoder and
# SciPy that measure every baked sound (without them those tests are skipped, not failed).
CHECK_PACKAGES=(clang-format clang-tidy libegl-mesa0 libgl1-mesa-dri desktop-file-utils python3 python3-numpy
                python3-pil python3-fonttools python3-scipy lame)

# ensure_packages NAME...: installs those of NAME that are not installed, saying which.
ensure_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Not root and no sudo: install ${missing[*]} by hand." >&2; return 1; }
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Parallel jobs: the whole machine under CI, a share of it on a developer's.
if [ -z "${JOBS:-}" ]; then
    if [ "${CI:-}" = true ]; then JOBS=$(nproc); else JOBS=4; fi
fi
