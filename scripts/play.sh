#!/usr/bin/env bash
# Builds the game and starts it in the play folder (play/, ignored by git).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

bash "$top/scripts/setup.sh"
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$top/build" --target yomba

mkdir -p "$top/play"
cd "$top/play"
exec "$top/build/app/yomba"
