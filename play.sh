#!/usr/bin/env bash
# Builds the game (release) and plays it. Flags go to the game: ./play.sh --size 1280x720 --fullscreen
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

ensure_packages "${BUILD_PACKAGES[@]}"
cmake --preset release >/dev/null
cmake --build --preset release -j "$JOBS" --target aurelvane
exec build/release/bin/aurelvane "$@"
