#!/usr/bin/env bash
# Peak memory and start-up time of the Main window against a bare Qt dialog
# with one button, both started side by side (interleaved) under Xvfb in
# English. Start-up is the wall time from starting the process until its
# window has been painted and it has quit. Prints the medians, the fastest
# runs (on a busy machine start-up times scatter widely; the fastest run of
# each is the steadier comparison), the CPU time each used and the ratios
# Main / bare with the load average. Not a test.
#
# Usage: bench/startup_ratio.sh [build-dir] [rounds]
#   The build dir needs the startup_probe target:
#   cmake --preset bench && cmake --build build-bench --target startup_probe
set -euo pipefail

build=${1:-build-bench}
rounds=${2:-15}
probe="$build/bench/startup_probe"
[ -x "$probe" ] || { echo "no $probe: build the startup_probe target first" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is needed (apt-get install xvfb)" >&2; exit 1; }

export LC_ALL=C LANG=C QT_QPA_PLATFORM=xcb
exec xvfb-run -a -s "-screen 0 1366x768x24" python3 - "$probe" "$rounds" <<'PY'
import os, statistics, subprocess, sys, time

probe, rounds = sys.argv[1], int(sys.argv[2])

def run(mode):
    start = time.perf_counter()
    child = subprocess.Popen([probe, mode], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = status
    if status != 0:
        sys.exit(f"startup_probe {mode} failed ({status})")
    # seconds, KiB, CPU seconds (steadier than the wall time on a busy machine)
    return time.perf_counter() - start, usage.ru_maxrss, usage.ru_utime + usage.ru_stime

run("bare"), run("main")  # warm the file cache
runs = {"bare": [], "main": []}
for _ in range(rounds):
    for mode in runs:
        runs[mode].append(run(mode))

median = {m: [statistics.median(run[i] for run in r) for i in range(3)] for m, r in runs.items()}
fastest = {m: min(s for s, _, _ in r) for m, r in runs.items()}
for m in runs:
    print(f"{m:5} start-up median {median[m][0] * 1000:.0f} ms, fastest {fastest[m] * 1000:.0f} ms, "
          f"CPU {median[m][2] * 1000:.0f} ms; peak memory {median[m][1] / 1024:.1f} MiB ({rounds} runs)")
print(f"ratio main/bare: peak memory {median['main'][1] / median['bare'][1]:.3f}x, "
      f"start-up {median['main'][0] / median['bare'][0]:.3f}x (median), "
      f"{fastest['main'] / fastest['bare']:.3f}x (fastest), CPU {median['main'][2] / median['bare'][2]:.3f}x; "
      f"load average {os.getloadavg()[0]:.2f}")
PY
