#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian packages from a build and checks them as a maintainer would: lintian finds no
# error and no warning in any of them, no installed binary has a RUNPATH that reaches the current
# folder, and the CLI's package needs none of the program's libraries.
#
#   tools/check-packages.sh BUILD-DIR OUTPUT-DIR
#
# Exits 77 (a skip for CTest) when lintian is not installed.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
out="$2"

if ! command -v lintian >/dev/null 2>&1; then
  echo "lintian is not installed: the packages are not checked"
  exit 77
fi

rm -rf "$out"
mkdir -p "$out"
if ! cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log"
  exit 1
fi

shopt -s nullglob
packages=("$out"/*.deb "$out"/*.ddeb)
names=()
for package in "${packages[@]}"; do names+=("$(dpkg-deb -f "$package" Package)"); done
echo "Packages: ${names[*]}"
for expected in vendora vendora-cli vendora-data vendora-browser; do
  if [[ " ${names[*]} " != *" $expected "* ]]; then
    echo "missing package: $expected"
    exit 1
  fi
done

status=0
for package in "${packages[@]}"; do
  # lintian reads a debug package by the .deb name only.
  checked="$package"
  if [[ "$package" == *.ddeb ]]; then
    checked="${package%.ddeb}.deb"
    ln -sf "$(basename "$package")" "$checked"
  fi
  echo "== lintian $(basename "$package")"
  lintian --fail-on error,warning --display-level ">=warning" "$checked" || status=1
  dpkg-deb -x "$package" "$out/installed"
done

cmake -DFOLDERS="$out/installed" -P "$source_dir/cmake/CheckRunpath.cmake" || status=1

cli_depends="$(dpkg-deb -f "$out"/vendora-cli_*.deb Depends)"
echo "vendora-cli Depends: $cli_depends"
if grep -qiE 'qt|webengine|fluidsynth|vendora' <<<"$cli_depends"; then
  echo "vendora-cli must install on its own, with the base system alone"
  status=1
fi
exit $status
