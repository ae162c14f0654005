#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tryngo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a few moves of a seeded game the way a screen reader user does, from
outside, over the desktop's accessibility bus (AT-SPI): reads the status bar
and the table, finds a KWINK, misses one, waits for a hint, and checks what a
screen reader hears after each; then, sent SIGTERM, the program keeps the game,
and the next start says the game waits and continues it from the menu.

    screen_reader_test.py PATH/TO/Tryngo

It starts its own Xvfb (on a free display) and its own D-Bus session, so it
runs headless beside other tests. Debian: xvfb, dbus, at-spi2-core,
python3-pyatspi (Debian's own python3)."""

import itertools
import os
import re
import shutil
import subprocess

from desktop_session import (bus_environment, end_program, event_waiting, fail, is_kwink,
                             main, parse_card, run_in_session, wait_for_window)

SEED = "20261216"
# Generous: the program may run under a sanitizer on a busy machine.
TIMEOUT = 60.0


def outer(program):
    return run_in_session(__file__, program, "tryngo-screen-reader-", "1024x768x24",
                          bus_environment)


# --- inside the session ----------------------------------------------------------

WEAK_HINTS = {
    "All cards have the same color": ("colour", True),
    "Each card has a different color": ("colour", False),
    "All figures have the same filling": ("filling", True),
    "Each figure has a different filling": ("filling", False),
    "All cards have the same amount of figures": ("amount", True),
    "The cards have different amounts of figures": ("amount", False),
    "All figures have the same shape": ("shape", True),
    "Each card has different shapes": ("shape", False),
}


def inner(program, work):
    import pyatspi

    pump, wait_for = event_waiting(TIMEOUT)
    heard = []  # (event type, role name, name of the source, detail1)

    def listen(event):
        try:
            heard.append((event.type, event.source.getRoleName(), event.source.name,
                          event.detail1))
        except Exception:  # the source may be gone already
            pass

    pyatspi.Registry.registerEventListener(
        listen, "object:state-changed:showing", "object:property-change:accessible-name",
        "object:state-changed:focused", "object:property-change:accessible-description")

    # The program in a folder of its own, with its settings beside it: no
    # message boxes, hints after a short time.
    shutil.copy(program, os.path.join(work, "Tryngo"))
    with open(os.path.join(work, "Tryngo.ini"), "w") as ini:
        ini.write("[Options]\nQuiet=1\nSounds=0\nHints=1\nHintSpeed=0\nLanguage=0\n")
    env = dict(os.environ)
    env.update({"TRYNGO_SEED": SEED, "QT_QPA_PLATFORM": "xcb",
                "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1",
                "LC_ALL": "C.UTF-8", "LANG": "C.UTF-8", "LANGUAGE": ""})
    continuing = None
    for run in ("play", "continue"):
        game = subprocess.Popen([os.path.join(work, "Tryngo")], env=env, cwd=work)
        try:
            continuing = run_game(pyatspi, game, heard, pump, wait_for, continuing)
        finally:
            # SIGTERM: the program keeps the game and ends cleanly.
            end_program(game)
        if game.returncode != 0:
            fail("the program ended with %s on SIGTERM" % game.returncode)
    print("PASS: the status bar, the table and the news read as they should")
    return 0


def run_game(pyatspi, game, heard, pump, wait_for, continuing=None):
    _, frame = wait_for_window(pyatspi, game, wait_for)

    def find(role, name=None):
        return pyatspi.findDescendant(
            frame, lambda a: a is not None and a.getRole() == role
            and (name is None or a.name == name))

    status = wait_for("a status bar", lambda: find(pyatspi.ROLE_STATUS_BAR))
    table = wait_for("the table", lambda: find(pyatspi.ROLE_LIST, "Cards on the table"))

    def panels():
        return [child for child in status if child.getRole() == pyatspi.ROLE_LABEL]

    def readings():
        return [panel.name for panel in panels()]

    found = panels()
    if len(found) != 5:
        fail("the status bar has %d panels, not five" % len(found))
    descriptions = [panel.description for panel in found]
    if descriptions != ["Finds", "Misses", "Cards left", "Hint", "Playing time"]:
        fail("the panels describe themselves as %r" % descriptions)
    print("status bar before the game:", readings())

    if continuing is None:
        # Game -> New game, as a screen reader user picks it from the menu.
        new_game = wait_for("the New game menu item",
                            lambda: find(pyatspi.ROLE_MENU_ITEM, "New game"))
        new_game.queryAction().doAction(0)
        wait_for("twelve cards", lambda: table.childCount == 12)

    def cards():
        return [parse_card(table[i].name) for i in range(table.childCount)]

    def toggle(card):
        item = table[card["slot"] - 1]
        action = item.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        if "Toggle" not in names:
            fail("a card offers no toggle action, only %r" % names)
        action.doAction(names.index("Toggle"))

    def expect_status(expected, moment):
        def matches():
            now = readings()
            return all(re.fullmatch(want, got) for want, got in zip(expected, now)) and now
        now = wait_for("the status bar %s to read %r (it reads %r)"
                       % (moment, expected, readings()), matches)
        print("status bar %s:" % moment, now)

    def expect_news(pattern, moment):
        def news():
            for kind, role, name, detail in heard:
                if kind == "object:state-changed:showing" and detail == 1 and \
                        role == "notification" and re.fullmatch(pattern, name or ""):
                    return name
            return None
        said = wait_for("news %r %s (heard %r)" % (pattern, moment, heard[-8:]), news)
        print("news %s: %r" % (moment, said))
        return said

    def expect_name_change(pattern, moment):
        def change():
            return any(kind == "object:property-change:accessible-name" and
                       role == "label" and re.fullmatch(pattern, name or "")
                       for kind, role, name, _ in heard)
        wait_for("a name change to %r %s" % (pattern, moment), change)

    if continuing is not None:
        # A start that finds the game waiting says so once, in the status bar's hint panel
        # and to screen readers.
        waiting = r"Your last game is waiting: Game → Continue last game"
        expect_news(waiting, "at a start with a game waiting")
        expect_status(["", "", "", waiting, ""], "at a start with a game waiting")
        # The game the last run kept when it was sent SIGTERM, continued from the menu: heard
        # with its counts and time, paused, with the counts of the status bar as they were.
        item = wait_for("the Continue last game menu item",
                        lambda: find(pyatspi.ROLE_MENU_ITEM, "Continue last game"))
        del heard[:]
        item.queryAction().doAction(0)
        said = expect_news(r"Last game continued, paused\. Kwinks: \d+, no Kwink: \d+, "
                           r"cards left: \d+, playing time \d+:\d\d:\d\d\. "
                           r"Press P to play on\.", "after continuing")
        counts = [re.escape(reading) for reading in continuing[:3]]
        expect_status(counts + ["", r"Playing time: .*"], "after continuing")
        counted = "Last game continued, paused. Kwinks: %s, no Kwink: %s, cards left: %s," % tuple(
            reading.rsplit(" ", 1)[1] for reading in continuing[:3])
        if not said.startswith(counted):
            fail("the news %r does not tell the counts kept, %r" % (said, counted))
        kept_time = continuing[4].rsplit(" ", 1)[1]
        told_time = re.search(r"playing time (\S+)\.", said).group(1)
        if told_time.zfill(8) < kept_time.zfill(8):
            fail("continued at %s, before the time kept, %s" % (told_time, kept_time))
        wait_for("the table to say it is paused", lambda: table.name == "Paused")
        return readings()

    time_pattern = r"Playing time: 0:\d\d:\d\d"
    expect_status(["Kwinks: 0", "No Kwink: 0", "Cards left: 69", "", time_pattern],
                  "after a new game")
    table_cards = cards()
    print("cards on the table:", [table[i].name for i in range(table.childCount)])

    # A find.
    kwink = next((group for group in itertools.combinations(table_cards, 3)
                  if is_kwink(group)), None)
    if kwink is None:
        fail("the seeded deal holds no KWINK; choose another seed")
    del heard[:]
    for card in kwink:
        toggle(card)
    # The cards dealt into the KWINK's slots are news with it.
    expect_news(r"KWINK! Kwinks: 1\. New cards: Slot \d+: .+; Slot \d+: .+; Slot \d+: .+",
                "after a find")
    expect_name_change(r"Kwinks: 1", "after a find")
    expect_status(["Kwinks: 1", "No Kwink: 0", "Cards left: 66", "", time_pattern],
                  "after a find")

    # A miss.
    miss = next(group for group in itertools.combinations(cards(), 3) if not is_kwink(group))
    del heard[:]
    for card in miss:
        toggle(card)
    expect_news(r"This is NOT a KWINK! No Kwink: 1", "after a miss")
    expect_name_change(r"No Kwink: 1", "after a miss")
    expect_status(["Kwinks: 1", "No Kwink: 1", "Cards left: 66", "", time_pattern],
                  "after a miss")
    if any(card["selected"] for card in cards()):
        fail("cards stay selected after a miss")

    # A hint, some seconds later; it must be true of the first KWINK on the table.
    hint = expect_news(r"Hint 1: .+", "when a hint comes")
    expect_name_change(re.escape(hint), "when a hint comes")
    expect_status(["Kwinks: 1", "No Kwink: 1", "Cards left: 66", re.escape(hint),
                   time_pattern], "with a hint")
    text = hint[len("Hint 1: "):]
    first = next((group for group in itertools.combinations(cards(), 3) if is_kwink(group)),
                 None)
    if text == "Maybe there's no KWINK on the table?":
        if first is not None:
            fail("the hint says there may be no KWINK, but there is one")
    else:
        if text not in WEAK_HINTS:
            fail("the first hint is not a weak hint: %r" % text)
        key, same = WEAK_HINTS[text]
        if first is None or (len({card[key] for card in first}) == 1) != same:
            fail("the hint %r is not true of the first KWINK on the table" % text)

    # The clock: its reading keeps up with the time, and every change is told.
    before = readings()[4]
    pump(2.5)
    after = readings()[4]
    if not re.fullmatch(time_pattern, after) or after <= before:
        fail("the playing time does not run: %r, then %r" % (before, after))
    if not any(kind == "object:property-change:accessible-name" and name == after
               for kind, _, name, _ in heard):
        fail("no name change told of the playing time %r" % after)
    print("playing time:", before, "then", after)

    # A pause, from the Game menu: "Paused" is heard, the table says so and
    # holds no card to read, the clock stands still.
    pause = wait_for("the Pause menu item", lambda: find(pyatspi.ROLE_MENU_ITEM, "Pause"))
    del heard[:]
    pause.queryAction().doAction(0)
    expect_news(r"Paused", "after pausing")
    wait_for("an empty table", lambda: table.childCount == 0)
    wait_for("the table to say it is paused",
             lambda: table.name == "Paused" and "paused" in table.description)
    stopped = readings()[4]
    pump(2.5)
    if readings()[4] != stopped:
        fail("the playing time runs while paused: %r, then %r" % (stopped, readings()[4]))
    card_name = re.compile(r".*(Slot \d+|rectangle|oval|wave).*")
    told = [(kind, name) for kind, _, name, _ in heard if card_name.fullmatch(name or "")]
    if told:
        fail("a card was told while paused: %r" % told)
    print("paused: table %r, %r; playing time stays %s" % (table.name, table.description, stopped))

    del heard[:]
    pause.queryAction().doAction(0)
    expect_news(r"Resumed", "after resuming")
    wait_for("the cards back", lambda: table.childCount == 12 and table.name == "Cards on the table")
    wait_for("the playing time to run again", lambda: readings()[4] != stopped)
    return readings()


if __name__ == "__main__":
    main(__doc__, inner, outer)
