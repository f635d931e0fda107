#!/usr/bin/env bash
# Builds everything with warnings as errors and runs the whole test suite headless.
# YOMBA_SANITIZE=1 builds and runs it under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# pulseaudio: a null output device for the sound tests; the rest: the game under an X server
# of its own, read through the accessibility bus; openbox and x11-utils: the windows under a real
# window manager; appstream and desktop-file-utils: the menu entry and AppStream file validated;
# the Qt translation tools compile the catalogues, and Qt's own catalogues translate its
# standard buttons; dpkg-dev and file: the Debian package of the build and its dependencies.
bash "$top/scripts/setup.sh" pulseaudio xvfb xauth xdotool dbus at-spi2-core python3-pyatspi \
  openbox x11-utils appstream desktop-file-utils qt6-tools-dev qt6-l10n-tools \
  qt6-translations-l10n dpkg-dev file

build="$top/build-test"
sanitize=OFF
if [ "${YOMBA_SANITIZE:-0}" = 1 ]; then
  build="$top/build-sanitize"
  sanitize=ON
fi

cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DYOMBA_WERROR=ON \
  -DYOMBA_SANITIZE="$sanitize" >/dev/null
cmake --build "$build"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
