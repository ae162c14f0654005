#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tryngo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up time and memory of Tryngo beside a minimal Qt Widgets window, both
# measured from outside under one Xvfb server.
#
# Start-up time: from launching the program until its top-level window is
# mapped and holds painted pixels (an unpainted window under Xvfb -br is all
# black). Memory: VmRSS one second after that moment.
#
# Usage: bench/startup/measure-startup.sh [build-dir] [runs]
# Needs Xvfb, xwininfo (x11-utils), libX11 and python3.
set -euo pipefail

build=${1:-build}
runs=${2:-9}
tryngo="$build/bin/Tryngo"
reference="$build/bin/tryngo_reference_window"
for program in "$tryngo" "$reference"; do
    [ -x "$program" ] || { echo "missing $program: build the Tryngo and tryngo_reference_window targets" >&2; exit 1; }
done

# Xvfb picks a free display itself and writes its number into a file.
scratch=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -br -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$scratch"' EXIT
for _ in $(seq 200); do [ -s "$scratch/display" ] && break; sleep 0.05; done
display=:$(head -n 1 "$scratch/display")

# The settings file beside the executable must not decide the outcome.
export LC_ALL=C.UTF-8 LANG=C.UTF-8 QT_QPA_PLATFORM=xcb DISPLAY="$display"

python3 - "$runs" "$tryngo" 'Tryngo!' "$reference" 'Reference window' <<'PY'
import ctypes, statistics, subprocess, sys, time

runs = int(sys.argv[1])
programs = [(sys.argv[2], sys.argv[3]), (sys.argv[4], sys.argv[5])]

def window_id(title):
    out = subprocess.run(["xwininfo", "-name", title], capture_output=True, text=True).stdout
    if "IsViewable" not in out:
        return None
    for line in out.splitlines():
        if "Window id:" in line:
            return line.split()[3]
    return None

xlib = ctypes.cdll.LoadLibrary("libX11.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XGetImage.restype = ctypes.c_void_p
xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                           ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
xlib.XGetPixel.restype = ctypes.c_ulong
xlib.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
xlib.XDestroyImage.argtypes = [ctypes.c_void_p]
# A window that goes away between two looks must not end the measurement.
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
xlib.XSetErrorHandler(ERROR_HANDLER)
display = xlib.XOpenDisplay(None)
Z_PIXMAP, ALL_PLANES = 2, 0xFFFFFFFF

def painted(wid):
    # A few points across the client area; any lit pixel means painted.
    image = xlib.XGetImage(display, int(wid, 16), 0, 0, 600, 500, ALL_PLANES, Z_PIXMAP)
    if not image:
        return False
    try:
        return any(xlib.XGetPixel(image, x, y) for x in (100, 300, 500) for y in (100, 250, 450))
    finally:
        xlib.XDestroyImage(image)

def rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0

def measure(path, title):
    start = time.monotonic()
    proc = subprocess.Popen([path], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wid = None
        while time.monotonic() - start < 30:
            wid = wid or window_id(title)
            if wid and painted(wid):
                elapsed = time.monotonic() - start
                time.sleep(1.0)
                return elapsed, rss_kib(proc.pid)
            time.sleep(0.002)
        raise SystemExit(f"{title}: no painted window within 30 s")
    finally:
        proc.terminate()
        proc.wait()

results = {title: ([], []) for _, title in programs}
for run in range(runs):
    # Alternate the order so neither program always finds the caches warm.
    order = programs if run % 2 == 0 else programs[::-1]
    for path, title in order:
        seconds, rss = measure(path, title)
        results[title][0].append(seconds)
        results[title][1].append(rss)

print(f"{'program':<18} {'start-up median':>16} {'min':>8} {'max':>8} {'VmRSS median':>14}")
medians = {}
for _, title in programs:
    times, rss = results[title]
    medians[title] = (statistics.median(times), statistics.median(rss))
    print(f"{title:<18} {statistics.median(times) * 1000:13.1f} ms {min(times) * 1000:5.1f} ms"
          f" {max(times) * 1000:5.1f} ms {statistics.median(rss) / 1024:11.1f} MB")
(t_time, t_rss), (r_time, r_rss) = medians[programs[0][1]], medians[programs[1][1]]
ratio = t_time / r_time
extra = (t_rss - r_rss) / 1024
# The goals: at most 1.1 times the bare window's start-up, at most 5 MB more memory.
print(f"start-up ratio {ratio:.2f} (goal <= 1.1), extra memory {extra:.1f} MB (goal <= 5)")
sys.exit(0 if ratio <= 1.1 and extra <= 5 else 1)
PY
