#!/usr/bin/env bash
# Builds everything with warnings as errors and runs the whole test suite headless.
# YOMBA_SANITIZE=1 builds and runs it under AddressSanitizer and UndefinedBehaviorSanitizer;
# YOMBA_SANITIZE=thread builds the tests labelled tsan (the code with worker threads) under
# ThreadSanitizer and runs those; YOMBA_RELEASE=1 builds a Release build and runs the tests
# registered there only (label release: the whole strategy tables).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# pulseaudio: a null output device for the sound tests; the rest: the game under an X server
# of its own, read through the accessibility bus; openbox and x11-utils: the windows under a real
# window manager; appstream and desktop-file-utils: the menu entry and AppStream file validated;
# the Qt translation tools compile the catalogues, and Qt's own catalogues translate its
# standard buttons; dpkg-dev and file: the Debian package of the build and its dependencies;
# prosody and openssl: the private XMPP server of the online tests.
bash "$top/scripts/setup.sh" pulseaudio xvfb xauth xdotool dbus at-spi2-core python3-pyatspi \
  openbox x11-utils appstream desktop-file-utils qt6-tools-dev qt6-l10n-tools \
  qt6-translations-l10n dpkg-dev file prosody openssl

build="$top/build-test"
config=(-DCMAKE_BUILD_TYPE=Debug -DYOMBA_WERROR=ON -DYOMBA_SANITIZE=OFF)
target=all
select=()
case "${YOMBA_SANITIZE:-0}" in
  0) ;;
  1)
    build="$top/build-sanitize"
    config=(-DCMAKE_BUILD_TYPE=Debug -DYOMBA_WERROR=ON -DYOMBA_SANITIZE=ON)
    ;;
  thread)
    build="$top/build-tsan"
    config=(-DCMAKE_BUILD_TYPE=Debug -DYOMBA_WERROR=ON -DYOMBA_SANITIZE=thread)
    target=tsan_tests
    select=(-L tsan)
    ;;
  *)
    echo "YOMBA_SANITIZE is 1 or thread, not '$YOMBA_SANITIZE'" >&2
    exit 2
    ;;
esac
if [ "${YOMBA_RELEASE:-0}" = 1 ]; then
  # GCC 12 warns falsely of overlapping copies in inlined string code at -O2 (-Wrestrict), so
  # the Release build keeps warnings as warnings; the Debug builds hold them as errors.
  build="$top/build-release"
  config=(-DCMAKE_BUILD_TYPE=Release -DYOMBA_WERROR=OFF -DYOMBA_SANITIZE=OFF)
  target=release_tests
  select=(-L release)
fi

cmake -S "$top" -B "$build" -G Ninja "${config[@]}" >/dev/null
cmake --build "$build" --target "$target"

# The game's strategy table takes about ten times as long under ThreadSanitizer: a table the
# plain build has computed is as good (the same file, checked as any cache), and the engine's
# threads are checked on the smaller tables of the strategy tests.
table=test-cache/yomba/strategy.table
if [ "$target" = tsan_tests ] && [ -f "$top/build-test/$table" ] && [ ! -f "$build/$table" ]; then
  mkdir -p "$(dirname "$build/$table")"
  cp "$top/build-test/$table" "$build/$table"
fi

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# QProcess starts a child through a clone that shares the parent's memory until it executes,
# and ThreadSanitizer's bookkeeping for a forked child then marks the parent as forked: without
# die_after_fork=0 the test dies at its next new thread. What that process does afterwards is
# watched less closely: tst_strategyfiles starts the command after most of its engine and
# provider tests.
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:die_after_fork=0:suppressions=$top/tests/tsan.supp"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "${select[@]}"
