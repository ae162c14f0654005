#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tryngo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up with a 20 MB Tryngo.ini beside the program against start-up with none: the time
# until the first window is on the screen (with the huge file, the box that says it is not
# read) and VmRSS then. A file over 1 MiB is not read, so both should be alike.
#
# Usage: bench/startup/measure-large-settings.sh [build-dir] [runs]
# Needs Xvfb, xdotool and python3. An existing Tryngo.ini beside the program is put back.
set -euo pipefail

build=${1:-build}
runs=${2:-9}
tryngo="$build/bin/Tryngo"
[ -x "$tryngo" ] || { echo "missing $tryngo: build the Tryngo target" >&2; exit 1; }
ini="$build/bin/Tryngo.ini"

scratch=$(mktemp -d)
# Xvfb picks a free display itself and writes its number into a file.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
xvfb_pid=$!
[ -e "$ini" ] && mv "$ini" "$scratch/kept.ini"
restore() {
    kill "$xvfb_pid" 2>/dev/null || true
    rm -f "$ini"
    [ -e "$scratch/kept.ini" ] && mv "$scratch/kept.ini" "$ini"
    rm -rf "$scratch"
}
trap restore EXIT
for _ in $(seq 200); do [ -s "$scratch/display" ] && break; sleep 0.05; done
display=:$(head -n 1 "$scratch/display")

# No user copy of the settings may decide the outcome.
export LC_ALL=C.UTF-8 LANG=C.UTF-8 QT_QPA_PLATFORM=xcb DISPLAY="$display" \
    XDG_CONFIG_HOME="$scratch/config"

measure() {
    python3 - "$runs" "$tryngo" <<'PY'
import statistics, subprocess, sys, time

runs, program = int(sys.argv[1]), sys.argv[2]
times, rss = [], []
for _ in range(runs):
    start = time.monotonic()
    proc = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while not subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Tryngo!"],
                                 capture_output=True, text=True).stdout.strip():
            if time.monotonic() - start > 60:
                raise SystemExit("no window within 60 s")
            time.sleep(0.005)
        times.append(time.monotonic() - start)
        with open(f"/proc/{proc.pid}/status") as status:
            rss += [int(line.split()[1]) for line in status if line.startswith("VmRSS:")]
    finally:
        proc.terminate()
        proc.wait()
print(f"first window {statistics.median(times) * 1000:7.1f} ms median"
      f" ({min(times) * 1000:.1f} to {max(times) * 1000:.1f}),"
      f" VmRSS {statistics.median(rss) / 1024:.1f} MB")
PY
}

printf 'no settings file:      '
measure
python3 -c "import sys; open(sys.argv[1], 'wb').write(b'[Options]\nLanguage=2\n' + b'\n' * 20000000)" "$ini"
printf '20 MB of blank lines:  '
measure
