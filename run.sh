#!/usr/bin/env bash
# Installs what the build needs, builds trailcfg and starts it.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
trailcfg_install_deps
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target trailcfg trailcfg-tool
# Without a display trailcfg says so in one line and exits non-zero.
exec ./build/trailcfg "$@"
