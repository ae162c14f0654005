#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tryngo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Where Tryngo's start-up goes, in instructions rather than seconds: callgrind
# counts the same on a busy machine as on a quiet one, where the timings of
# measure-startup.sh wander. Each program runs under callgrind on its own Xvfb
# server until its window is mapped, then a further two seconds of idle
# event loop, and the counts are taken there.
#   no-bus      no session bus, English
#   german      the same with the German language module
#   kept-game   a kept game waiting beside the program
#   records     10,000 games in the records
# For each case: Tryngo's instructions, the bare window's and their ratio, and
# the five costliest calls main makes.
#
# Usage: bench/startup/count-startup-instructions.sh [build-dir] [case...]
# Needs valgrind, Xvfb and xwininfo (x11-utils): scripts/install-deps.sh test brings them.
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
shift || true
cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=(no-bus german kept-game records)
for program in Tryngo tryngo_reference_window tryngo_startup_files; do
    [ -x "$build/bin/$program" ] || { echo "missing $build/bin/$program" >&2; exit 1; }
done

scratch=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -br -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$scratch"' EXIT
for _ in $(seq 200); do [ -s "$scratch/display" ] && break; sleep 0.05; done
export DISPLAY=:$(head -n 1 "$scratch/display") QT_QPA_PLATFORM=xcb DBUS_SESSION_BUS_ADDRESS=
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE

# Runs one program under callgrind up to its mapped window and prints its total.
count() {
    local out=$1 title=$2 folder=$3 language=$4 program=$5
    (cd "$folder" && LC_ALL=$language LANG=$language \
        exec valgrind --tool=callgrind --callgrind-out-file="$out" "$program" >"$out.log" 2>&1) &
    local pid=$!
    for _ in $(seq 1200); do
        xwininfo -name "$title" 2>/dev/null | grep -q IsViewable && break
        sleep 0.1
    done
    sleep 2
    callgrind_control --dump "$pid" >/dev/null 2>&1
    sleep 1
    kill "$pid" || cat "$out.log" >&2
    wait "$pid" || true
    callgrind_annotate "$out.1" | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }'
}

printf '| %-10s | Tryngo | bare window | ratio |\n|------------|-------:|------------:|------:|\n' case >"$scratch/table"
for name in "${cases[@]}"; do
    folder=$scratch/$name
    mkdir "$folder"
    cp "$build/bin/Tryngo" "$build/bin"/Tryngo.?? "$folder"
    language=C.UTF-8
    case $name in
        no-bus) ;;
        german) language=de_DE.UTF-8 ;;
        kept-game) "$build/bin/tryngo_startup_files" "$folder" kept ;;
        records) "$build/bin/tryngo_startup_files" "$folder" records ;;
        *) echo "unknown case $name" >&2; exit 2 ;;
    esac
    tryngo=$(count "$scratch/$name.tryngo" "Tryngo!" "$folder" "$language" ./Tryngo)
    bare=$(count "$scratch/$name.bare" "Reference window" "$folder" "$language" \
        "$build/bin/tryngo_reference_window")
    awk -v name="$name" -v t="$tryngo" -v b="$bare" \
        'BEGIN { printf "| %-10s | %5.1fM | %10.1fM | %5.2f |\n", name, t / 1e6, b / 1e6, t / b }' \
        >>"$scratch/table"
    echo "== $name: the costliest calls of main (inclusive)"
    callgrind_annotate --tree=calling --inclusive=yes "$scratch/$name.tryngo.1" |
        awk '/\*  .*app\/main\.cpp:main / { on = 1; next } /^$/ { on = 0 } on && n++ < 5' |
        sed -E 's/ \[[^]]*\]$//; s|/[^ ]*/||'
done
echo
cat "$scratch/table"
