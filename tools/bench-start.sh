#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up figures of vendora on a real X server: the time from the start to its first window
# mapped (the server's own MapNotify event), and its resident memory, threads and shared libraries
# once at rest on the startup window. Several interleaved rounds, optionally side by side with a
# peer program; min / median / max of each figure.
#
#   tools/bench-start.sh [--runs N] [--settle MS] [--build DIR] [PEER_COMMAND [ARGS...]]
#
# Runs on an Xvfb display of its own at 1280x1024. As root it runs everything as the
# unprivileged user "vendora-bench" (created when missing), as a student would run the program.
# Needs the build's bin/vendora and bin/vendora-mapwait (built when libxcb's headers are present).
set -euo pipefail

runs=7
settle=2000
build="$(cd "$(dirname "$0")/.." && pwd)/build"
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --settle) settle="$2"; shift 2 ;;
    --build) build="$(cd "$2" && pwd)"; shift 2 ;;
    -h|--help) sed -n '2,12p' "$0"; exit 0 ;;
    *) break ;;
  esac
done
peer=("$@")

program="$build/bin/vendora"
mapwait="$build/bin/vendora-mapwait"
for needed in "$program" "$mapwait"; do
  if [ ! -x "$needed" ]; then
    echo "bench-start: falta $needed (cmake --build $build --target vendora vendora-mapwait)" >&2
    exit 2
  fi
done
command -v Xvfb >/dev/null || { echo "bench-start: falta Xvfb (apt-get install xvfb)" >&2; exit 2; }

if [ "$(id -u)" -eq 0 ]; then
  user=vendora-bench
  if ! id "$user" >/dev/null 2>&1; then
    useradd --system --create-home --shell /usr/sbin/nologin "$user"
  fi
  exec runuser -u "$user" -- env -i PATH="$PATH" HOME="$(getent passwd "$user" | cut -d: -f6)" \
    LANG="${LANG:-C.UTF-8}" bash "$0" --runs "$runs" --settle "$settle" --build "$build" "${peer[@]}"
fi

work="$(mktemp -d)"
chmod 700 "$work"
export XDG_RUNTIME_DIR="$work"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# A display of its own: Xvfb picks a free number and writes it on the descriptor given.
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(tr -d '\n' < "$work/display")"

measure() {  # label command...
  local label="$1"; shift
  local line
  if line="$("$mapwait" --settle "$settle" -- "$@" 2>>"$work/errors.log" | head -n 1)"; then
    [ -n "$line" ] && echo "$label $line" >> "$work/results"
  fi
}

echo "vendora: $program"
[ ${#peer[@]} -gt 0 ] && echo "par: ${peer[*]}"
echo "pantalla $DISPLAY 1280x1024, $runs rondas alternadas, $settle ms en reposo antes de medir"
for round in $(seq "$runs"); do
  # The order alternates, so that neither program always runs on a warmer machine.
  if [ ${#peer[@]} -gt 0 ] && [ $((round % 2)) -eq 0 ]; then
    measure peer "${peer[@]}"
    measure vendora "$program"
  else
    measure vendora "$program"
    [ ${#peer[@]} -gt 0 ] && measure peer "${peer[@]}"
  fi
done

if [ ! -s "$work/results" ]; then
  echo "bench-start: ninguna medida" >&2
  cat "$work/errors.log" >&2 || true
  exit 1
fi

summary() {  # label
  local label="$1"
  local key
  printf '%-8s' "$label"
  for key in mapped_ms rss_kb threads libraries; do
    grep "^$label " "$work/results" | tr ' ' '\n' | sed -n "s/^$key=//p" | sort -g |
      awk -v key="$key" '{ v[NR] = $1 }
        END {
          if (NR == 0) { printf "  %s: -", key; exit }
          med = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
          if (key == "rss_kb") printf "  RSS MB %.1f / %.1f / %.1f", v[1] / 1024, med / 1024, v[NR] / 1024
          else if (key == "mapped_ms") printf "  inicio→ventana ms %.0f / %.0f / %.0f", v[1], med, v[NR]
          else printf "  %s %d / %g / %d", key == "threads" ? "hilos" : "bibliotecas", v[1], med, v[NR]
        }'
  done
  printf '   (mín / mediana / máx, %d medidas)\n' "$(grep -c "^$label " "$work/results")"
}

echo
summary vendora
[ ${#peer[@]} -gt 0 ] && summary peer

if [ -s "$work/errors.log" ]; then
  echo
  echo "mensajes de las medidas:"
  sort -u "$work/errors.log" | head -n 20
fi

# What vendora holds at rest that it should not: a graphics driver (Mesa, DRI, LLVM), the web
# engine or the sound libraries. The GL dispatchers that libQt6Gui links (libGLX, libEGL,
# libOpenGL, libGLdispatch) are listed apart: every Qt program on this system maps them.
echo
libraries="$("$mapwait" --settle "$settle" --libraries -- "$program" 2>/dev/null | tail -n +2)"
echo "$libraries" | grep -E 'lib(GLX|EGL|OpenGL|GLdispatch)\.so' | sed 's/^/despachador GL de libQt6Gui: /' || true
echo "$libraries" |
  grep -Ei 'mesa|_dri\.so|gallium|glapi|LLVM|Qt6OpenGL|WebEngine|Multimedia|fluidsynth|pulse|SDL2|jack' |
  sed 's/^/cargada en reposo: /' ||
  echo "en reposo: ninguna biblioteca de Mesa, DRI, LLVM, Qt OpenGL, WebEngine, Multimedia ni FluidSynth"
