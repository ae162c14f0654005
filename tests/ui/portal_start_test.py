#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tryngo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The start never waits for the desktop portal, and still takes its answer:
the real program against a stand-in portal (portal_stand_in.py) on a D-Bus
session of its own.

    portal_start_test.py PATH/TO/Tryngo

Checks, on the window's own pixels:
- a portal that answers at once with "prefer dark": the first painted picture
  of the window is already dark;
- a portal that holds its answer (2 s, and then until the window is seen):
  the window shows, light, while the question is open, and turns dark, its
  followed table too, when the answer comes; the same for a portal older
  than ReadAll, read key by key.

Debian: xvfb, dbus, imagemagick, x11-utils, python3-gi."""

import os
import shutil
import subprocess
import sys
import threading

from desktop_session import bus_environment, end_program, fail, main, run_in_session
from desktop_session import wait_until

TITLE = "Tryngo!"
STAND_IN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "portal_stand_in.py")
STATUS_BAR_HEIGHT = 22
DESIGNED_TABLE = (0x00, 0x80, 0x80)
DARK_TABLE = (0x2A, 0x72, 0x72)
DARK_WINDOW = (0x35, 0x35, 0x35)


def outer(program):
    def environment(work, display):
        env = bus_environment(work, display, LC_ALL="C.UTF-8", LANG="C.UTF-8")
        for name in ("QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE"):
            env.pop(name, None)
        return env
    return run_in_session(__file__, program, "tryngo-portal-start-", "1024x768x24", environment)


# --- inside the session ----------------------------------------------------------

class StandIn:
    """The stand-in portal, and what it has said so far."""

    def __init__(self, arguments):
        self.said = []
        self.process = subprocess.Popen(["/usr/bin/python3", STAND_IN] + arguments,
                                        stdout=subprocess.PIPE, text=True)
        threading.Thread(target=self.listen, daemon=True).start()
        wait_until("the stand-in portal", lambda: "ready" in self.said)

    def listen(self):
        for line in self.process.stdout:
            self.said.append(line.strip())

    def end(self):
        end_program(self.process)


def window_id():
    out = subprocess.run(["xwininfo", "-name", TITLE], capture_output=True, text=True).stdout
    if "IsViewable" not in out:
        return None
    for line in out.splitlines():
        if "Window id:" in line:
            return line.split()[3]
    return None


class Picture:
    def __init__(self, data):
        header = data.split(b"\n", 3)
        self.width, self.height = map(int, header[1].split())
        self.pixels = header[3]

    def at(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i:i + 3])

    def menu(self):
        return self.at(self.width - 5, 3)

    def table(self):
        return self.at(140, self.height - STATUS_BAR_HEIGHT - 250)

    def painted(self):
        # An unpainted window is black; no palette of the program has a black menu bar.
        return self.menu() != (0, 0, 0)


def capture(wid):
    data = subprocess.run(["import", "-silent", "-window", wid, "-depth", "8", "ppm:-"],
                          capture_output=True).stdout
    return Picture(data) if data.startswith(b"P6") else None


def first_painted(wid):
    def look():
        picture = capture(wid)
        return picture if picture and picture.painted() else None
    return wait_until("the window's first painted picture", look, 30.0, 0.0)


def start(program, work, name):
    folder = os.path.join(work, name)
    os.makedirs(folder)
    shutil.copy(program, os.path.join(folder, "Tryngo"))
    with open(os.path.join(folder, "Tryngo.ini"), "w") as file:
        file.write("[Colors]\nFollowDesktop=1\n[Options]\nSounds=0\n")
    game = subprocess.Popen([os.path.join(folder, "Tryngo"), "--deal", "4242"], cwd=folder,
                            env=dict(os.environ, QT_QPA_PLATFORM="xcb"))
    return game, wait_until("the window of " + name, window_id, 30.0, 0.0)


def is_dark(colour):
    return max(colour) < 0x60


def inner(program, work):
    # At once: the first frame the player sees is dark.
    portal = StandIn(["--color-scheme", "1"])
    game, wid = start(program, work, "at-once")
    first = first_painted(wid)
    if first.menu() != DARK_WINDOW or first.table() != DARK_TABLE:
        fail("the first frame is not dark: menu %r, table %r" % (first.menu(), first.table()))
    end_program(game)
    wait_until("the window to go", lambda: window_id() is None)
    portal.end()

    for name, extra, asked in (("late", [], "asked ReadAll"),
                               ("late-read-only", ["--no-read-all"], "asked Read")):
        seen = os.path.join(work, name + ".seen")
        portal = StandIn(["--color-scheme", "1", "--delay", "2", "--hold-until", seen] + extra)
        game, wid = start(program, work, name)
        first = first_painted(wid)
        # The window is up while the portal still holds its answer.
        if asked not in portal.said or any(s.startswith("answered") for s in portal.said):
            fail("%s: the window showed, but the portal said %r" % (name, portal.said))
        if is_dark(first.menu()) or first.table() != DESIGNED_TABLE:
            fail("%s: dark before the portal answered" % name)
        open(seen, "w").close()
        wait_until(name + ": the window to turn dark when the answer comes",
                   lambda: (lambda p: p and p.menu() == DARK_WINDOW and
                            p.table() == DARK_TABLE)(capture(wid)), 30.0, 0.1)
        end_program(game)
        wait_until("the window to go", lambda: window_id() is None)
        portal.end()
    print("PASS: the window shows without waiting for the portal and follows its answer")
    return 0


if __name__ == "__main__":
    main(__doc__, inner, outer)
