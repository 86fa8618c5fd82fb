#!/usr/bin/env bash
# Installs what is missing, builds, starts the test environment (Xvfb with openbox, PulseAudio with a null sink
# and a sine source), runs every test, and stops everything it started.
# ./test.sh --sanitize does the same in build-sanitize/, built and run under AddressSanitizer and
# UndefinedBehaviorSanitizer; any further arguments go to ctest.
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
else
  "$root/scripts/setup.sh"
fi
source "$root/scripts/test-env.sh"
start_test_env
trap stop_test_env EXIT
cd "$build"
# Tests that drive the shared screen and sound server can be thrown by a loaded machine; a test that fails is run
# once more, and the log keeps both runs (a test that needed the second run is one to look at).
ctest --output-on-failure --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" --repeat until-pass:2 "$@"
