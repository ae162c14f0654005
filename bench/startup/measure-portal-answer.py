#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tryngo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""How long a running desktop portal takes to answer ReadAll for the
appearance namespace: the ground for the moment the start gives a running
portal before the window shows. The portal is started first and left out.

    dbus-run-session -- bench/startup/measure-portal-answer.py [calls]

Run it with XDG_CURRENT_DESKTOP=GNOME so that the GTK backend serves the
settings. Debian: xdg-desktop-portal, xdg-desktop-portal-gtk, python3-gi."""

import statistics
import sys
import time

from gi.repository import Gio, GLib


def main():
    calls = int(sys.argv[1]) if len(sys.argv) > 1 else 500
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)

    def read_all():
        start = time.perf_counter()
        bus.call_sync("org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                      "org.freedesktop.portal.Settings", "ReadAll",
                      GLib.Variant("(as)", (["org.freedesktop.appearance"],)), None,
                      Gio.DBusCallFlags.NONE, 30000, None)
        return (time.perf_counter() - start) * 1000

    started = read_all()
    times = sorted(read_all() for _ in range(calls))
    print(f"first call, starting the portal: {started:.1f} ms")
    print(f"running portal, {calls} calls: median {statistics.median(times):.2f} ms, "
          f"99th percentile {times[int(0.99 * (calls - 1))]:.2f} ms, max {times[-1]:.2f} ms")


if __name__ == "__main__":
    main()
