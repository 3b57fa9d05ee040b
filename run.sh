#!/usr/bin/env bash
# Installs what the build needs, builds trailcfg and starts it.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
trailcfg_install_deps
cmake --preset dev
cmake --build --preset dev --target trailcfg trailcfg-tool
# Without a display trailcfg says so in one line and exits non-zero.
exec ./build/trailcfg "$@"
