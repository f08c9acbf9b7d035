#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets as libFuzzer programs (clang, ASan, UBSan) in build-fuzz/ and runs one of
# them, or all in turn, for the given number of seconds each, from its corpus in fuzz/corpus/.
# New inputs go to build-fuzz/fuzz/found/TARGET (the corpus in the tree is only read); a crash is
# written there too as crash-*, to be minimised and added to fuzz/corpus/TARGET by hand.
#   tools/fuzz.sh TARGET|all [SECONDS] [extra libFuzzer options]
set -euo pipefail
cd "$(dirname "$0")/.."
target="${1:?usage: tools/fuzz.sh TARGET|all [SECONDS]}"
seconds="${2:-60}"
shift $(( $# < 2 ? $# : 2 ))

export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
launcher=()
if command -v ccache >/dev/null 2>&1; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
if [ ! -f build-fuzz/CMakeCache.txt ]; then
  cmake -S . -B build-fuzz -G Ninja "${launcher[@]}" -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only" -DVENDORA_FUZZ=ON -DVENDORA_BUILD_TESTS=OFF
fi

if [ "$target" = all ]; then targets=$(ls fuzz/corpus); else targets="$target"; fi
# The installed data files some commands read (SEG.DAT, KUESTA.DAT, glosario.dat): the normal
# build's when it has them, else built here.
data="$PWD/build/data"
[ -f "$data/SEG.DAT" ] || data="$PWD/build-fuzz/data"
if [ -z "${FUZZ_NO_BUILD:-}" ]; then
  build_targets=()
  for t in $targets; do build_targets+=("fuzz_$t"); done
  [ "$data" = "$PWD/build/data" ] || build_targets+=(vendora_data)
  cmake --build build-fuzz -j"$(nproc 2>/dev/null || echo 2)" --target "${build_targets[@]}"
fi

export VENDORA_FUZZ_DATA_DIR="$data"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
for t in $targets; do
  # Absolute paths: a target may change its working folder (the CLI's works in a scratch one).
  found="$PWD/build-fuzz/fuzz/found/$t"
  mkdir -p "$found"
  echo "== $t: $seconds s"
  build-fuzz/fuzz/"fuzz_$t" -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$found/" -print_final_stats=1 "$@" "$found" "$PWD/fuzz/corpus/$t"
done
