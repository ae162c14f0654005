#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tryngo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real desktop portal tells the running program the desktop's look: the
GNOME colour-scheme setting, switched with gsettings, reaches the program
through xdg-desktop-portal and its GTK backend on a private D-Bus session.

    desktop_portal_test.py PATH/TO/Tryngo

Checks, on the window's own pixels:
- with no session bus at all, and with the portal saying "no preference" or
  "prefer light", the window is pixel for pixel the same (the playing time
  aside, which runs);
- "prefer dark" while the program runs darkens the menus and the status bar,
  and with "Follow the desktop" chosen also the table, without a restart;
- switching back gives the first pixels again, exactly;
- a program started on a dark desktop is dark from the start, and keeps the
  designed table when the player did not choose to follow the desktop.

Debian: xvfb, dbus, imagemagick, x11-utils, libglib2.0-bin,
gsettings-desktop-schemas, dconf-gsettings-backend, dconf-service,
xdg-desktop-portal, xdg-desktop-portal-gtk."""

import os
import shutil
import subprocess
import sys
import time

from desktop_session import bus_environment, fail, main, run_in_session
from desktop_session import wait_until as session_wait_until

TIMEOUT = 60.0
TITLE = "Tryngo!"
DEAL = "4242"
# The playing time runs: its panel (from x = 535 in the last 22 rows) is left out.
TIME_PANEL_LEFT = 535
STATUS_BAR_HEIGHT = 22
# Colours as the window shows them (r, g, b).
DESIGNED_TABLE = (0x00, 0x80, 0x80)
DARK_TABLE = (0x2A, 0x72, 0x72)
DARK_CARD = (0x12, 0x12, 0x12)


def outer(program):
    def environment(work, display):
        # The GTK backend serves the portal's settings on a GNOME desktop, from
        # the GNOME settings in dconf.
        env = bus_environment(work, display, XDG_CURRENT_DESKTOP="GNOME",
                              GSETTINGS_BACKEND="dconf", LC_ALL="C.UTF-8", LANG="C.UTF-8")
        for name in ("QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE"):
            env.pop(name, None)
        return env
    return run_in_session(__file__, program, "tryngo-desktop-portal-", "1024x768x24",
                          environment)


# --- inside the session ----------------------------------------------------------

def wait_until(what, test, timeout=TIMEOUT):
    return session_wait_until(what, test, timeout, 0.2)


def gsettings_color_scheme(value):
    subprocess.run(["gsettings", "set", "org.gnome.desktop.interface", "color-scheme", value],
                   check=True)


def portal_color_scheme():
    out = subprocess.run(
        ["gdbus", "call", "--session", "--dest", "org.freedesktop.portal.Desktop",
         "--object-path", "/org/freedesktop/portal/desktop", "--method",
         "org.freedesktop.portal.Settings.Read", "org.freedesktop.appearance", "color-scheme"],
        capture_output=True, text=True, timeout=30)
    return out.stdout.strip()


class Picture:
    """A window's pixels as the X server holds them."""

    def __init__(self, data):
        header = data.split(b"\n", 3)
        if header[0] != b"P6" or header[2] != b"255":
            fail("not an 8-bit PPM picture")
        self.width, self.height = map(int, header[1].split())
        self.pixels = header[3]

    def at(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.pixels[i:i + 3])

    def without_clock(self):
        """The pixels, with the running playing time's panel blanked."""
        rows = bytearray(self.pixels)
        for y in range(self.height - STATUS_BAR_HEIGHT, self.height):
            start = 3 * (y * self.width + TIME_PANEL_LEFT)
            end = 3 * (y + 1) * self.width
            rows[start:end] = bytes(end - start)
        return (self.width, self.height, bytes(rows))


def window_id():
    out = subprocess.run(["xwininfo", "-name", TITLE], capture_output=True, text=True).stdout
    if "IsViewable" not in out:
        return None
    for line in out.splitlines():
        if "Window id:" in line:
            return line.split()[3]
    return None


def capture(wid):
    data = subprocess.run(["import", "-silent", "-window", wid, "-depth", "8", "ppm:-"],
                          capture_output=True, check=True).stdout
    return Picture(data)


def settled(wid):
    """The window once two looks in a row agree (the clock aside)."""
    last = [None]

    def same():
        picture = capture(wid)
        key = picture.without_clock()
        if key == last[0]:
            return picture
        last[0] = key
        return None
    return wait_until("the window to settle", same)


class Game:
    def __init__(self, work, name, ini, env=None):
        self.dir = os.path.join(work, name)
        os.makedirs(self.dir)
        shutil.copy(self.program, os.path.join(self.dir, "Tryngo"))
        with open(os.path.join(self.dir, "Tryngo.ini"), "w") as file:
            file.write(ini)
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", **(env or {}))
        self.process = subprocess.Popen([os.path.join(self.dir, "Tryngo"), "--deal", DEAL],
                                        env=environment, cwd=self.dir)
        self.wid = wait_until("the window of " + name, window_id)

    def look(self):
        return settled(self.wid)

    def wait_for(self, what, test):
        last = []

        def look():
            picture = capture(self.wid)
            last[:] = [picture]
            return picture if test(picture) else None
        try:
            return wait_until(what, look)
        except SystemExit:
            # What the window showed instead.
            if last:
                print("last seen: menu %r, table %r, card %r" % (
                    menu_point(last[0]), table_point(last[0]), card_point(last[0])),
                    file=sys.stderr)
            raise

    def close(self):
        self.process.kill()
        self.process.wait()
        wait_until("the window to go", lambda: window_id() is None)


def table_point(picture):
    # Between the first two columns of cards, below the menu bar.
    return picture.at(140, picture.height - STATUS_BAR_HEIGHT - 250)


def card_point(picture):
    # The card of slot 1, right of its figures (the card box starts at 20, 20 below the menu).
    return picture.at(28, picture.height - STATUS_BAR_HEIGHT - 485 + 90)


def menu_point(picture):
    return picture.at(picture.width - 5, 3)


def status_point(picture):
    return picture.at(TIME_PANEL_LEFT - 3, picture.height - 3)


def dark(colour):
    return max(colour) < 0x60


def inner(program, work):
    Game.program = program
    designed = "[Options]\nSounds=0\n"
    following = "[Colors]\nFollowDesktop=1\n[Options]\nSounds=0\n"

    # Today's window: no session bus, so no portal.
    game = Game(work, "no-bus", designed, {"DBUS_SESSION_BUS_ADDRESS": ""})
    today = game.look()
    if os.environ.get("TRYNGO_SHOTS"):
        subprocess.run(["import", "-silent", "-window", game.wid,
                        os.path.join(os.environ["TRYNGO_SHOTS"], "today.png")], check=True)
    game.close()
    if table_point(today) != DESIGNED_TABLE:
        fail("the designed table should be teal, not %r" % (table_point(today),))
    if dark(menu_point(today)):
        fail("the menu bar of a light desktop should be light")

    # The real portal answers for the GNOME setting.
    subprocess.run(["gsettings", "reset", "org.gnome.desktop.interface", "color-scheme"],
                   check=True)
    wait_until("the portal to answer", lambda: "uint32 0" in portal_color_scheme())

    game = Game(work, "following", following)
    if game.look().without_clock() != today.without_clock():
        fail("with no preference, a player following the desktop sees other pixels")
    gsettings_color_scheme("prefer-light")
    wait_until("the portal to prefer light", lambda: "uint32 2" in portal_color_scheme())
    time.sleep(1)
    if game.look().without_clock() != today.without_clock():
        fail("\"prefer light\" changed the pixels")

    gsettings_color_scheme("prefer-dark")
    darkened = game.wait_for(
        "the window and the table to turn dark",
        lambda p: dark(menu_point(p)) and table_point(p) == DARK_TABLE)
    darkened = game.look()
    for what, point in (("the status bar", status_point), ("the menu bar", menu_point)):
        if not dark(point(darkened)):
            fail("%s stayed light: %r" % (what, point(darkened)))
    if card_point(darkened) != DARK_CARD:
        fail("the cards did not turn dark: %r" % (card_point(darkened),))
    shots = os.environ.get("TRYNGO_SHOTS")
    if shots:
        subprocess.run(["import", "-silent", "-window", game.wid,
                        os.path.join(shots, "dark-window.png")], check=True)

    gsettings_color_scheme("default")
    back = game.wait_for("the window to turn light again",
                         lambda p: not dark(menu_point(p)) and table_point(p) == DESIGNED_TABLE)
    back = game.look()
    if back.without_clock() != today.without_clock():
        fail("back on a light desktop, the window is not as it was")
    game.close()

    # Dark from the start; without following, the table keeps its designed colours.
    gsettings_color_scheme("prefer-dark")
    wait_until("the portal to prefer dark", lambda: "uint32 1" in portal_color_scheme())
    game = Game(work, "dark-start", designed)
    started = game.look()
    if not dark(menu_point(started)) or not dark(status_point(started)):
        fail("a program started on a dark desktop is not dark")
    if table_point(started) != DESIGNED_TABLE:
        fail("the table changed although the player keeps the designed colours")
    game.close()
    print("PASS: the window follows the desktop's colour scheme through the portal")
    return 0


if __name__ == "__main__":
    main(__doc__, inner, outer)
