#!/usr/bin/env bash
# Whole-process cost of `trailcfg-tool generate-4g` for a "Close 4G" record
# against a plain C program doing the same safe replacement of CFG.BIN
# (temporary file, fsync, rename, folder fsync, read back): both run in turns
# by bench/interleave.c, which prints the medians and their ratio.
#
#   bench/process_bench.sh [RUNS]     (default 301)
#
# Builds what it needs in build-bench (the bench preset). The files go to
# $TRAILCFG_BENCH_DIR, else the temporary folder: point it at the medium that
# matters. Timings depend on the machine's load, which is printed with them.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${TRAILCFG_BENCH_BUILD:-$root/build-bench}
runs=${1:-301}

if [ ! -f "$build/CMakeCache.txt" ]; then
    (cd "$root" && cmake --preset bench >/dev/null)
fi
cmake --build "$build" --target trailcfg-tool plain_safe_replace interleave >/dev/null

work=$(mktemp -d "${TRAILCFG_BENCH_DIR:-${TMPDIR:-/tmp}}/trailcfg-process-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/tool" "$work/plain"
printf '{"bySendBy": 0}\n' >"$work/close4g.json"

echo "folder: $work"
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors"
"$build/bench/interleave" "$runs" \
    -- "$build/src/tool/trailcfg-tool" generate-4g "$work/tool" --from "$work/close4g.json" \
    -- "$build/bench/plain_safe_replace" "$work/plain"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
