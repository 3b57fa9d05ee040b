#!/usr/bin/env bash
# Runs a Windows program with windows under Wine on a virtual screen: the
# X display in TRAILCFG_WINE_DISPLAY (default :93), a 1366 x 768 Xvfb that
# this script starts (with openbox, when installed) when it is not running
# and stops again afterwards. A Wine prefix of its own (trailcfg-wine-gui),
# so the headless test runs of scripts/wine-run.sh never share its desktop.
# Usage: scripts/wine-gui-run.sh program.exe [arguments...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
display="${TRAILCFG_WINE_DISPLAY:-:93}"
number="${display#:}"
export WINEPREFIX="${TRAILCFG_WINE_GUI_PREFIX:-${XDG_DATA_HOME:-$HOME/.local/share}/trailcfg-wine-gui}"

running() {
    [ -S "/tmp/.X11-unix/X$number" ] && [ -f "/tmp/.X$number-lock" ] &&
        kill -0 "$(tr -d ' ' < "/tmp/.X$number-lock")" 2>/dev/null
}

mkdir -p "$(dirname "$WINEPREFIX")"
exec 9>"$WINEPREFIX.display.lock"
flock 9
started=""
manager=""
if ! running; then
    command -v Xvfb >/dev/null || { echo "wine-gui-run: Xvfb is missing (apt-get install xvfb)" >&2; exit 1; }
    rm -f "/tmp/.X$number-lock" "/tmp/.X11-unix/X$number"
    Xvfb "$display" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 < /dev/null &
    started=$!
    for _ in $(seq 50); do
        running && break
        sleep 0.1
    done
    running || { echo "wine-gui-run: Xvfb did not start on $display" >&2; exit 1; }
    # A window manager, where there is one: without it Wine waits for every
    # window to be activated (about two seconds a window).
    if command -v openbox >/dev/null; then
        DISPLAY="$display" openbox >/dev/null 2>&1 < /dev/null &
        manager=$!
        sleep 0.5
    fi
fi
stop() {
    # Wine's desktop process goes with the screen it was started on.
    if [ -n "$started" ]; then
        wineserver -k 2>/dev/null || true
        [ -z "$manager" ] || kill "$manager" 2>/dev/null || true
        kill "$started" 2>/dev/null || true
        wait "$started" 2>/dev/null || true
    fi
}
trap stop EXIT
export DISPLAY="$display"
status=0
"$here/wine-run.sh" "$@" || status=$?
exit "$status"
