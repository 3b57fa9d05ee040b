#!/usr/bin/env bash
# Installs what the build needs, builds everything and runs every test.
# TRAILCFG_WERROR=ON (as CI sets it) makes every warning an error.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
trailcfg_install_deps
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRAILCFG_WERROR="${TRAILCFG_WERROR:-OFF}"
cmake --build build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)"
