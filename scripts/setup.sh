#!/usr/bin/env bash
# Installs the missing Debian packages, then configures and builds into build/, or with --sanitize into
# build-sanitize/ under AddressSanitizer and UndefinedBehaviorSanitizer (no benchmarks there).
# Sourced or run by run.sh and test.sh.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

mapfile -t wanted < <(grep -v -e '^#' -e '^\s*$' "$root/scripts/packages.txt")
missing=()
for pkg in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q "${missing[@]}"
fi

build="$root/build"
options=()
if [ "${1:-}" = "--sanitize" ]; then
  build="$root/build-sanitize"
  options=(-DZENDREL_SANITIZE=ON -DZENDREL_BUILD_BENCH=OFF)
  # The data tool runs under the sanitizers during the build; leaks of a finished tool are no fault.
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
fi
cedict="$("$root/scripts/fetch-cedict.sh")"
frequencies="$("$root/scripts/fetch-word-frequencies.sh")"
source "$root/scripts/compiler-cache.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENDREL_CEDICT_ARCHIVE="$cedict" \
  -DZENDREL_WORD_FREQUENCY_ARCHIVE="$frequencies" \
  -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "${options[@]}"
cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
