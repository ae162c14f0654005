#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tryngo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Opens Help -> Keys and features of the real program the way a screen reader
user does, over the desktop's accessibility bus (AT-SPI), and reads the page:
a read-only text with a caret, whose text names the keys and the features.

    features_reader_test.py PATH/TO/Tryngo

It starts its own Xvfb and D-Bus session, as screen_reader_test.py does.
Debian: xvfb, dbus, at-spi2-core, python3-pyatspi (Debian's own python3)."""

import os
import shutil

from desktop_session import (bus_environment, choose_menu_item, end_program, event_waiting, fail,
                             main, run_in_session, start_english_program, wait_for_window)

TIMEOUT = 60.0
# What the page must read, each on a line of its own.
LINES = ["Keys", "New game: Ctrl+N, F2", "Exit: Ctrl+Q", "Help: F1", "Pause: P, Pause",
         "Playing with the keyboard", "Pause", "Zoom and full screen", "Deal numbers",
         "Coming back to a game", "Statistics"]


def outer(program):
    return run_in_session(__file__, program, "tryngo-features-reader-", "1024x768x24",
                          bus_environment)


def inner(program, work):
    import pyatspi

    pump, wait_for = event_waiting(TIMEOUT)

    shutil.copy(program, os.path.join(work, "Tryngo"))
    with open(os.path.join(work, "Tryngo.ini"), "w") as ini:
        ini.write("[Options]\nLanguage=0\n")
    game = start_english_program(work)
    try:
        app, frame = wait_for_window(pyatspi, game, wait_for)
        choose_menu_item(pyatspi, frame, "Keys and features", wait_for)

        def page():
            try:
                for window in app:
                    if window is None or window.name != "Keys and features":
                        continue
                    return pyatspi.findDescendant(
                        window, lambda a: a is not None and a.name == "Keys and features"
                        and a.getRole() == pyatspi.ROLE_TEXT)
            except Exception:  # a window that has just gone
                return None
            return None

        text_object = wait_for("the page of the Keys and features window", page)
        states = text_object.getState()
        if states.contains(pyatspi.STATE_EDITABLE):
            fail("the page can be edited")
        if not states.contains(pyatspi.STATE_FOCUSABLE):
            fail("the page cannot take the focus, so no caret reads it")
        text = text_object.queryText()
        read = text.getText(0, -1)
        lines = [line.strip() for line in read.splitlines()]
        missing = [line for line in LINES if line not in lines]
        if missing:
            fail("the page does not read %r; it reads %r" % (missing, read[:400]))
        if text.caretOffset < 0:
            fail("the page has no caret")
        print("the page reads %d characters, starting %r" % (len(read), read[:60]))
    finally:
        end_program(game)
    print("PASS: the Keys and features page reads as a text with a caret")
    return 0


if __name__ == "__main__":
    main(__doc__, inner, outer)
