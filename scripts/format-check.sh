#!/usr/bin/env bash
# Checks that every C and C++ file of the tree is formatted as .clang-format says (a dry run
# that fails on the first difference); installs clang-format when it is missing.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$top/scripts/setup.sh" clang-format
cd "$top"
git ls-files -z '*.cpp' '*.h' '*.c' | xargs -0 clang-format --dry-run -Werror
