#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test, each in a test environment of its own (Xvfb with openbox
# for the whole-program tests, PulseAudio with a null sink and a sine source; scripts/test-session.sh).
# ./test.sh --sanitize does the same in build-sanitize/, built and run under AddressSanitizer and
# UndefinedBehaviorSanitizer; any further arguments go to ctest. Each test executable's cases and their results
# are in test-results/ of the build.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$root/build"
if [ "${1:-}" = "--sanitize" ]; then
  shift
  build="$root/build-sanitize"
  "$root/scripts/setup.sh" --sanitize
  # Leaks are not judged: the toolkit and the web engine keep memory to the end on purpose.
  # The web engine library itself frees some objects with a sized delete of another type; that is not ours to mend.
  export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:detect_stack_use_after_return=0:new_delete_type_mismatch=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  # A sanitized program runs a few times slower and larger: half as many at once keep the machine from being
  # crowded past what the whole-program tests' waits allow; but two at least, as most of a whole-program test's
  # time is spent waiting on the web engine, the sound server and the display, and one at a time would leave a
  # small machine idle.
  half=$(( ($(nproc) + 1) / 2 ))
  parallel="${CTEST_PARALLEL_LEVEL:-$(( half > 2 ? half : 2 ))}"
else
  "$root/scripts/setup.sh"
fi
cd "$build"
rm -rf test-results
ctest --output-on-failure --parallel "${parallel:-${CTEST_PARALLEL_LEVEL:-$(nproc)}}" "$@"
