#!/usr/bin/env bash
# Runs a Windows test program under Wine (scripts/wine-gui-run.sh) with a FAT
# card image mounted on the Linux side: the mount in TRAILCFG_TEST_CARD_MOUNT
# (fusefat), a read-only loop device of the same image in
# TRAILCFG_TEST_CARD_DEVICE (Wine reads the label, serial and file system from
# it). Where fusefat, /dev/fuse or a loop device is missing they stay unset and
# the test that needs them skips.
# Usage: tests/win32/wine-with-card.sh program.exe [arguments...]
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
loop=""
cleanup() {
    fusermount -u "$work/card" 2>/dev/null || umount "$work/card" 2>/dev/null
    [ -n "$loop" ] && losetup -d "$loop" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

if command -v fusefat >/dev/null && command -v mkfs.fat >/dev/null && [ -e /dev/fuse ]; then
    truncate -s 32M "$work/card.img"
    mkdir "$work/card"
    if mkfs.fat -F 16 -n WINECARD "$work/card.img" >/dev/null &&
        fusefat -o rw+ "$work/card.img" "$work/card" 2>/dev/null &&
        loop="$(losetup -f --show -r "$work/card.img" 2>/dev/null)"; then
        export TRAILCFG_TEST_CARD_MOUNT="$work/card" TRAILCFG_TEST_CARD_DEVICE="$loop"
    fi
fi
"$here/../../scripts/wine-gui-run.sh" "$@"
