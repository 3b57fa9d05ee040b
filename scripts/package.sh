#!/usr/bin/env bash
# Builds the Debian package build-package/trailcfg_<version>_<arch>.deb
# (installing what the build needs first) and prints its path.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
trailcfg_install_deps dpkg-dev gzip
cmake --preset package
cmake --build --preset package
(cd build-package && rm -f trailcfg_*.deb && cpack -G DEB > cpack.log) || { cat build-package/cpack.log; exit 1; }
ls "$PWD"/build-package/trailcfg_*.deb
