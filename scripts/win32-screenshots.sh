#!/usr/bin/env bash
# Runs trailcfg.exe under Wine on a virtual screen (Xvfb with openbox) and
# saves a screenshot of the Main window and of every page in English and in
# Chinese, going through the program with the keyboard as a user would.
# Usage: scripts/win32-screenshots.sh [trailcfg.exe] [output folder]
#   defaults: build-windows/trailcfg.exe, build-windows/screenshots
#   TRAILCFG_DPI=144 draws at 150 % scaling (the Wine prefix's screen DPI).
#   TRAILCFG_SCREEN=1280x720 sets the screen size (default 1366x768),
#   TRAILCFG_TASKBAR=40 keeps that many pixels at the bottom free, as a
#   taskbar does (the window manager's margin: the work area ends above it),
#   TRAILCFG_SHOT_SCREEN=1 saves the whole screen, not only the window.
# Needs: wine, xvfb, openbox, xdotool, imagemagick.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
exe="$(realpath "${1:-$root/build-windows/trailcfg.exe}")"
out="$(mkdir -p "${2:-$root/build-windows/screenshots}" && realpath "${2:-$root/build-windows/screenshots}")"
dpi="${TRAILCFG_DPI:-96}"
screen="${TRAILCFG_SCREEN:-1366x768}"
taskbar="${TRAILCFG_TASKBAR:-0}"
suffix=""
[ "$dpi" = 96 ] || suffix="_${dpi}dpi"
[ "$screen" = 1366x768 ] || suffix="${suffix}_$screen"
[ "$taskbar" = 0 ] || suffix="${suffix}_taskbar"
for tool in wine Xvfb openbox xdotool import; do
    command -v "$tool" >/dev/null || { echo "win32-screenshots: $tool is missing" >&2; exit 1; }
done
[ -f "$exe" ] || { echo "win32-screenshots: no $exe (cmake --preset windows && cmake --build build-windows)" >&2; exit 1; }

export WINEPREFIX="${TRAILCFG_WINE_GUI_PREFIX:-${XDG_DATA_HOME:-$HOME/.local/share}/trailcfg-wine-gui}"
export WINEDEBUG=-all LC_ALL=C.UTF-8
display=":${TRAILCFG_SHOT_DISPLAY:-94}"
work="$(mktemp -d)"
pids=()
cleanup() {
    if [ "$dpi" != 96 ]; then  # the prefix is shared with the renderer tests
        wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1 || true
    fi
    wineserver -k 2>/dev/null || true
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 "${screen}x24" -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
cat > "$work/openbox.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>0</top><bottom>$taskbar</bottom><left>0</left><right>0</right></margins>
</openbox_config>
EOF
openbox --config-file "$work/openbox.xml" >/dev/null 2>&1 &
pids+=($!)
# The prefix exists after its first run; then the screen DPI is set in it.
"$root/scripts/wine-run.sh" cmd /c exit >/dev/null 2>&1 || true
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
wineserver -w

# Waits for the window with this exact title and makes it active.
wait_for() {
    local id=""
    for _ in $(seq 100); do
        id="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)"
        [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] || { echo "win32-screenshots: no window \"$1\"" >&2; exit 1; }
    xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
    sleep 0.7
    echo "$id"
}
shot() {
    local id
    id="$(wait_for "$1")"
    if [ "${TRAILCFG_SHOT_SCREEN:-0}" = 1 ]; then
        import -window root "$out/trailcfg_$2$suffix.png"
    else
        import -frame -window "$id" "$out/trailcfg_$2$suffix.png"
    fi
    echo "$out/trailcfg_$2$suffix.png"
}
keys() { xdotool key --delay 120 "$@"; sleep 0.5; }

(cd "$work" && wine "$exe" >/dev/null 2>&1) &
pids+=($!)

# Tab order of the Main window: language list, model list, Camera Setup,
# 4G Setup, Save settings, Open settings, Include passwords, Set up several
# cameras; Camera Setup is the default button. The first control of every
# window has the focus when it opens; on a 4G page, Shift+Tab reaches the
# page's last button ("Next Page").
tour() {  # main title, camera title, parameter title, send title, language, several cameras title
    shot "$1" "main_$5"
    keys Return
    shot "$2" "camera_$5"
    keys alt+F4
    wait_for "$1" >/dev/null
    keys Tab Tab Tab Return
    shot "$3" "param_$5"
    keys shift+Tab  # the focus on Next Page: a page taller than the screen scrolls to it
    shot "$3" "param_next_$5"
    keys Return
    shot "$4" "send_$5"
    keys alt+F4
    wait_for "$1" >/dev/null
    keys Tab Tab Tab Tab Tab Tab Tab Return
    shot "$6" "fleet_$5"
    keys alt+F4
    wait_for "$1" >/dev/null
}
tour "Setup" "Camera Setup" "4G Parameter Settings" "4G Send Settings" en "Set up several cameras"
keys Up  # the language list: "中文"
tour "设置" "相机设置" "4G参数设置" "4G发送设置" zh "设置多台相机"
keys Down  # back to English for the next run
keys alt+F4
