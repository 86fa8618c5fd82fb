#!/usr/bin/env bash
# Installs what is missing, builds, starts the test environment (Xvfb with openbox, PulseAudio with a null sink
# and a sine source), runs every test, and stops everything it started.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/setup.sh"
source "$root/scripts/test-env.sh"
start_test_env
trap stop_test_env EXIT
cd "$root/build"
ctest --output-on-failure --parallel "$(nproc)" "$@"
