#!/bin/sh
# Runs the game under an X server and a session bus of its own, picks a player, and reads the
# board through the accessibility bus (AT-SPI). Exits 77 (skipped) with the reason where the
# bus or its tools are not there.
set -u
game=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
here=$(cd "$(dirname "$0")" && pwd)

skip() {
    echo "skipped: $*"
    exit 77
}
for tool in Xvfb dbus-run-session xdotool; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done
[ -x /usr/libexec/at-spi-bus-launcher ] || skip "at-spi2-core is not installed"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'Ann\r\n' >"$work/PlayerNm.Dat"

cat >"$work/session.sh" <<'SESSION'
set -u
game=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
here=$2
work=$3
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "skipped: Xvfb did not start"; exit 77; }
export DISPLAY=":$(cat "$work/display")"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
sleep 1
kill -0 "$bus" 2>/dev/null || { kill "$xvfb"; echo "skipped: the accessibility bus did not start"; exit 77; }
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
cd "$work"
"$game" >"$work/game.log" 2>&1 &
pid=$!
# The player selection: Ann in the first seat, then "Okay"; then the missing-picture message.
for _ in $(seq 100); do xdotool search --name "Get player names" >/dev/null 2>&1 && break; sleep 0.1; done
sleep 0.5
xdotool mousemove 596 135 click 1; sleep 0.5; xdotool key Home Return; sleep 0.3
xdotool mousemove 663 297 click 1; sleep 1; xdotool key Return; sleep 1
/usr/bin/python3 "$here/atspi_board.py"
result=$?
[ $result -eq 0 ] || { echo "game output:"; cat "$work/game.log"; xdotool search --name . getwindowname %@ 2>/dev/null | head; }
kill "$pid" "$bus" "$xvfb" 2>/dev/null
exit $result
SESSION
dbus-run-session -- sh "$work/session.sh" "$game" "$here" "$work"
