#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tryngo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when a C++ file differs from what clang-format makes of it with the
# repository's .clang-format, and names the lines.
#   bash tests/format/check-format.sh CLANG_FORMAT [FILE...]
# Without files: every .cpp and .h that Git tracks, but for the misformatted
# sample here that shows the check can fail.
set -euo pipefail
(($# >= 1)) || { echo "usage: check-format.sh CLANG_FORMAT [FILE...]" >&2; exit 2; }
clang_format=$1
shift
root=$(cd "$(dirname "$0")/../.." && pwd)

if (($# > 0)); then
    files=("$@")
else
    mapfile -t files < <(git -C "$root" ls-files -- '*.cpp' '*.h' ':(exclude)tests/format/*' |
        sed "s|^|$root/|")
    ((${#files[@]})) || { echo "no tracked C++ files found" >&2; exit 2; }
fi
"$clang_format" --dry-run --Werror --style=file "${files[@]}"
echo "${#files[@]} files as .clang-format has them"
