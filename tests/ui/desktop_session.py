# SPDX-FileCopyrightText: 2026 The Tryngo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the screen-reader scripts share: a display and a D-Bus session of
their own around the script's inside half, and reading a card's accessible
name."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time


def fail(message):
    print("FAIL: " + message, file=sys.stderr, flush=True)
    sys.exit(1)


def start_xvfb(screen):
    """Starts an Xvfb on a free display: its process and the display's name
    (":N"), or None for the name when it did not start."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen,
         "-nolisten", "tcp", "-noreset"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        display = pipe.readline().strip()
    return xvfb, (":" + display if display.isdigit() else None)


def end_program(process, grace=10):
    """Ends process with SIGTERM, or kills it when it has not ended within grace seconds."""
    process.terminate()
    try:
        process.wait(grace)
    except subprocess.TimeoutExpired:
        process.kill()


def wait_until(what, test, timeout=30.0, interval=0.05):
    """test's first true answer, asked again until timeout seconds have passed."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = test()
        if value:
            return value
        time.sleep(interval)
    fail("timed out waiting for " + what)


def run_in_session(script, program, prefix, screen, environment, on_failure=None):
    """Starts an Xvfb on a free display and runs `script --inside program work`
    in a D-Bus session of its own, with the environment that
    environment(work, display) gives; work is a private folder, removed after.
    on_failure(work) may report what it left before the folder goes."""
    program = os.path.abspath(program)
    if not os.access(program, os.X_OK):
        fail("no program at " + program)
    work = tempfile.mkdtemp(prefix=prefix)
    xvfb, display = start_xvfb(screen)
    try:
        if not display:
            fail("Xvfb did not start")
        env = environment(work, display)
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
        result = subprocess.run(
            ["dbus-run-session", "--", sys.executable, os.path.abspath(script),
             "--inside", program, work], env=env, timeout=600)
        if result.returncode != 0 and on_failure:
            on_failure(work)
        return result.returncode
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)


def main(doc, inner, outer):
    """A session script's entry: `script PROGRAM` runs outer(PROGRAM), which starts the
    session; inside it, `script --inside PROGRAM WORK` runs inner(PROGRAM, WORK)."""
    if len(sys.argv) == 4 and sys.argv[1] == "--inside":
        sys.exit(inner(sys.argv[2], sys.argv[3]))
    if len(sys.argv) != 2:
        print(doc, file=sys.stderr)
        sys.exit(2)
    sys.exit(outer(sys.argv[1]))


def bus_environment(work, display, **extra):
    """The environment of a script's inside half that reads the program over AT-SPI:
    its own display, home and runtime folder, no D-Bus or accessibility bus of the
    caller's; extra adds or replaces variables."""
    env = dict(os.environ)
    env.update({
        "DISPLAY": display,
        "HOME": work,
        "XDG_CONFIG_HOME": os.path.join(work, "config"),
        "XDG_RUNTIME_DIR": os.path.join(work, "runtime"),
    })
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    env.pop("AT_SPI_BUS_ADDRESS", None)
    env.update(extra)
    return env


def event_waiting(timeout):
    """pump(seconds), which runs GLib's main loop (where AT-SPI events arrive) for that
    long, and wait_for(what, test), which pumps until test() gives something and gives
    it back, or fails after timeout seconds."""
    from gi.repository import GLib

    context = GLib.MainContext.default()

    def pump(seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while context.pending():
                context.iteration(False)
            time.sleep(0.02)

    def wait_for(what, test):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            value = test()
            if value:
                return value
            pump(0.1)
        fail("timed out waiting for " + what)

    return pump, wait_for


def application_of(pyatspi, game):
    """The running program's application on the accessibility bus, or None while it is
    not there yet; fails when the program has ended."""
    if game.poll() is not None:
        fail("the program ended early (%s)" % game.returncode)
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is not None and app.get_process_id() == game.pid and app.childCount:
                return app
        except Exception:  # an application that has just gone
            pass
    return None


def main_frame(pyatspi, app):
    """The program's main window on the bus, or None while it has none."""
    return next((w for w in app if w is not None and w.getRole() == pyatspi.ROLE_FRAME), None)


def start_english_program(work):
    """The program copied into work, started there in English with its accessibility on;
    work may hold its settings and records already."""
    env = dict(os.environ)
    env.update({"QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
                "QT_ACCESSIBILITY": "1", "LC_ALL": "en_US.UTF-8", "LANG": "en_US.UTF-8",
                "LANGUAGE": ""})
    return subprocess.Popen([os.path.join(work, "Tryngo")], env=env, cwd=work)


def choose_menu_item(pyatspi, frame, name, wait_for):
    """Chooses the menu item called name in the main window, as a screen reader's user does."""
    item = wait_for("the %s menu item" % name, lambda: pyatspi.findDescendant(
        frame, lambda a: a is not None and a.getRole() == pyatspi.ROLE_MENU_ITEM
        and a.name == name))
    try:
        item.queryAction().doAction(0)
    except Exception:  # the window opens modally: the answer may come late
        pass


def wait_for_window(pyatspi, game, wait_for):
    """The running program's application and main window, once both are on the bus."""
    app = wait_for("the program on the accessibility bus", lambda: application_of(pyatspi, game))
    return app, wait_for("the main window", lambda: main_frame(pyatspi, app))


WORDS = {"one": 1, "two": 2, "three": 3}
SHAPES = {"rectangle": 1, "oval": 2, "wave": 3}
FILLINGS = {"open": 1, "solid": 2, "dotted": 3}
# A colour without a name of its own reads as "#RRGGBB".
SLOT_NAME = re.compile(
    r"^Slot (\d+): (one|two|three) (rectangle|oval|wave)s?, ([a-z0-9 #]+), "
    r"(open|solid|dotted)(, selected)?$")


def parse_card(name):
    """The four attributes of a card from its accessible name."""
    match = SLOT_NAME.match(name)
    if not match:
        fail("a card's name does not read as a card: %r" % name)
    return {"slot": int(match.group(1)), "amount": WORDS[match.group(2)],
            "shape": SHAPES[match.group(3)], "colour": match.group(4),
            "filling": FILLINGS[match.group(5)], "selected": bool(match.group(6)),
            "name": name}


def is_kwink(cards):
    return all(len({card[key] for card in cards}) in (1, 3)
               for key in ("amount", "shape", "colour", "filling"))
