#!/usr/bin/env bash
# CI: builds the Debian package, checks it with lintian, installs it with
# apt-get, checks what it installed, starts the installed trailcfg until its
# Main window exists, then removes the package again.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
trailcfg_install_deps lintian desktop-file-utils appstream xvfb xauth xdotool

deb=$(scripts/package.sh | tail -n 1)
echo "== package $deb"
# Errors and warnings fail; the remaining informational tags are listed.
lintian --fail-on error,warning "$deb"

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "$deb"
trap 'DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y -qq trailcfg >/dev/null' EXIT

/usr/bin/trailcfg-tool --version
desktop-file-validate /usr/share/applications/io.github.trailcfg.trailcfg.desktop
appstreamcli validate --no-net /usr/share/metainfo/io.github.trailcfg.trailcfg.metainfo.xml
scripts/check_manual_page.sh "$(man -w trailcfg)" "$(man -w trailcfg-tool)"

# The menu entry's command, started as the menu would start it, must show
# the Main window ("Setup" in English, "设置" in Chinese).
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/io.github.trailcfg.trailcfg.desktop)
xvfb-run -a bash -c '
    '"$exec_line"' & pid=$!
    for _ in $(seq 1 100); do
        if xdotool search --name "^(Setup|设置)$" >/dev/null 2>&1; then
            echo "Main window is up"; kill $pid; wait $pid 2>/dev/null; exit 0
        fi
        sleep 0.2
    done
    kill $pid 2>/dev/null; echo "trailcfg showed no Main window"; exit 1'

DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y -qq trailcfg >/dev/null
trap - EXIT
if [ -e /usr/bin/trailcfg ] || [ -e /usr/share/applications/io.github.trailcfg.trailcfg.desktop ]; then
    echo "the package left files behind"; exit 1
fi
echo "package checks passed"
