#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tryngo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Opens the statistics window of the real program the way a screen reader
user does, over the desktop's accessibility bus (AT-SPI), and reads the
progress charts: each is a chart, named by its caption, whose description
is the summary of the player's progress.

    chart_reader_test.py PATH/TO/Tryngo

It starts its own Xvfb and D-Bus session, as screen_reader_test.py does.
Debian: xvfb, dbus, at-spi2-core, python3-pyatspi (Debian's own python3)."""

import os
import shutil

from desktop_session import (bus_environment, choose_menu_item, end_program, event_waiting, fail,
                             main, run_in_session, start_english_program, wait_for_window)

TIMEOUT = 60.0
# Twelve games of the full deck getting faster, one of the easy deck.
RECORDS = ["Tryngo records 1"] + [
    "2026-11-%02dT20:00:00 finished full seconds=%d finds=27 misses=1 hints-shown=0 "
    "hints=off deal=%d" % (day, 400 - 10 * day, 1000 + day) for day in range(1, 13)] + [
    "2026-11-20T20:00:00 finished simple seconds=90 finds=9 misses=0 hints-shown=0 "
    "hints=off deal=7"]
# 390 s down to 280 s: the last ten average 325 s, the two before 385 s.
FULL_SUMMARY = ("The last 10 games: average 5:25. 1:00 faster than the 2 games before. "
                "Best: 4:40 on 11/12/2026.")
EASY_SUMMARY = "No chart yet: it needs two finished games without hints."


def outer(program):
    return run_in_session(__file__, program, "tryngo-chart-reader-", "1024x768x24",
                          bus_environment)


def inner(program, work):
    import pyatspi

    pump, wait_for = event_waiting(TIMEOUT)

    shutil.copy(program, os.path.join(work, "Tryngo"))
    with open(os.path.join(work, "Tryngo.ini"), "w") as ini:
        ini.write("[Options]\nLanguage=0\n")
    with open(os.path.join(work, "Tryngo.records"), "w") as records:
        records.write("\n".join(RECORDS) + "\n")
    game = start_english_program(work)
    try:
        app, frame = wait_for_window(pyatspi, game, wait_for)
        choose_menu_item(pyatspi, frame, "Statistics", wait_for)

        def charts():
            found = []
            try:
                for window in app:
                    if window is None or window.name != "Statistics":
                        continue
                    found = pyatspi.findAllDescendants(
                        window, lambda a: a is not None and a.getRole() == pyatspi.ROLE_CHART)
            except Exception:  # a window that has just gone
                return None
            return found if len(found) == 2 else None

        full, easy = wait_for("two charts in the statistics window", charts)
        got = [(full.name, full.description), (easy.name, easy.description)]
        want = [("Progress without hints: Full game", FULL_SUMMARY),
                ("Progress without hints: Easy game", EASY_SUMMARY)]
        if got != want:
            fail("the charts read %r, not %r" % (got, want))
        if not full.getState().contains(pyatspi.STATE_FOCUSABLE):
            fail("the chart cannot take the focus")
    finally:
        end_program(game)
    print("PASS: the charts read as charts with their summaries")
    return 0


if __name__ == "__main__":
    main(__doc__, inner, outer)
