#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Tryngo developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what Tryngo needs to build, run and test, from Debian's packages.
# Safe to run again: it installs only what is missing. Usage: install-deps.sh [run|test]
set -euo pipefail

mode=${1:-test}
# gettext merges the menu entry's and the metainfo's translations, with the rules for
# metainfo that appstream installs.
packages=(cmake g++ make pkg-config qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
          qt6-translations-l10n libjpeg-dev fonts-dejavu-core fonts-liberation2 fonts-liberation
          gettext appstream)
if [ "$mode" = test ]; then
    packages+=(libgtest-dev libbenchmark-dev xvfb xauth x11-utils xdotool imagemagick
               clang libclang-rt-14-dev clang-format desktop-file-utils dpkg-dev file reuse
               lintian man-db valgrind
               dbus dbus-x11 at-spi2-core python3-pyatspi python3-gi orca speech-dispatcher
               speech-dispatcher-espeak-ng openbox xclip
               xdg-desktop-portal xdg-desktop-portal-gtk libglib2.0-bin gsettings-desktop-schemas x11-session-utils x11-xserver-utils
               dconf-gsettings-backend dconf-service)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
