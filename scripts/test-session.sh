#!/usr/bin/env bash
# Runs one test program in a test environment of its own (scripts/test-env.sh): its own sound server and, for a
# program on the xcb platform, its own X display and window manager. ctest runs every test through it, so tests
# that play sound or look at the screen run side by side without hearing or seeing each other.
#   scripts/test-session.sh <program> [argument ...]
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/test-env.sh"
trap stop_test_env EXIT
if [ "${QT_QPA_PLATFORM:-}" = xcb ]; then
  start_test_env || exit 1
else
  unset DISPLAY
  start_test_env --no-screen || exit 1
fi
"$@"
