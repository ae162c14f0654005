#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tryngo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A logout with a game in play, through a real X session manager: xsm runs on an
Xvfb of its own, the keep probe (the program's windows) joins its session through
SESSION_MANAGER and plays, and xsm is told to shut the session down as a system
logout does (SIGTERM: no interaction, save type local). The probe must keep the game,
ask nothing and end; the next start must continue the same cards, counts and time.

    session_manager_test.py KEEP_PROBE"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from desktop_session import fail, start_xvfb, wait_until


class Probe:
    """The keep probe as a child process, read line by line."""

    def __init__(self, program, ini, mode, env, extra=()):
        self.process = subprocess.Popen([program, ini, mode, *extra], env=env,
                                        stdout=subprocess.PIPE, text=True)
        self.lines = []

    def next(self, prefix, timeout=30):
        """The next line starting with prefix (without it); fails when the probe ends first."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            line = self.process.stdout.readline()
            if not line:
                fail("the probe ended before it said %r; it said %r" % (prefix, self.lines))
            line = line.strip()
            self.lines.append(line)
            if line.startswith(prefix):
                return line[len(prefix):]
        fail("timed out waiting for %r" % prefix)

    def rest(self):
        """Everything it says until it ends, and its exit status."""
        out, _ = self.process.communicate(timeout=60)
        self.lines += out.splitlines()
        return self.process.returncode


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    probe = os.path.abspath(sys.argv[1])
    work = tempfile.mkdtemp(prefix="tryngo-xsm-")
    xvfb, display = start_xvfb("1024x768x24")
    xsm = None
    try:
        if not display:
            fail("Xvfb did not start")
        # xsm starts the clients of .xsmstartup with SESSION_MANAGER set: this one tells
        # the test where the session manager listens.
        os.makedirs(os.path.join(work, "runtime"), mode=0o700)
        address_file = os.path.join(work, "session-manager")
        tell = os.path.join(work, "tell-address.sh")
        with open(tell, "w") as script:
            script.write('#!/bin/sh\nprintf "%%s" "$SESSION_MANAGER" > "%s.new"\n'
                         'mv "%s.new" "%s"\n' % (address_file, address_file, address_file))
        os.chmod(tell, 0o755)
        with open(os.path.join(work, ".xsmstartup"), "w") as startup:
            startup.write(tell + "\n")
        env = dict(os.environ, DISPLAY=display, HOME=work, QT_QPA_PLATFORM="xcb",
                   XDG_CONFIG_HOME=os.path.join(work, "config"),
                   XDG_RUNTIME_DIR=os.path.join(work, "runtime"))
        for name in ("SESSION_MANAGER", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"):
            env.pop(name, None)
        xsm = subprocess.Popen(["xsm"], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
        address = wait_until("xsm's address", lambda: os.path.exists(address_file)
                             and open(address_file).read().strip())

        ini = os.path.join(work, "game", "Tryngo.ini")
        os.makedirs(os.path.dirname(ini))
        playing = Probe(probe, ini, "play", dict(env, SESSION_MANAGER=address))
        game = playing.next("ready ")
        last_tick = 0
        for _ in range(3):
            last_tick = int(playing.next("tick "))

        # A logout: xsm asks every client to save its state, then to end.
        said_before = len(playing.lines)
        xsm.send_signal(signal.SIGTERM)
        status = playing.rest()
        if status != 0:
            fail("the probe ended with %s at the session's end; it said %r"
                 % (status, playing.lines))
        asked = [line for line in playing.lines[said_before:]
                 if line.startswith(("asked ", "error "))]
        if asked:
            fail("the player was asked or told something at the session's end: %r" % asked)
        xsm.wait(30)

        looking = Probe(probe, ini, "look", env)
        if looking.next("continue ") != "1":
            fail("the next start does not offer to continue the game")
        continued = looking.next("game ").split(" ")
        if " ".join(continued[0:4]) != game:
            fail("the game continued is not the one kept:\n%s\n%s"
                 % (" ".join(continued[0:4]), game))
        kept_ms = int(continued[4])
        if not last_tick <= kept_ms < last_tick + 2000:
            fail("the playing time kept is %d ms; the last tick said %d ms" % (kept_ms, last_tick))
        looking.rest()

        # The session manager restarts the program as it was told: the program alone, which
        # puts the kept game back by itself.
        with open(os.path.join(work, ".XSM-Default"), "rb") as saved:
            session = saved.read()
        if b"\t%s\n\t-session\n" % probe.encode() not in session or ini.encode() in session:
            fail("the restart command saved is not the plain program: %r" % session)
        restored = Probe(probe, ini, "look", env, ("-session", "restored-by-xsm"))
        if restored.next("at start ") != "1":
            fail("a start by the session manager does not put the kept game back")
        if " ".join(restored.next("game ").split(" ")[0:4]) != game:
            fail("the game put back at a restored start is not the one kept")
        restored.rest()
        print("xsm ended the session; the game was kept at %d ms and continued" % kept_ms)
        return 0
    finally:
        if xsm and xsm.poll() is None:
            xsm.kill()
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
