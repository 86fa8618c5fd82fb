#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang into build-fuzz/ and runs each for a while over its seed
# corpus in fuzz/corpus/<target>. CI gives each a few seconds; by hand give more:
#   scripts/fuzz.sh [seconds per target, default 15] [target ...]
# New inputs go to build-fuzz/corpus/<target>, never into the repository's seeds; a crash leaves its
# input in build-fuzz/ and fails the script. scripts/fuzz.sh --build-only builds them and runs none.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-15}"
shift || true
build="$root/build-fuzz"
source "$root/scripts/compiler-cache.sh"
cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache >/dev/null
cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
[ "$seconds" != --build-only ] || exit 0
targets=("$@")
((${#targets[@]})) || targets=(line_file cp936_decode course_cipher coders page_lines page_content side_page page_report dictionary_index pinyin_index sentence_index)
export ASAN_OPTIONS="detect_leaks=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for target in "${targets[@]}"; do
  found="$build/corpus/$target"
  mkdir -p "$found"
  echo "== $target: ${seconds}s"
  (cd "$build" && "./${target}_fuzz" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
     -print_final_stats=1 "$found" "$root/fuzz/corpus/$target")
done
