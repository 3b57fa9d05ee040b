#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy on the C++ sources.
#   scripts/tidy.sh              the sources changed against main (a changed
#                                header brings the .cpp files of its folder)
#   scripts/tidy.sh --base REF   the sources changed against REF
#   scripts/tidy.sh --all        every source of the build
#   scripts/tidy.sh FILE...      these files
# It reads the compile commands of an existing build folder (build/, or
# TIDY_BUILD_DIR): configure and build first so generated headers exist.
# Sources that folder does not compile (say src/frontends/win32 in a Linux build)
# are skipped and named. Exits non-zero on any finding.
# A mingw-w64 build folder checks the Windows sources, for example:
#   TIDY_BUILD_DIR=build-windows scripts/tidy.sh --all
set -euo pipefail
cd "$(dirname "$0")/.."
build="${TIDY_BUILD_DIR:-build}"
jobs="${TIDY_JOBS:-2}"
db="$build/compile_commands.json"
if [ ! -f "$db" ]; then
    echo "tidy: no $db; configure and build first (cmake -S . -B $build)" >&2
    exit 2
fi
command -v clang-tidy >/dev/null || { echo "tidy: clang-tidy is not installed" >&2; exit 2; }

# A mingw-w64 cross build: clang parses its commands for the Windows target,
# with that compiler's own C++ library headers (clang does not find them
# next to Debian's mingw gcc) and without its gcc-only warning options.
extra=()
compiler="$(sed -n 's/^set(CMAKE_CXX_COMPILER "\(.*\)")$/\1/p' "$build"/CMakeFiles/*/CMakeCXXCompiler.cmake 2>/dev/null | head -n 1)"
if [[ "$compiler" == *mingw32* ]]; then
    extra+=("--extra-arg=--target=$("$compiler" -dumpmachine)" "--extra-arg=-Wno-unknown-warning-option")
    while read -r dir; do
        extra+=("--extra-arg=-isystem$dir")
    done < <("$compiler" -xc++ -E -v - < /dev/null 2>&1 | sed -n '/^#include <\.\.\.>/,/^End of/p' | sed -n 's|^ *\(/.*/c++.*\)$|\1|p')
fi

candidates=()
if [ "${1:-}" = "--all" ]; then
    mapfile -t candidates < <(git ls-files 'src/*.cpp' 'tests/*.cpp' 'bench/*.cpp' 'fuzz/*.cpp')
elif [ $# -gt 0 ] && [ "$1" != "--base" ]; then
    candidates=("$@")
else
    if [ "${1:-}" = "--base" ]; then
        base="$(git rev-parse --verify -q "${2:?--base needs a commit}" || true)"
        [ -n "$base" ] || { echo "tidy: no commit ${2}; nothing to compare with"; exit 0; }
    else
        base="$(git merge-base HEAD main 2>/dev/null || echo HEAD)"
    fi
    mapfile -t changed < <( { git diff --name-only --diff-filter=d "$base"; git ls-files --others --exclude-standard; } |
                            grep -E '^(src|tests|bench|fuzz)/.*\.(cpp|h)$' | sort -u)
    for f in "${changed[@]}"; do
        case "$f" in
            *.cpp) candidates+=("$f") ;;
            *.h) mapfile -t -O "${#candidates[@]}" candidates < <(git ls-files "$(dirname "$f")/*.cpp") ;;
        esac
    done
fi

files=()
skipped=()
for f in $(printf '%s\n' "${candidates[@]}" | sort -u); do
    [ -f "$f" ] || continue
    if grep -qF "\"file\": \"$PWD/$f\"" "$db" || grep -qF "\"file\": \"$f\"" "$db"; then
        files+=("$f")
    else
        skipped+=("$f")
    fi
done
[ ${#skipped[@]} -eq 0 ] || echo "tidy: not compiled in $build, skipped: ${skipped[*]}"
if [ ${#files[@]} -eq 0 ]; then
    echo "tidy: nothing to check"
    exit 0
fi
echo "tidy: checking ${#files[@]} files with $jobs jobs"
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
status=0
printf '%s\n' "${files[@]}" | xargs -P "$jobs" -n 1 clang-tidy -p "$build" --quiet "${extra[@]}" > "$log" 2>&1 || status=1
grep -vE '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter|^Error while processing' "$log" || true
if [ $status -ne 0 ]; then
    echo "tidy: findings above"
    exit 1
fi
echo "tidy: clean"
