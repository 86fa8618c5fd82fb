#!/usr/bin/env bash
# Installs what is missing, builds the program folder, and starts Zendrel from it. Only the programs and their
# data are built here; ./test.sh builds the tests and benchmarks.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/setup.sh" --target Zendrel zendrel_data
# The web engine's sandbox cannot run as root.
[ "$(id -u)" -ne 0 ] || export QTWEBENGINE_DISABLE_SANDBOX=1
cd "$root/build/Zendrel"
exec ./Zendrel
