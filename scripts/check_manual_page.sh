#!/usr/bin/env bash
# Checks manual pages (troff files, gzipped or not) as man-db reads them:
# lexgrog must find a NAME line that whatis can use, and formatting them
# must give no warning from groff or man.
set -euo pipefail
status=0
for page in "$@"; do
    if ! whatis_line=$(lexgrog "$page"); then
        echo "$page: lexgrog finds no usable NAME section"; status=1; continue
    fi
    case "$whatis_line" in
        *": parse failed"*) echo "$whatis_line"; status=1; continue ;;
    esac
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=all -E UTF-8 -l "$page" 2>&1 >/dev/null || true)
    if [ -n "$warnings" ]; then
        echo "$page: formatting warnings:"; echo "$warnings"; status=1
    fi
done
exit $status
