#!/usr/bin/env bash
# Checks that trailcfg-tool.exe under Wine and the Linux trailcfg-tool write
# byte-identical CFG.BIN and menu.dat files for the same JSON and --time,
# and print the same diagnostic lines and output (paths and the C runtime's
# buffer size aside).
# Usage: scripts/compare-windows-output.sh LINUX_TOOL WINDOWS_TOOL_EXE
set -euo pipefail
linux_tool="$(realpath "$1")"
windows_tool="$(realpath "$2")"
wine_run="$(realpath "$(dirname "$0")/wine-run.sh")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export TZ=UTC LC_ALL=C

cat > "$work/email.json" <<'JSON'
{
  "bySendBy": 2, "bySendImgSize": 1, "byRemoteInterval": 5,
  "byOperatorCountry": 3, "byOperator": 2, "byDailySendTime": 7,
  "sSmtpSet": {"iPort": 465, "sz3GSmtpApN": "orangeinternet", "sz3GSmtpAccount": "user",
               "sz3GSmtpPassword": "pw", "szServer": "smtp.example.com", "szAddr": "cam@example.com",
               "szUserName": "cam", "szPassword": "secret!"},
  "sMmsSet": {"szUrl": "http://mms.example.com", "szPort": "8080"},
  "szRecp": ["+4412345", "", "a@b.co", "x@y.org"],
  "szRemotePhoneNum": "+44770090012345", "szRemoteEmail": "remote@example.com",
  "sLongitude": {"byDir": 1, "byDeg": 123, "byMin": 45, "bySec": 6},
  "sLatitude": {"byDir": 1, "byDeg": 33, "byMin": 7, "bySec": 59}
}
JSON
cat > "$work/menu.json" <<'JSON'
{"CapMode": 2, "ImgSize": 0, "VideoLength": 30, "Interval": 75, "Language": 1, "ClockCtrl": 0,
 "timeZoneIndex": 20, "Timer1Switch": 1, "Timer1StartHour": 6, "Timer1EndHour": 18,
 "SerialSwitch": 1, "SerialChar": [1, 10, 35, 0], "TimeLapseSwitch": 0, "TimeLapseMin": 30}
JSON

# Runs one command line with both tools in their own folder, the card
# folder named alike; keeps stdout, stderr and the exit code of each.
both() {
    local name="$1"
    shift
    for side in linux windows; do
        mkdir -p "$work/$side/card"
        (
            cd "$work/$side"
            set +e
            if [ "$side" = linux ]; then
                "$linux_tool" "$@" >"$name.out" 2>"$name.err"
            else
                "$wine_run" "$windows_tool" "$@" >"$name.out" 2>"$name.err"
            fi
            echo "$?" >"$name.code"
        )
    done
    # Windows writes its paths with backslashes; "_bufsiz" is the C runtime's
    # stdio buffer size (BUFSIZ: 8192 in glibc, 512 in msvcrt).
    sed -i 's#card\\#card/#g' "$work/windows/$name.out" "$work/windows/$name.err"
    sed -i '/^_bufsiz = [0-9]*$/d' "$work/linux/$name.out" "$work/windows/$name.out"
}

both gen4g generate-4g card --from ../email.json --time 2026-03-04T05:06:07
both genmenu generate-menu card --from ../menu.json --time 2026-03-04T05:06:07 --model 2
both dumpcfg dump-cfg card
both dumpmenu dump-menu card
both showcfg show card/CFG.BIN --lang zh --with-passwords
both showmenu show card/menu.dat --json
both operators operators --lang zh
both reject generate-4g card --from ../menu.json --lang zh

failed=0
for file in card/CFG.BIN card/menu.dat; do
    if cmp "$work/linux/$file" "$work/windows/$file"; then
        echo "same: $file ($(stat -c %s "$work/linux/$file") bytes)"
    else
        failed=1
    fi
done
for name in gen4g genmenu dumpcfg dumpmenu showcfg showmenu operators reject; do
    for part in code out err; do
        if ! cmp -s "$work/linux/$name.$part" "$work/windows/$name.$part"; then
            echo "differs: $name.$part"
            diff <(cat -v "$work/linux/$name.$part") <(cat -v "$work/windows/$name.$part") | head -20 || true
            failed=1
        fi
    done
done
[ "$failed" -eq 0 ] && echo "Linux and Windows builds agree: both files and every output line"
exit "$failed"
