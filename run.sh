#!/usr/bin/env bash
# Installs what is missing, builds, and starts Zendrel from its program folder.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/scripts/setup.sh"
# The web engine's sandbox cannot run as root.
[ "$(id -u)" -ne 0 ] || export QTWEBENGINE_DISABLE_SANDBOX=1
cd "$root/build/Zendrel"
exec ./Zendrel
