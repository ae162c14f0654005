#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Tryngo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Draws the About box logo: a big red "T" on a card of the default card colour,
# lying on the teal table. 32 x 32, baseline JPEG without chroma subsampling so
# the letter stays crisp when the About box stretches it to 65 x 57.
# Needs ImageMagick and the DejaVu fonts. Usage: resources/make-logo.sh
set -eu
cd "$(dirname "$0")"
convert -size 32x32 xc:'#008080' \
    -fill '#FFFFE1' -stroke '#004040' -strokewidth 1 -draw 'roundrectangle 3,1 28,30 4,4' \
    -stroke none -fill '#C00000' -font DejaVu-Sans-Bold -pointsize 30 \
    -gravity center -annotate +0+1 'T' \
    -strip -interlace none -sampling-factor 1x1 -quality 95 logo.jpg
