#!/usr/bin/env bash
# Installs a build as a player would and checks what the desktop finds: the program with its assets beside it, a
# valid menu entry whose command is the installed program, and the icons at every size. Once into a prefix with
# a space in it, and once staged under DESTDIR for /usr, as a package is built. Usage: check-install.sh BUILD_DIR
set -euo pipefail
build=$1
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "install check: $*" >&2
    exit 1
}
command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (Debian's desktop-file-utils)"

# check ROOT PREFIX: the files under ROOT of an install whose prefix is PREFIX.
check() {
    local root=$1 prefix=$2
    local entry="$root$prefix/share/applications/aurelvane.desktop"
    [ -x "$root$prefix/bin/aurelvane" ] || fail "no program in $prefix/bin"
    [ -d "$root$prefix/share/aurelvane/Assets/images" ] || fail "no assets beside the program"
    [ -f "$entry" ] || fail "no desktop entry in $prefix/share/applications"
    desktop-file-validate "$entry" || fail "the desktop entry is not valid"
    grep -qx 'Name=Aurelvane: Sigil of Dawn' "$entry" || fail "the entry's name"
    grep -qx 'Comment=.\+' "$entry" || fail "the entry's comment"
    grep -qx 'Categories=Game;ActionGame;' "$entry" || fail "the entry's categories"
    grep -qx 'Icon=aurelvane' "$entry" || fail "the entry's icon"
    grep -qxF "Exec=\"$prefix/bin/aurelvane\"" "$entry" ||
        fail "the entry's command is not the installed program: $(grep '^Exec=' "$entry")"
    for size in 256 128 64 48 32 16; do
        cmp -s "$source_dir/Assets/icons/aurelvane_$size.png" \
            "$root$prefix/share/icons/hicolor/${size}x$size/apps/aurelvane.png" || fail "the $size-pixel icon"
    done
}

home="$scratch/my games"
cmake --install "$build" --prefix "$home" >/dev/null
check "" "$home"
"$home/bin/aurelvane" --help >/dev/null || fail "the installed program does not start"

DESTDIR="$scratch/stage" cmake --install "$build" --prefix /usr >/dev/null
check "$scratch/stage" /usr
echo "install check: the program, its assets, the desktop entry and the icons are in place"
