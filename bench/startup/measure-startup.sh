#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tryngo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up time and memory of Tryngo beside a minimal Qt Widgets window, both
# measured from outside under one Xvfb server, in interleaved pairs, on the
# desktops a start meets:
#   no-bus        no session bus at all
#   bus           a session bus without a portal
#   real-portal   a fresh session bus on which D-Bus must start the real
#                 xdg-desktop-portal (GTK backend, dark GNOME setting)
#   late-portal   a stand-in portal that answers after 2 s
#   kept-game     a kept game waiting beside the program (no bus)
#   records       10,000 games in the records (no bus)
#
# Start-up time: from launching the program until its top-level window is
# mapped and holds painted pixels (an unpainted window under Xvfb -br is all
# black). Memory: VmRSS one second after that moment.
#
# Usage: bench/startup/measure-startup.sh [build-dir] [runs] [case...]
# Needs Xvfb, xwininfo (x11-utils), libX11, dbus, python3 and, for the portal
# cases, /usr/bin/python3 with python3-gi, xdg-desktop-portal(-gtk), gsettings
# and dconf.
set -euo pipefail

build=${1:-build}
runs=${2:-9}
shift 2 || shift $#
build=$(cd "$build" && pwd)
tryngo="$build/bin/Tryngo"
reference="$build/bin/tryngo_reference_window"
files="$build/bin/tryngo_startup_files"
for program in "$tryngo" "$reference" "$files"; do
    [ -x "$program" ] || { echo "missing $program: build Tryngo, tryngo_reference_window and tryngo_startup_files" >&2; exit 1; }
done
here=$(cd "$(dirname "$0")" && pwd)

# Xvfb picks a free display itself and writes its number into a file.
scratch=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -br -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$scratch"' EXIT
for _ in $(seq 200); do [ -s "$scratch/display" ] && break; sleep 0.05; done
display=:$(head -n 1 "$scratch/display")

export LC_ALL=C.UTF-8 LANG=C.UTF-8 QT_QPA_PLATFORM=xcb DISPLAY="$display"
unset DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE

python3 - "$runs" "$tryngo" "$reference" "$files" "$scratch" "$here/../../tests/ui/portal_stand_in.py" "$@" <<'PY'
import ctypes, glob, os, shutil, signal, statistics, subprocess, sys, time

runs = int(sys.argv[1])
tryngo, reference, files, scratch, stand_in = sys.argv[2:7]
chosen = sys.argv[7:]
TRYNGO, REFERENCE = "Tryngo!", "Reference window"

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

def measure(path, title, env, cwd):
    start = time.monotonic()
    proc = subprocess.Popen([path], env=env, cwd=cwd,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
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

# --- the desktops ------------------------------------------------------------------

BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""

def start_bus(config_args):
    """A dbus-daemon of its own: its address and process."""
    daemon = subprocess.Popen(["dbus-daemon", "--nofork", "--print-address"] + config_args,
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                              start_new_session=True)
    return daemon.stdout.readline().strip(), daemon

def end_bus(daemon):
    # Its session, with whatever the bus started (the portal and its backend).
    try:
        os.killpg(daemon.pid, signal.SIGTERM)
    except ProcessLookupError:
        pass
    daemon.wait()

def program_folder(name, extra=None):
    """Tryngo, its language modules and what a case puts beside them."""
    folder = os.path.join(scratch, name)
    os.makedirs(folder)
    for path in [tryngo] + glob.glob(tryngo + ".*"):
        shutil.copy(path, folder)
    if extra:
        subprocess.run([files, folder, extra], check=True)
    return os.path.join(folder, "Tryngo")

class Case:
    def __init__(self, name, what, files_extra=None):
        self.name, self.what = name, what
        self.program = program_folder(name, files_extra)
        self.env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS="")
    def begin_run(self):
        return self.env
    def end_run(self):
        pass
    def close(self):
        pass

class PrivateBus(Case):
    def __init__(self, name, what, portal_args=None):
        super().__init__(name, what)
        config = os.path.join(scratch, name + ".conf")
        with open(config, "w") as file:
            file.write(BUS_CONFIG)
        address, self.daemon = start_bus(["--config-file=" + config])
        self.env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=address)
        self.portal = None
        if portal_args is not None:
            self.portal = subprocess.Popen(["/usr/bin/python3", stand_in] + portal_args,
                                           env=self.env, stdout=subprocess.PIPE, text=True)
            if self.portal.stdout.readline().strip() != "ready":
                raise SystemExit("the stand-in portal did not start")
    def close(self):
        if self.portal:
            self.portal.terminate()
            self.portal.wait()
        end_bus(self.daemon)

class RealPortal(Case):
    """A fresh session bus for every start, so D-Bus must start the portal each time."""
    def __init__(self, name, what):
        super().__init__(name, what)
        home = os.path.join(scratch, "home")
        self.base = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                         XDG_RUNTIME_DIR=os.path.join(home, "runtime"),
                         XDG_CURRENT_DESKTOP="GNOME", GSETTINGS_BACKEND="dconf")
        os.makedirs(self.base["XDG_RUNTIME_DIR"], mode=0o700)
        self.daemon = None
        env = self.begin_run()
        subprocess.run(["gsettings", "set", "org.gnome.desktop.interface", "color-scheme",
                        "prefer-dark"], env=env, check=True)
        self.end_run()
    def begin_run(self):
        address, self.daemon = start_bus(["--session"])
        return dict(self.base, DBUS_SESSION_BUS_ADDRESS=address)
    def end_run(self):
        end_bus(self.daemon)
        time.sleep(0.2)

CASES = {
    "no-bus": lambda: Case("no-bus", "no session bus"),
    "bus": lambda: PrivateBus("bus", "a bus without a portal"),
    "real-portal": lambda: RealPortal("real-portal", "the real portal, started by D-Bus"),
    "late-portal": lambda: PrivateBus("late-portal", "a portal answering after 2 s",
                                      ["--color-scheme", "1", "--delay", "2"]),
    "kept-game": lambda: Case("kept-game", "a kept game waiting", "kept"),
    "records": lambda: Case("records", "10,000 games in the records", "records"),
}

results = []
for name in chosen or CASES:
    case = CASES[name]()
    times = {TRYNGO: [], REFERENCE: []}
    memory = {TRYNGO: [], REFERENCE: []}
    try:
        for run in range(runs):
            # Alternate the order so neither program always finds the caches warm.
            pair = [(case.program, TRYNGO), (reference, REFERENCE)]
            for path, title in pair if run % 2 == 0 else pair[::-1]:
                env = case.begin_run()
                try:
                    seconds, rss = measure(path, title, env, os.path.dirname(case.program))
                finally:
                    case.end_run()
                times[title].append(seconds)
                memory[title].append(rss)
    finally:
        case.close()
    results.append((case, times, memory))
    print(f"{name}: Tryngo {', '.join(f'{t * 1000:.0f}' for t in times[TRYNGO])} ms; "
          f"reference {', '.join(f'{t * 1000:.0f}' for t in times[REFERENCE])} ms", flush=True)

print()
print(f"| {'case':<36} | Tryngo ms | reference ms | ratio | Tryngo MB | reference MB | extra MB |")
print(f"|{'-' * 38}|----------:|-------------:|------:|----------:|-------------:|---------:|")
met = True
for case, times, memory in results:
    t, r = statistics.median(times[TRYNGO]), statistics.median(times[REFERENCE])
    tm, rm = statistics.median(memory[TRYNGO]) / 1024, statistics.median(memory[REFERENCE]) / 1024
    # The goals: at most 1.1 times the bare window's start-up, at most 5 MB more memory.
    met = met and t / r <= 1.1 and tm - rm <= 5
    print(f"| {case.what:<36} | {t * 1000:9.0f} | {r * 1000:12.0f} | {t / r:5.2f} |"
          f" {tm:9.1f} | {rm:12.1f} | {tm - rm:8.1f} |")
print(f"medians of {runs} interleaved pairs; goals: ratio <= 1.1, extra memory <= 5 MB")
sys.exit(0 if met else 1)
PY
