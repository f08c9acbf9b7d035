#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages needed to build, run and test Vendora.
# Only packages that are missing are installed; uses sudo when not root.
set -euo pipefail

packages=(
  locales
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
  qt6-multimedia-dev libqt6multimedia6 gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  qt6-webengine-dev qt6-webengine-dev-tools
  libfluidsynth-dev fluid-soundfont-gm
  fonts-liberation2
  nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libgmp-dev libglpk-dev libeigen3-dev libboost-math-dev
  qt6-translations-l10n qt6-svg-dev
  ccache
  # the measure of answer cues that the question bank is held to (tools/quiz/cues.py)
  python3
  # the start-up footprint on a real X server (Xvfb, and libxcb for vendora-mapwait)
  xvfb xauth libxcb1-dev
  # the Debian package (cpack -G DEB finds its dependencies with dpkg-shlibdeps) and the manual page
  dpkg-dev file groff-base
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests read and write files under the Spanish process locale too.
if ! locale -a 2>/dev/null | grep -qi '^es_ES\.utf-\?8$'; then
  $sudo localedef -i es_ES -f UTF-8 es_ES.UTF-8
fi
