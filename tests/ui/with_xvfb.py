#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Tryngo developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs a command on an X display of its own: starts Xvfb on a free display,
runs the command there with Qt's X11 platform, and stops Xvfb after.

    with_xvfb.py COMMAND [ARGUMENT...]

For tests that need the real X server's services (its clipboard, say)."""

import os
import subprocess
import sys

from desktop_session import start_xvfb


def main():
    if len(sys.argv) < 2:
        print("usage: with_xvfb.py COMMAND [ARGUMENT...]", file=sys.stderr)
        return 2
    xvfb, display = start_xvfb("1024x768x24")
    try:
        if not display:
            print("FAIL: Xvfb did not start", file=sys.stderr)
            return 1
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
        return subprocess.run(sys.argv[1:], env=env, timeout=600).returncode
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    sys.exit(main())
