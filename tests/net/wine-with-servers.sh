#!/bin/sh
# Runs a test program under Wine (scripts/wine-run.sh) with the local mail
# and FTP servers at its call (local_servers.py broker): the servers run on
# the Linux side, Debian's python3 has no Windows build.
here="$(cd "$(dirname "$0")" && pwd)"
# Debian's python3, which has python3-aiosmtpd and python3-pyftpdlib.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
exec "$python" "$here/local_servers.py" broker -- "$here/../../scripts/wine-run.sh" "$@"
