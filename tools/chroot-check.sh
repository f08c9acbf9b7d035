#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tries the packages made by `cpack -G DEB` on a minimal Debian 12 (mmdebstrap's minbase, in a
# chroot; run as root): the CLI's package installs alone with no other package; the program, its
# data and the browser install from their files with what they need; the screenshot tour runs
# offscreen from the installed packages as a normal user; and a purge leaves no file behind.
#
#   tools/chroot-check.sh PACKAGE-DIR [MIRROR]
#
# MIRROR defaults to Debian's (http://deb.debian.org/debian). Needs mmdebstrap and the network.
set -euo pipefail
packages="$(realpath "$1")"
mirror="${2:-http://deb.debian.org/debian}"
security="${mirror%/debian}/debian-security"
root="$(mktemp -d /tmp/vendora-chroot.XXXXXX)"

cleanup() {
  umount -l "$root/dev/shm" "$root/dev" "$root/proc" 2>/dev/null || true
  rm -rf --one-file-system "$root"
}
trap cleanup EXIT

mmdebstrap --quiet --variant=minbase bookworm "$root" \
  "deb $mirror bookworm main" "deb $mirror bookworm-updates main" "deb $security bookworm-security main"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
# The web engine's shared memory, writable by the normal user as on a booted system.
mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
mkdir -p "$root/srv/packages"
cp "$packages"/*.deb "$root/srv/packages/"
deb() { echo /srv/packages/"$(cd "$root/srv/packages" && ls "$1"_*.deb)"; }

inside() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }
installed() { inside dpkg-query -W -f '${Package}\n' | sort; }
# Every file of the system but the ones apt, dpkg and the users keep for themselves.
files() {
  (cd "$root" && find . -xdev \( -path ./proc -o -path ./dev -o -path ./sys -o -path ./tmp -o -path ./home -o -path ./run \
      -o -path ./var/cache -o -path ./var/log -o -path ./var/lib/apt -o -path ./var/lib/dpkg \) -prune -o -print) | sort
}
status=0
fail() { echo "FAILED: $*"; status=1; }

inside apt-get update --quiet=2
inside useradd --create-home alumno
system_packages="$(installed)"
system_files="$(files)"

echo "== vendora-cli alone"
inside apt-get install --yes --quiet=2 "$(deb vendora-cli)"
added="$(comm -13 <(echo "$system_packages") <(installed) | tr '\n' ' ')"
echo "packages added: $added"
[ "$added" = "vendora-cli " ] || fail "vendora-cli brought other packages: $added"
inside su alumno -c 'vendora-cli breakeven 10 6 1000' || fail "vendora-cli breakeven"
inside su alumno -c 'vendora-cli glossary precio' && fail "the glossary without vendora-data"

echo "== vendora, vendora-data and vendora-browser"
inside apt-get install --yes --quiet=2 "$(deb vendora)" "$(deb vendora-data)" "$(deb vendora-browser)"
echo "packages now: $(installed | wc -l) (from $(echo "$system_packages" | wc -l))"
inside su alumno -c 'vendora-cli glossary precio' >/dev/null || fail "vendora-cli glossary with vendora-data"
inside su alumno -c 'man -w vendora vendora-cli' 2>/dev/null || true
started=$(date +%s)
inside su alumno -c 'QT_QPA_PLATFORM=offscreen vendora --screenshot-tour /home/alumno/tour' || fail "the tour"
shots="$(find "$root/home/alumno/tour" -name '*.png' | wc -l)"
echo "tour: $shots pictures in $(($(date +%s) - started)) s"
[ "$shots" -gt 0 ] || fail "the tour took no picture"
ls "$root/home/alumno/tour" | grep -q frmbrowser || fail "the tour has no picture of the browser"

echo "== purge"
inside apt-get purge --yes --quiet=2 --autoremove vendora vendora-cli vendora-data vendora-browser
left_packages="$(comm -3 <(echo "$system_packages") <(installed))"
left_files="$(comm -3 <(echo "$system_files") <(files))"
[ -z "$left_packages" ] || fail "packages left or removed: $left_packages"
# The purge of the dependencies apt brought (systemd and D-Bus among them) leaves their own
# files, such as /etc/machine-id: shown, but only the project's own would be a fault here.
[ -z "$left_files" ] || echo "files left or removed by the purge: $left_files"
if grep -qi vendora <<<"$left_files"; then fail "files of the packages left behind"; fi
[ $status -eq 0 ] && echo "The packages install, run and purge cleanly."
exit $status
