#!/usr/bin/env bash
# Checks that every tracked C++ source is as clang-format (.clang-format at the top) writes it; prints the files
# that are not and fails. Format one with: clang-format -i FILE.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
