#!/usr/bin/env bash
# Runs each fuzz target of fuzz/ for a while over its seed corpus in fuzz/corpus/<target>, after building them in
# the sanitized build (scripts/setup.sh --sanitize). CI gives each a few seconds; by hand give more:
#   scripts/fuzz.sh [seconds per target, default 15] [target ...]
# New inputs go to build-sanitize/fuzz/corpus/<target>, never into the repository's seeds; a crash leaves its
# input in build-sanitize/fuzz/ and fails the script.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-15}"
shift || true
targets=("$@")
if ((${#targets[@]} == 0)); then
  for source in "$root"/fuzz/*_fuzz.cpp; do
    name="$(basename "$source")"
    targets+=("${name%_fuzz.cpp}")
  done
fi
"$root/scripts/setup.sh" --sanitize --target "${targets[@]/%/_fuzz}"
folder="$root/build-sanitize/fuzz"
export ASAN_OPTIONS="detect_leaks=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for target in "${targets[@]}"; do
  found="$folder/corpus/$target"
  mkdir -p "$found"
  echo "== $target: ${seconds}s"
  (cd "$folder" && "./${target}_fuzz" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
     -print_final_stats=1 "$found" "$root/fuzz/corpus/$target")
done
