#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tryngo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds Tryngo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh run
cmake --preset play
cmake --build --preset play -j"$(nproc)"
exec build-play/bin/Tryngo
