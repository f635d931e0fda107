#!/usr/bin/env bash
# Builds the game and starts it in the play folder (play/, ignored by git).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# The Qt translation tools compile the catalogues; Qt's own catalogues translate its buttons.
bash "$top/scripts/setup.sh" qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
# Everything an install takes (the icons among it), so that `cmake --install build` and `cpack`
# work after the play command.
cmake --build "$top/build"

mkdir -p "$top/play"
# The sample sounds go in only while play/ holds no sound of its own; no file is replaced.
shopt -s nullglob nocaseglob
own=("$top/play"/*.wav)
shopt -u nocaseglob
if [ ${#own[@]} -eq 0 ]; then
  for f in "$top/build/sounds"/*.wav; do
    [ -e "$top/play/${f##*/}" ] || cp -- "$f" "$top/play/"
  done
fi
shopt -u nullglob
cd "$top/play"
exec "$top/build/app/yomba"
