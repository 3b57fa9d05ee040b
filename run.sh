#!/usr/bin/env bash
# Installs what the build needs, builds trailcfg and starts it.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
trailcfg_install_deps
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target trailcfg trailcfg-tool
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "trailcfg needs a graphical display (DISPLAY is not set); run it from a desktop session or under xvfb-run." >&2
    exit 1
fi
exec ./build/trailcfg "$@"
