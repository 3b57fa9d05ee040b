#!/usr/bin/env python3
"""Decodes files another build generated with trailcfg-tool and checks them.

For every NAME.expected.json in FOLDER, `trailcfg-tool show --json FOLDER/NAME`
must hold each value of the expected JSON (nested objects compared key by
key). Used by CI to decode, with the Linux build, the CFG.BIN and menu.dat
that the Windows renderer tests generated under Wine through trailcfg's pages.

Usage: scripts/check-generated.py TRAILCFG_TOOL FOLDER
"""
import json
import pathlib
import subprocess
import sys


def differences(expected, actual, where=""):
    if isinstance(expected, dict):
        if not isinstance(actual, dict):
            return [f"{where or '/'}: expected an object, found {actual!r}"]
        found = []
        for key, value in expected.items():
            if key not in actual:
                found.append(f"{where}/{key}: missing")
            else:
                found += differences(value, actual[key], f"{where}/{key}")
        return found
    return [] if expected == actual else [f"{where}: expected {expected!r}, found {actual!r}"]


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 3
    tool, folder = sys.argv[1], pathlib.Path(sys.argv[2])
    expectations = sorted(folder.glob("*.expected.json"))
    if not expectations:
        print(f"check-generated: nothing to check in {folder}", file=sys.stderr)
        return 1
    failed = False
    for expectation in expectations:
        target = folder / expectation.name[: -len(".expected.json")]
        shown = subprocess.run([tool, "show", "--json", "--with-passwords", str(target)], capture_output=True, text=True)
        if shown.returncode != 0:
            print(f"{target}: trailcfg-tool show failed: {shown.stderr.strip()}")
            failed = True
            continue
        problems = differences(json.loads(expectation.read_text(encoding="utf-8")), json.loads(shown.stdout))
        for problem in problems:
            print(f"{target}: {problem}")
        failed |= bool(problems)
        if not problems:
            print(f"{target}: decodes to the values entered")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
