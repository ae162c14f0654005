#!/usr/bin/env bash
# Renders the PNG icons from the scalable one. The PNGs are committed, so the build
# needs no SVG renderer; run this again after changing the SVG.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/hicolor"
id=io.github.tryngo.tryngo
for size in 16 22 24 32 48 64 128 256; do
    mkdir -p "${size}x${size}/apps"
    rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio \
        "scalable/apps/$id.svg" --output "${size}x${size}/apps/$id.png"
done
