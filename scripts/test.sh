#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tryngo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds everything and runs every test headless, twice:
# a normal build, then the whole suite under AddressSanitizer and
# UndefinedBehaviorSanitizer. Warnings are errors; any sanitizer report fails.
#   bash scripts/test.sh           everything: what the README and CI run
#   bash scripts/test.sh --quick   only the normal build and its tests
# Build folders: build/ (normal) and build-asan/ (sanitizers); their settings
# are the presets "normal" and "sanitizers" of CMakePresets.json.
set -euo pipefail
cd "$(dirname "$0")/.."

quick=false
case "${1:-}" in
    "") ;;
    --quick) quick=true ;;
    -h | --help) sed -n '7,13p' "$0" | cut -c3-; exit 0 ;;
    *) echo "usage: bash scripts/test.sh [--quick]" >&2; exit 2 ;;
esac

bash scripts/install-deps.sh test
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

# Configures, builds and tests with one preset.
suite() {
    cmake --preset "$1"
    cmake --build --preset "$1" -j"$jobs"
    ctest --preset "$1" -j"$jobs"
}

normal_suite() {
    suite normal
}

# Debug, so Q_ASSERT guards are live too. The benchmarks are left out, and so is
# the Debian package test: a package made of a sanitized build is of no use.
# The build already makes every UBSan finding fatal (-fno-sanitize-recover=all);
# the test preset makes ASan stop at the first report and abort, so the test fails.
sanitized_suite() {
    suite sanitizers
}

# The fuzz stage: runs the fuzz targets for a short, fixed time (build-fuzz/, clang).
fuzz_stage() {
    bash tests/fuzz/run-fuzzers.sh 15
}

# Runs one stage and tells how long it took.
stage() {
    local start=$SECONDS
    echo "=== $1"
    "$1"
    echo "=== $1 took $((SECONDS - start)) s"
}

stage normal_suite
if ! $quick; then
    stage sanitized_suite
    stage fuzz_stage
fi
