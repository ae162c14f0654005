#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tryngo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the libFuzzer targets (clang, a build folder of their own) and runs each
# for a fixed time over a scratch copy of its seed corpus, so the committed corpus
# never grows by itself. A crash, a leak, a sanitizer report, a hang or a broken
# check fails the run; the input that did it is kept in <build>/fuzz-findings/.
#   bash tests/fuzz/run-fuzzers.sh [seconds per target]    (default 15)
# Built with the preset "fuzzing" of CMakePresets.json, in build-fuzz/ or the
# folder TRYNGO_FUZZ_BUILD names. TRYNGO_FUZZ_TARGETS names the targets to run
# (blank-separated) when not all of them.
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds=${1:-15}
if [[ ! "$seconds" =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: bash tests/fuzz/run-fuzzers.sh [seconds per target]" >&2
    exit 2
fi
build=${TRYNGO_FUZZ_BUILD:-build-fuzz}
read -ra targets <<<"${TRYNGO_FUZZ_TARGETS:-fuzz_ini_file fuzz_settings_file fuzz_ini_integer fuzz_records_file fuzz_language_module fuzz_logo_jpeg}"

cmake --preset fuzzing -B "$build"
cmake --build "$build" -j"$(nproc)" --target tryngo_fuzzers
build=$(cd "$build" && pwd)

# In memory where the system offers it: the settings file target saves a file per input.
scratch=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$scratch"' EXIT
findings="$build/fuzz-findings"
rm -rf "$findings"
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"

failed=()
for target in "${targets[@]}"; do
    work="$scratch/$target"
    mkdir -p "$work/corpus" "$work/findings"
    cp -R "tests/fuzz/corpus/$target/." "$work/corpus/"
    options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix="$work/findings/")
    [[ -f "tests/fuzz/$target.dict" ]] && options+=(-dict="$PWD/tests/fuzz/$target.dict")
    # The file round trip only checks the way to the disk; depth is fuzz_ini_file's task.
    [[ $target == fuzz_settings_file ]] && options+=(-max_len=2048)
    # Run from the scratch folder: nothing a target writes lands in the source tree.
    if (cd "$work" && TMPDIR="$work" "$build/fuzz/$target" "${options[@]}" corpus >log.txt 2>&1); then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log.txt")
        cov=$(grep -o 'cov: [0-9]*' "$work/log.txt" | tail -n 1)
        echo "$target: ${runs:-?} inputs in ${seconds} s ($((${runs:-0} / seconds))/s, ${cov:-cov: ?}), no findings"
    else
        echo "$target: FAILED; its log ends:"
        tail -n 60 "$work/log.txt"
        mkdir -p "$findings/$target"
        cp -R "$work/findings/." "$findings/$target/"
        cp "$work/log.txt" "$findings/$target/"
        echo "$target: the input is in $findings/$target"
        failed+=("$target")
    fi
done

if ((${#failed[@]})); then
    echo "fuzzing found faults in: ${failed[*]}" >&2
    exit 1
fi
