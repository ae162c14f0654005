#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tryngo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the cards of a numbered deal from the real program in French, from
outside over the desktop's accessibility bus (AT-SPI), as a screen reader
does: every name agrees with its figures, in the classic colours and in the
colours for colour-blind players.

    french_card_names_test.py PATH/TO/Tryngo

It starts its own Xvfb (on a free display) and its own D-Bus session. Debian:
xvfb, dbus, at-spi2-core, python3-pyatspi (Debian's own python3)."""

import os
import shutil
import subprocess

from desktop_session import (bus_environment, end_program, event_waiting, fail, main,
                             run_in_session, wait_for_window)

DEAL = "39"
TIMEOUT = 60.0

# The twelve cards of deal 39 as a French player hears them: masculine and feminine,
# singular and plural, and each filling.
CLASSIC = [
    "trois vagues rouges, pleines",
    "deux rectangles violets, vides",
    "deux vagues rouges, vides",
    "un rectangle violet, plein",
    "une vague verte, pleine",
    "trois vagues violettes, pointillées",
    "un ovale rouge, vide",
    "deux rectangles verts, pointillés",
    "trois vagues vertes, vides",
    "un ovale rouge, pointillé",
    "trois rectangles violets, pleins",
    "trois vagues rouges, pointillées",
]
SAFE = [
    "trois vagues bleues, pleines",
    "deux rectangles noirs, vides",
    "deux vagues bleues, vides",
    "un rectangle noir, plein",
    "une vague orange, pleine",
    "trois vagues noires, pointillées",
    "un ovale bleu, vide",
    "deux rectangles orange, pointillés",
    "trois vagues orange, vides",
    "un ovale bleu, pointillé",
    "trois rectangles noirs, pleins",
    "trois vagues bleues, pointillées",
]
COLOURS = {
    "classic": "1=255\n2=32768\n3=8388736\n",
    "safe": "1=11694592\n2=24277\n3=0\n",
}


def outer(program):
    return run_in_session(__file__, program, "tryngo-french-names-", "1024x768x24",
                          bus_environment)


# --- inside the session ----------------------------------------------------------

def inner(program, work):
    import pyatspi

    pump, wait_for = event_waiting(TIMEOUT)

    # The program in a folder of its own; its modules beside it, French chosen in its settings.
    folder = os.path.dirname(program)
    shutil.copy(program, os.path.join(work, "Tryngo"))
    shutil.copy(os.path.join(folder, "Tryngo.FR"), os.path.join(work, "Tryngo.FR"))
    heard = {}
    for colours, expected in (("classic", CLASSIC), ("safe", SAFE)):
        with open(os.path.join(work, "Tryngo.ini"), "w") as ini:
            ini.write("[Colors]\n" + COLOURS[colours] +
                      "[Options]\nQuiet=1\nSounds=0\nHints=0\nLanguage=4\n")
        env = dict(os.environ)
        env.update({"QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                    "QT_ACCESSIBILITY": "1", "LC_ALL": "C.UTF-8", "LANG": "C.UTF-8",
                    "LANGUAGE": ""})
        # Each run a first start: the game the run before kept would be asked about first.
        kept = os.path.join(work, "Tryngo.game")
        if os.path.exists(kept):
            os.remove(kept)
        game = subprocess.Popen([os.path.join(work, "Tryngo"), "--deal", DEAL], env=env,
                                cwd=work)
        try:
            heard[colours] = read_cards(pyatspi, game, wait_for)
        finally:
            end_program(game)
        print("%s colours:" % colours, heard[colours])
        want = ["Case %d\u00a0: %s" % (slot, name) for slot, name in enumerate(expected, 1)]
        if heard[colours] != want:
            fail("the %s cards read %r, not %r" % (colours, heard[colours], want))
    print("PASS: French card names agree with their figures in both colour sets")
    return 0


def read_cards(pyatspi, game, wait_for):
    _, frame = wait_for_window(pyatspi, game, wait_for)
    table = wait_for("the table, named in French", lambda: pyatspi.findDescendant(
        frame, lambda a: a is not None and a.getRole() == pyatspi.ROLE_LIST
        and a.name == "Cartes sur la table"))
    wait_for("the twelve cards of the deal", lambda: table.childCount == 12)
    return [table[i].name for i in range(table.childCount)]


if __name__ == "__main__":
    main(__doc__, inner, outer)
