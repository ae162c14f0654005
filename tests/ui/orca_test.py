#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tryngo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a seeded game by keyboard under the screen reader Orca, as a blind
player would, and checks the words Orca speaks after each step.

    orca_test.py PATH/TO/Tryngo

Everything runs in a world of its own: an Xvfb on a free display, a D-Bus
session, the accessibility bus, the window manager openbox (so that closing a
box hands the focus back as on a desktop), speech-dispatcher and Orca, all
with a private home, so no setting of the user's is read or written.

What Orca says is read from its debug file, where it writes every utterance
as a "SPEECH OUTPUT" line whether or not a sound device exists. Three things
make Orca usable here, all in its private settings:
- orca-customizations.py (Orca's own hook, run at start-up) makes the debug
  file line-buffered, so that each utterance can be read at once;
- braille is switched off (-d braille): there is no braille display;
- speech-dispatcher gets a configuration of its own that sends its audio to
  ALSA's "null" device; without it, speech stalls looking for PulseAudio.
Orca runs as root as it does for anyone, but refuses to start while another
Orca of the same user runs; the test then fails saying so.

No step waits a fixed time for its outcome: each waits, bounded, for the
utterance it expects.

Debian: orca, speech-dispatcher, openbox, xvfb, xdotool, x11-utils, dbus-x11,
at-spi2-core, python3-pyatspi."""

import itertools
import os
import re
import shutil
import signal
import subprocess
import sys
import time

from desktop_session import (application_of, fail, is_kwink, main, main_frame, parse_card,
                             run_in_session, wait_until)

# The first deal holds no KWINK, and one lies among the fifteen after "Add cards".
SEED = "27"
# Generous: Orca and the program share two cores with the rest of the suite.
TIMEOUT = 30.0


def outer(program):
    def environment(work, display):
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("DBUS_", "AT_SPI", "QT_", "WAYLAND", "XDG_", "GTK_"))}
        env.update({
            "DISPLAY": display,
            "HOME": work,
            "XDG_CONFIG_HOME": os.path.join(work, "config"),
            "XDG_DATA_HOME": os.path.join(work, "data"),
            "XDG_CACHE_HOME": os.path.join(work, "cache"),
            "XDG_RUNTIME_DIR": os.path.join(work, "runtime"),
            "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8", "LANGUAGE": "",
            "GDK_BACKEND": "x11", "NO_AT_BRIDGE": "0",
        })
        for folder in ("config", "data", "cache"):
            os.makedirs(os.path.join(work, folder))
        return env

    def tell_what_orca_said(work):
        log = os.path.join(work, "orca.log")
        if os.path.exists(log):
            print("What Orca said:", file=sys.stderr)
            for said in spoken(log)[-60:]:
                print("  " + said, file=sys.stderr)

    return run_in_session(__file__, program, "tryngo-orca-", "1280x1024x24", environment,
                          tell_what_orca_said)


# "SPEECH OUTPUT: 'text'", then maybe the voice's name and its settings.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)?\s*(?:\{.*\})?\s*$")


def spoken(log):
    """Every utterance in Orca's debug file, in order."""
    said = []
    with open(log, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            match = UTTERANCE.search(line)
            if match:
                # Orca ends a phrase before a pause with a full stop of its own.
                said.append(re.sub(r"(?<=\w)\.$", "", match.group(1).strip()))
    return said


# --- inside the session ----------------------------------------------------------

class Desktop:
    """The helpers of the session: started here, ended here, youngest first."""

    def __init__(self, work):
        self.work = work
        self.children = []

    def start(self, command, **options):
        child = subprocess.Popen(command, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL, **options)
        self.children.append(child)
        return child

    def stop(self):
        for child in reversed(self.children):
            if child.poll() is None:
                child.terminate()
                try:
                    child.wait(5)
                except subprocess.TimeoutExpired:
                    child.kill()  # Orca may not heed SIGTERM
                    child.wait()
        # Orca's speech-dispatcher outlives it; it is ours by its private pid file.
        pid_file = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "pid",
                                "speech-dispatcher.pid")
        try:
            with open(pid_file) as pid:
                os.kill(int(pid.read().strip()), signal.SIGKILL)
        except (OSError, ValueError):
            pass


def start_orca(desktop, work):
    prefs = os.path.join(work, "orca")
    os.makedirs(prefs)
    with open(os.path.join(prefs, "orca-customizations.py"), "w") as hook:
        hook.write("import orca.debug\norca.debug.debugFile.reconfigure(line_buffering=True)\n")
    speechd = os.path.join(os.environ["XDG_CONFIG_HOME"], "speech-dispatcher")
    shutil.copytree("/etc/speech-dispatcher", speechd)
    with open(os.path.join(speechd, "speechd.conf"), "a") as conf:
        conf.write('\nAudioOutputMethod "alsa"\nAudioALSADevice "null"\n')
    log = os.path.join(work, "orca.log")
    out = open(os.path.join(work, "orca.out"), "w")
    orca = subprocess.Popen(["orca", "-d", "braille", "-u", prefs, "--debug-file", log],
                            stdout=out, stderr=subprocess.STDOUT)
    desktop.children.append(orca)

    def ready():
        if orca.poll() is not None:
            with open(os.path.join(work, "orca.out")) as text:
                fail("Orca did not start: " + text.read().strip())
        return os.path.exists(log) and "Screen reader on" in spoken(log)
    wait_until("Orca to start", ready)
    return log


class Missed(Exception):
    pass


class Orca:
    """Keys to the program and Orca's words back."""

    def __init__(self, log):
        self.log = log
        self.mark = 0
        self.heard = []  # (step, what Orca said) of each check, for the report

    def said(self):
        return spoken(self.log)

    def since(self):
        return self.said()[self.mark:]

    def key(self, *keys):
        self.mark = len(self.said())
        subprocess.run(["xdotool", "key"] + list(keys), check=True)

    def alt(self, letter, expect_first, timeout=None):
        """Alt and a letter, as a player holds Alt down, then presses the letter."""
        self.mark = len(self.said())
        subprocess.run(["xdotool", "keydown", "alt"], check=True)
        try:
            self.expect("left alt", "Alt", record=False)
            subprocess.run(["xdotool", "key", letter], check=True)
            self.expect(expect_first, "Alt+" + letter, record=False, timeout=timeout)
        finally:
            subprocess.run(["xdotool", "keyup", "alt"], check=True)

    def menu(self, letter, item, pattern, step):
        """A menu command by keyboard: Alt and the menu's letter, then the
        item's letter, until Orca says pattern. openbox may hand the focus back
        to the window a moment after it was shown or a box has closed, which
        closes a menu just opened (or takes Alt's effect away); the command is
        then given again, at most three times."""
        for attempt in range(3):
            last = attempt == 2
            try:
                self.alt(letter, r"^(New game|Help)$", timeout=None if last else 5)
                self.key(item)
                return self.expect(pattern, step, timeout=None if last else 5)
            except Missed:
                self.key("Escape")  # whatever half opened

    def expect(self, pattern, step, record=True, joined=False, timeout=None):
        """Waits for an utterance since the last key that matches pattern, or
        (joined) for all of them, one after the other, to match it."""
        regex = re.compile(pattern)

        def match():
            said = self.since()
            if joined:
                text = " ".join(said)
                return text if regex.search(text) else None
            return next((text for text in said if regex.search(text)), None)
        end = time.monotonic() + (timeout or TIMEOUT)
        while time.monotonic() < end:
            found = match()
            if found is not None:
                if record:
                    self.heard.append((step, found))
                return found
            time.sleep(0.05)
        if timeout:
            raise Missed()
        fail("%s: Orca never said %r; it said %r" % (step, pattern, self.since()))

    def expect_none(self, pattern, step):
        regex = re.compile(pattern)
        bad = [text for text in self.since() if regex.search(text)]
        if bad:
            fail("%s: Orca said %r" % (step, bad))


def inner(program, work):
    desktop = Desktop(work)
    try:
        desktop.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        desktop.start(["openbox", "--sm-disable"])
        wait_until("openbox to manage the screen", lambda: subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True,
            text=True).stdout.find("window id") >= 0)
        orca = Orca(start_orca(desktop, work))

        game_dir = os.path.join(work, "game")
        os.makedirs(game_dir)
        shutil.copy(program, os.path.join(game_dir, "Tryngo"))
        # No message boxes for finds and misses, hints only after a long while.
        with open(os.path.join(game_dir, "Tryngo.ini"), "w") as ini:
            ini.write("[Options]\nQuiet=1\nSounds=0\nHints=1\nHintSpeed=2\nLanguage=0\n"
                      "SimpleGame=0\n")
        env = dict(os.environ, TRYNGO_SEED=SEED, QT_QPA_PLATFORM="xcb",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        game = desktop.start([os.path.join(game_dir, "Tryngo")], env=env, cwd=game_dir)
        play(orca, game)
    finally:
        desktop.stop()
    print("What Orca said at each checked step:")
    for step, said in orca.heard:
        print("  %-40s %s" % (step, said))
    print("PASS: Orca tells a blind player the whole game")
    return 0


def play(orca, game):
    import pyatspi

    window = wait_until("the program's window", lambda: subprocess.run(
        ["xdotool", "search", "--name", "^Tryngo!$"], capture_output=True,
        text=True).stdout.split())[0]
    orca.mark = 0
    subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True)
    orca.expect(r"^Tryngo! frame", "window shown")
    orca.expect(r"^Arrow keys move between the cards, Space selects", "table's description")

    app = wait_until("the program on the accessibility bus",
                     lambda: application_of(pyatspi, game))
    frame = main_frame(pyatspi, app)
    table = pyatspi.findDescendant(
        frame, lambda a: a is not None and a.getRole() == pyatspi.ROLE_LIST)

    def cards():
        return [parse_card(table[i].name) for i in range(table.childCount)]

    # The slot that has the keys, as Orca last named it.
    at = {"slot": 0}

    def heard_slot(text):
        at["slot"] = int(re.match(r"Slot (\d+):", text).group(1))
        return text

    def focus_back(step):
        heard_slot(orca.expect(r"^Slot \d+: ", step))

    def arrow(key, step=None):
        orca.key(key)
        return heard_slot(orca.expect(r"^Slot \d+: ", step or "arrow", record=bool(step)))

    def walk_to(slot):
        while at["slot"] != slot:
            column, row = (at["slot"] - 1) // 3, (at["slot"] - 1) % 3
            if (slot - 1) // 3 != column:
                key = "Right" if (slot - 1) // 3 > column else "Left"
            else:
                key = "Down" if (slot - 1) % 3 > row else "Up"
            arrow(key)

    def pick(group, expect_last, step):
        for card in group[:-1]:
            walk_to(card["slot"])
            orca.key("space")
            orca.expect(r"^selected$", "Space", record=False)
        walk_to(group[-1]["slot"])
        orca.key("space")
        return orca.expect(expect_last, step)

    def news_showing():
        """The text of the status bar's notification while it shows, else None."""
        notice = pyatspi.findDescendant(
            frame, lambda a: a is not None and a.getRole() == pyatspi.ROLE_NOTIFICATION)
        if notice is None or not notice.getState().contains(pyatspi.STATE_SHOWING):
            return None
        return notice.name

    # New game from the menu: the focus comes back to the table and names a card.
    orca.menu("g", "n", r"^Slot \d+: ", "New game: focus back on the table")
    heard_slot(orca.heard[-1][1])
    if at["slot"] != 1:
        fail("a new game starts with the keys on slot 1, not %d" % at["slot"])
    first = cards()
    if len(first) != 12 or any(is_kwink(g) for g in itertools.combinations(first, 3)):
        fail("the seeded first deal should be twelve cards without a KWINK")

    # The first arrow only shows the mark, an arrow against the edge moves
    # nothing: both name the card all the same.
    heard = arrow("Right", "first arrow after New game")
    if not heard.startswith("Slot 1: "):
        fail("the first arrow moved the keys: %r" % heard)
    heard = arrow("Left", "arrow against the edge")
    if not heard.startswith("Slot 1: "):
        fail("an arrow against the edge moved the keys: %r" % heard)

    # Selecting and deselecting.
    orca.key("space")
    orca.expect(r"^selected$", "Space selects a card")
    orca.key("space")
    orca.expect(r"^unselected$", "Space deselects it")

    # A miss: no KWINK lies here.
    pick(first[3:6], r"^This is NOT a KWINK! No Kwink: 1$", "a miss")

    # No KWINK on the table: "Add cards" deals three, and Orca names them.
    orca.key("Tab")
    orca.expect(r"^Add cards push button", "Tab to Add cards")
    orca.key("shift+Tab")
    focus_back("Shift+Tab back from Add cards")
    orca.key("Tab")
    orca.expect(r"^Add cards push button", "Tab to Add cards")
    orca.key("Return")
    news = orca.expect(r"^New cards: ", "new cards after Add cards")
    names = [card["name"] for card in cards()[12:]]
    if len(names) != 3 or news != "New cards: " + "; ".join(names):
        fail("the news %r does not name the cards dealt, %r" % (news, names))
    # The button goes, and the keys are back on the table.
    focus_back("focus back after Add cards")

    # A KWINK among fifteen: taken away, none dealt.
    group = next(g for g in itertools.combinations(cards(), 3) if is_kwink(g))
    pick(group, r"^KWINK! Kwinks: 1$", "a KWINK among fifteen")
    # A KWINK among twelve: three new cards dealt into its slots.
    group = next(g for g in itertools.combinations(cards(), 3) if is_kwink(g))
    news = pick(group, r"^KWINK! Kwinks: 2\. New cards: ", "new cards after a KWINK")
    dealt = [cards()[card["slot"] - 1]["name"] for card in sorted(group, key=lambda c: c["slot"])]
    if news != "KWINK! Kwinks: 2. New cards: " + "; ".join(dealt):
        fail("the news %r does not name the cards dealt, %r" % (news, dealt))

    if not (news_showing() or "").startswith(("KWINK! Kwinks: 2", "Hint")):
        fail("the status bar does not hold the last news: %r" % news_showing())

    # The pause key: Orca says so, and an arrow names no card until the game
    # resumes.
    orca.key("p")
    orca.expect(r"^Paused$", "P pauses the game")
    orca.key("Right")
    time.sleep(2)
    orca.expect_none(r"^Slot \d+: ", "an arrow while paused")
    orca.key("p")
    orca.expect(r"^Resumed$", "P resumes the game")

    # Escape from a menu: the table names the marked card again.
    orca.menu("g", "Escape", r"^Game\b|^Slot \d+: ", "Escape closes the menu")
    if not orca.heard[-1][1].startswith("Slot"):
        orca.key("Escape")  # the menu bar had kept the keys
    focus_back("focus back after Escape from a menu")

    # Options: the hint speed list is named by its label, the colour buttons
    # say their colour, the colour-set arrow that it opens a menu and which set
    # is in use. Tab on to "Easy game" and switch it on for the next game.
    orca.menu("g", "o", r"options", "Options opens")
    stops = [(r"\bBackground push button\b.*\bteal\b", "colour button"), (r"\bCards push", None),
             (r"\bColor 1 push", None), (r"\bColor 2 push", None), (r"\bColor 3 push", None),
             (r"\bRestore default colors push", None),
             (r"\bColor sets\b.*\bcollapsed\b.*\bClassic colors\b", "colour-set arrow"),
             (r"\bSelected push", None), (r"\bGive message", None), (r"\bGive sound", None),
             (r"\bSave push", None), (r"\bGive hints", None),
             (r"\bTime between hints combo box\b.*\bLong\b", "hint speed list"),
             (r"\bEasy game \(use 1 color\) check box", None)]
    for pattern, step in stops:
        orca.key("Tab")
        orca.expect(pattern, step or "Tab in the options", record=bool(step), joined=True)
    orca.key("space")
    orca.expect(r"^checked$", "Easy game switched on")
    orca.alt("o", r".")
    focus_back("focus back after Options")

    # A new game asks first; the box gone, the table names a card again, and
    # the news of the last game is gone from the status bar.
    orca.menu("g", "n", r"Do you want to abort the current game\?", "the question")
    orca.key("Return")
    focus_back("focus back after a message box")
    if news_showing() is not None:
        fail("old news shows after New game: %r" % news_showing())

    # The easy game to its end, by keyboard; then the result.
    finds = 0
    while True:
        group = next((g for g in itertools.combinations(cards(), 3) if is_kwink(g)), None)
        if group is None:
            fail("no KWINK left, but the game did not end")
        finds += 1
        pick(group, r"^KWINK! Kwinks: %d\b" % finds, "a find in the easy game")
        if not any(is_kwink(g) for g in itertools.combinations(cards(), 3)):
            break
    # The result comes with the question, which would speak over it if told before.
    orca.expect(r"There's no KWINK left, deal again\? Game over: %d found, none missed, "
                r"playing time 0:\d\d:\d\d\b" % finds, "the result at the end of a game",
                joined=True)
    orca.key("Escape")
    focus_back("focus back after the end of a game")

    # Statistics: every figure reachable by Tab and named with its number, then the
    # chart and the fastest games, column by column.
    orca.menu("g", "t", r"^Statistics", "Statistics opens")
    figures = []
    for _ in range(20):
        orca.expect(r"^(Games|Best|Average|Fewest|Days|Today|Progress|Fastest)", "statistics",
                    record=False)
        # All that is said of one stop: the chart's summary may follow its name.
        time.sleep(0.5)
        figures.append(" ".join(orca.since()))
        orca.key("Tab")
    # Hints were on: no best time or fewest misses, the games count all the same.
    for pattern, step in [(r"\bGames played: 1\b", "statistics: games played"),
                          (r"\bGames finished: 1\b", "statistics: games finished"),
                          (r"\bBest time: none\b", "statistics: best time"),
                          (r"\bDays in a row: none\b", "statistics: deal of the day"),
                          (r"\bProgress without hints: Easy game.*No chart yet: it needs two",
                           "statistics: the chart's summary"),
                          (r"\bFastest games without hints: Easy game", "statistics: table")]:
        found = next((f for f in figures if re.search(pattern, f)), None)
        if not found:
            fail("%s: not among %r" % (step, figures))
        orca.heard.append((step, found))
    orca.key("Escape")
    focus_back("focus back after Statistics")

    # Help, line by line.
    orca.menu("h", "h", r"Close push button", "Help opens")
    orca.key("Tab")
    orca.expect(r"\btext$", "Tab into the help text")
    for _ in range(6):
        orca.key("Down")
        line = orca.expect(r"^(?!down$)", "Down in the help text", record=False)
        if line.startswith("Kwink is a game where 12 cards"):
            orca.heard.append(("a help line on Down", line))
            break
    else:
        fail("Down never read the help text's first rule")
    orca.key("Escape")
    focus_back("focus back after Help")

    orca.menu("h", "a", r"^Information about Tryngo! dialog", "About opens")
    orca.key("Escape")
    focus_back("focus back after About")

    # The clock never speaks on its own.
    orca.mark = 0
    orca.expect_none(r"^Playing time: ", "no clock chatter")


if __name__ == "__main__":
    main(__doc__, inner, outer)
