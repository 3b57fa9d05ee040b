#!/usr/bin/env bash
# Per card, the time from a memory card appearing (its mount has returned) to
# "fleet --watch" saying the camera is ready, against generate-all writing the
# same profile onto the same kind of mounted card. FAT images through
# fusefat, as a card reader would show them; median of N cards each.
#   bench/fleet_card_bench.sh [TOOL]     (root, fusefat, mkfs.fat)
#   N=7 INTERVAL_MS=1000 bench/fleet_card_bench.sh build/src/tool/trailcfg-tool
# The watch looks at the volumes once per interval, so its time is the two
# writes and read-backs plus up to one interval (half of one on average).
set -euo pipefail
tool="$(realpath "${1:-build/src/tool/trailcfg-tool}")"
n="${N:-7}"
interval="${INTERVAL_MS:-1000}"
work="$(mktemp -d)"
watcher=""
cleanup() {
    [ -n "$watcher" ] && kill "$watcher" 2>/dev/null || true
    for m in "$work"/m*; do mountpoint -q "$m" 2>/dev/null && fusermount -u "$m" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
now() { date +%s%N; }
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
mountcard() { mkdir -p "$2"; fusefat -o rw+ "$1" "$2" >/dev/null 2>&1; }

cat > "$work/shared.json" <<'JSON'
{"version": 1, "sendSettings": {"bySendBy": 4, "sSmtpSet": {"sz3GSmtpApN": "cmnet"},
 "sFenCloudSet": {"szAppKey": "user@example.com", "szAppSecret": "secret", "szSimCardNum": "100"}},
 "cameraMenu": {}}
JSON
echo "name,serial,sim" > "$work/cameras.csv"
for i in $(seq 1 "$n"); do
    printf 'Camera %d,C%03d,13800000%03d\n' "$i" "$i" "$i" >> "$work/cameras.csv"
    truncate -s 32M "$work/card$i.img"
    mkfs.fat -F 16 -n "CARD$i" "$work/card$i.img" >/dev/null
done

# generate-all: the process from start to exit, onto a mounted card.
: > "$work/direct.txt"
for i in $(seq 1 "$n"); do
    mountcard "$work/card$i.img" "$work/m$i"
    t0=$(now)
    "$tool" generate-all "$work/m$i" --from "$work/shared.json" >/dev/null
    t1=$(now)
    echo $(( (t1 - t0) / 1000 )) >> "$work/direct.txt"
    fusermount -u "$work/m$i"
    rm -f "$work/card$i.img" && truncate -s 32M "$work/card$i.img" && mkfs.fat -F 16 -n "CARD$i" "$work/card$i.img" >/dev/null
done

# fleet --watch: from the mount's return to the "is ready" line.
"$tool" fleet --from "$work/shared.json" --cameras "$work/cameras.csv" --watch --interval-ms "$interval" \
    | while IFS= read -r line; do echo "$(now) $line"; done > "$work/watch.txt" &
watcher=$!
sleep 1.5
: > "$work/fleet.txt"
for i in $(seq 1 "$n"); do
    t0=$(now)
    mountcard "$work/card$i.img" "$work/m$i"
    for _ in $(seq 1 600); do
        [ "$(grep -c 'is ready' "$work/watch.txt")" -ge "$i" ] && break
        sleep 0.01
    done
    t1=$(grep 'is ready' "$work/watch.txt" | sed -n "${i}p" | cut -d' ' -f1)
    echo $(( (t1 - t0) / 1000 )) >> "$work/fleet.txt"
    fusermount -u "$work/m$i"
done
wait "$watcher" || true
watcher=""

direct=$(median < "$work/direct.txt")
fleet=$(median < "$work/fleet.txt")
echo "cards: $n, polling interval: ${interval} ms"
echo "generate-all onto a mounted card, median: ${direct} us"
echo "fleet --watch, card appearing to ready, median: ${fleet} us"
awk -v f="$fleet" -v d="$direct" -v i="$interval" 'BEGIN {
    printf "ratio: %.2f; less half an interval on average: %.2f\n", f / d, (f - i * 500) / d }'
