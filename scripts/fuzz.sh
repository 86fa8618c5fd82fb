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
# The targets run side by side, one per core (FUZZ_JOBS to change it), each into a log of its own that is shown
# when it ends, so their outputs do not mix.
fuzz_one() {
  local target="$1" found="$folder/corpus/$1" status=0
  mkdir -p "$found"
  (cd "$folder" && "./${target}_fuzz" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
     -print_final_stats=1 "$found" "$root/fuzz/corpus/$target") >"$folder/$target.log" 2>&1 || status=$?
  sed -i "1i == $target: ${seconds}s$( ((status == 0)) || echo ", FAILED with status $status")" "$folder/$target.log"
  flock "$folder/.log-lock" cat "$folder/$target.log"
  return "$status"
}
export -f fuzz_one
export folder seconds root
printf '%s\n' "${targets[@]}" | xargs -P "${FUZZ_JOBS:-$(nproc)}" -I{} bash -c 'fuzz_one "$1"' _ {}
