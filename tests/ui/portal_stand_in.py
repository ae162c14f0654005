#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tryngo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A stand-in for the desktop portal's Settings interface on the session bus
of its environment, for the start-up tests and the start-up benchmark.

    portal_stand_in.py [--color-scheme N] [--contrast N] [--delay SECONDS]
                       [--hold-until PATH] [--no-read-all]

It answers Read and ReadAll for org.freedesktop.appearance; --delay holds
each answer that many seconds, --hold-until holds it further until PATH
exists; --no-read-all answers ReadAll as a portal without it would. Without
--contrast it has no contrast key, as Debian 12's portal. It prints "ready"
once it owns the portal's name, then "asked METHOD" and "answered METHOD" as
they happen; it runs until it is ended.

Debian: python3-gi, gir1.2-glib-2.0."""

import argparse
import os
import sys

from gi.repository import Gio, GLib

SERVICE = "org.freedesktop.portal.Desktop"
PATH = "/org/freedesktop/portal/desktop"
APPEARANCE = "org.freedesktop.appearance"
INTERFACE = """
<node>
  <interface name="org.freedesktop.portal.Settings">
    <method name="ReadAll">
      <arg type="as" name="namespaces" direction="in"/>
      <arg type="a{sa{sv}}" name="value" direction="out"/>
    </method>
    <method name="Read">
      <arg type="s" name="namespace" direction="in"/>
      <arg type="s" name="key" direction="in"/>
      <arg type="v" name="value" direction="out"/>
    </method>
    <signal name="SettingChanged">
      <arg type="s" name="namespace"/>
      <arg type="s" name="key"/>
      <arg type="v" name="value"/>
    </signal>
    <property name="version" type="u" access="read"/>
  </interface>
</node>
"""


def say(line):
    print(line, flush=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--color-scheme", type=int, default=0)
    parser.add_argument("--contrast", type=int)
    parser.add_argument("--delay", type=float, default=0.0)
    parser.add_argument("--hold-until")
    parser.add_argument("--no-read-all", action="store_true")
    options = parser.parse_args()
    values = {"color-scheme": options.color_scheme}
    if options.contrast is not None:
        values["contrast"] = options.contrast

    def answer(method, invocation, value):
        def due():
            if options.hold_until and not os.path.exists(options.hold_until):
                return True  # looked at again shortly
            invocation.return_value(value)
            say("answered " + method)
            return False

        def start_looking():
            if due():
                GLib.timeout_add(20, due)
            return False
        GLib.timeout_add(int(options.delay * 1000), start_looking)

    def called(connection, sender, path, interface, method, parameters, invocation):
        say("asked " + method)
        if method == "ReadAll":
            if options.no_read_all:
                invocation.return_dbus_error("org.freedesktop.DBus.Error.UnknownMethod",
                                             "No such method ReadAll")
                return
            namespaces = parameters.unpack()[0]
            wanted = not namespaces or APPEARANCE in namespaces
            table = {APPEARANCE: {key: GLib.Variant("u", value) for key, value in values.items()}}
            answer(method, invocation, GLib.Variant("(a{sa{sv}})", (table if wanted else {},)))
        elif method == "Read":
            namespace, key = parameters.unpack()
            if namespace != APPEARANCE or key not in values:
                invocation.return_dbus_error("org.freedesktop.portal.Error.NotFound",
                                             "Requested setting not found")
                return
            # The real portal wraps the value in a second variant.
            inner = GLib.Variant("v", GLib.Variant("u", values[key]))
            answer(method, invocation, GLib.Variant("(v)", (inner,)))

    def property_of(connection, sender, path, interface, name):
        return GLib.Variant("u", 1)

    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    node = Gio.DBusNodeInfo.new_for_xml(INTERFACE)
    bus.register_object(PATH, node.interfaces[0], called, property_of, None)
    loop = GLib.MainLoop()
    Gio.bus_own_name_on_connection(bus, SERVICE, Gio.BusNameOwnerFlags.NONE,
                                   lambda *_: say("ready"), lambda *_: loop.quit())
    loop.run()
    return 1


if __name__ == "__main__":
    sys.exit(main())
