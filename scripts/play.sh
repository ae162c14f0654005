#!/usr/bin/env bash
# Installs what is missing, builds Tryngo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh run
cmake -S . -B build-play -DCMAKE_BUILD_TYPE=Release -DTRYNGO_BUILD_TESTS=OFF -DTRYNGO_BUILD_BENCH=OFF
cmake --build build-play -j"$(nproc)"
exec build-play/bin/Tryngo
