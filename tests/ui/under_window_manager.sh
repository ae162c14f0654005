#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Tryngo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a test program on an X display of its own under openbox, as on a
# player's desktop: the window manager places, frames and restores windows.
# Usage: under_window_manager.sh PROGRAM [ARGUMENTS...]
set -eu

work=$(mktemp -d)
x=""
wm=""
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    [ -n "$x" ] && kill "$x" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
x=$!
i=0
while [ ! -s "$work/display" ]; do
    i=$((i + 1))
    if [ "$i" -gt 200 ]; then echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; fi
    sleep 0.05
done
DISPLAY=":$(cat "$work/display")"
export DISPLAY

# openbox's own configuration, not the one of whoever runs the tests.
XDG_CONFIG_HOME="$work" openbox --sm-disable 2>"$work/openbox.log" &
wm=$!
i=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    i=$((i + 1))
    if [ "$i" -gt 200 ]; then echo "openbox did not start" >&2; cat "$work/openbox.log" >&2; exit 1; fi
    sleep 0.05
done

QT_QPA_PLATFORM=xcb "$@"
