#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tryngo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds everything and runs every test headless, twice:
# a normal build, then the whole suite under AddressSanitizer and
# UndefinedBehaviorSanitizer. Warnings are errors; any sanitizer report fails.
#   bash scripts/test.sh           everything: what the README and CI run
#   bash scripts/test.sh --quick   only the normal build and its tests
# Build folders: build/ (normal) and build-asan/ (sanitizers).
set -euo pipefail
cd "$(dirname "$0")/.."

quick=false
case "${1:-}" in
    "") ;;
    --quick) quick=true ;;
    -h | --help) sed -n '7,12p' "$0" | cut -c3-; exit 0 ;;
    *) echo "usage: bash scripts/test.sh [--quick]" >&2; exit 2 ;;
esac

bash scripts/install-deps.sh test
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

normal_suite() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRYNGO_WERROR=ON
    cmake --build build -j"$jobs"
    ctest --test-dir build --output-on-failure -j"$jobs"
}

# Debug, so Q_ASSERT guards are live too. The benchmarks are left out, and so is
# the Debian package test: a package made of a sanitized build is of no use.
sanitized_suite() {
    cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTRYNGO_WERROR=ON -DTRYNGO_SANITIZE=ON \
        -DTRYNGO_BUILD_BENCH=OFF
    cmake --build build-asan -j"$jobs"
    # The build already makes every UBSan finding fatal (-fno-sanitize-recover=all);
    # these make ASan stop at the first report and abort, so the test fails.
    ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
    UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1 \
    LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp":print_suppressions=0 \
        ctest --test-dir build-asan --output-on-failure -j"$jobs" --label-exclude package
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
