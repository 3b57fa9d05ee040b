#!/usr/bin/env bash
# Installs what the build needs, builds everything and runs every test.
# TRAILCFG_WERROR=ON (as CI sets it) makes every warning an error.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
trailcfg_install_deps
cmake --preset dev -DTRAILCFG_WERROR="${TRAILCFG_WERROR:-OFF}"
cmake --build --preset dev
ctest --preset dev -j"$(nproc)"
