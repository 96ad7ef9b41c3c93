#!/usr/bin/env bash
# Every check of the project, in the order a failure is cheapest to find: format, both builds with warnings as
# errors, the tests of both (the second under the address, leak and undefined-behaviour sanitizers), lint, the
# assets' agreement with their sources. The playtests (the playtest driver playing real days) are ctest tests, so
# both test steps run them. Stops at the first failing step.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

ensure_packages "${BUILD_PACKAGES[@]}" "${CHECK_PACKAGES[@]}"

step() { printf '\n==== %s\n' "$*"; }

# The project's own C++ files.
cxx_files() { git ls-files -- '*.cpp' '*.h' 2>/dev/null || find Engine Classes App Desktop Tests -name '*.cpp' -o -name '*.h'; }

step "Format"
cxx_files | xargs -r clang-format --dry-run --Werror
echo "formatted"

for preset in release sanitize; do
    step "Build ($preset)"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$JOBS"
done

# Runs one preset's tests, keeping ctest's output to count them at the end.
run_tests() {
    ctest --preset "$1" -j "$JOBS" 2>&1 | tee "build/ctest-$1.log"
}

step "Tests (release)"
run_tests release

step "Tests (sanitize)"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    run_tests sanitize

step "Lint"
# The sources of the game, the layer and the host, against the release build's compile commands. The compiler's
# own warnings are the build's business (-Werror above); here only the checks of .clang-tidy speak.
git ls-files -- 'Engine/*.cpp' 'Classes/*.cpp' 'App/*.cpp' 'Desktop/*.cpp' |
    xargs -r -P "$JOBS" -n 8 clang-tidy -p build/release --quiet --extra-arg=-w 2>&1 |
    { grep -v -E '^[0-9]+ warnings? generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter' || true; } |
    tee build/clang-tidy.log
if grep -q -E 'error:|warning:' build/clang-tidy.log; then
    echo "clang-tidy found problems (above)" >&2
    exit 1
fi
echo "lint clean"

if [ -x Art/bake ]; then
    step "Assets against their sources"
    Art/bake --check
fi

step "All checks passed"
passed=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' build/ctest-release.log build/ctest-sanitize.log |
    awk '{ total += $1 } END { print total + 0 }')
echo "tests: $passed passed, 0 failed"
