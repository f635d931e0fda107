#!/bin/sh
# Runs the game at a doubled scale on a 1600 x 1200 screen under a real window manager
# (openbox), and checks that each window's frame, title bar and borders included, lies inside
# the screen: at its first showing and once the window manager's frame is known. Exits 77
# (skipped) with the reason where a tool is not there.
set -u
game=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")

skip() {
    echo "skipped: $*"
    exit 77
}
for tool in Xvfb openbox xdotool xwininfo; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed"
done

work=$(mktemp -d)
pids=""
cleanup() {
    [ -n "$pids" ] && kill $pids 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
printf 'Ann\r\n' >"$work/PlayerNm.Dat"

Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids="$!"
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || skip "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids="$pids $!"
# The window manager has taken the screen once it names itself on the root window.
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || skip "openbox did not start"

cd "$work"
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 "$game" >"$work/game.log" 2>&1 &
pids="$pids $!"

# The frame of a client window: the geometry of the window manager's window around it.
frame() {
    parent=$(xwininfo -id "$1" -tree | awk '/Parent window id/ {print $4}')
    xwininfo -id "$parent" | awk '
        /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}'
}

# Waits for a window by its title and for its frame to stay put, then checks it lies inside.
failed=0
check() {
    id=""
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
        [ -n "$id" ] && break
        sleep 0.1
    done
    [ -n "$id" ] || { echo "FAIL: no window \"$1\""; failed=1; return; }
    last=""
    for _ in $(seq 30); do
        now=$(frame "$id")
        [ "$now" = "$last" ] && break
        last=$now
        sleep 0.3
    done
    set -- "$1" $now
    if [ "$2" -ge 0 ] && [ "$3" -ge 0 ] && [ $(($2 + $4)) -le 1600 ] && [ $(($3 + $5)) -le 1200 ]; then
        echo "ok: \"$1\" frame at $2,$3 size $4x$5"
    else
        echo "FAIL: \"$1\" frame at $2,$3 size $4x$5 is not inside 1600x1200"
        failed=1
    fi
}

check "Yomba, Vers"
check "Get player names"
# Cancel the selection; then the About box twice, the second time with its frame already known.
xdotool search --onlyvisible --name "Get player names" windowactivate --sync 2>/dev/null
xdotool key --clearmodifiers Escape
sleep 1
check "Yomba, Vers"
for _ in 1 2; do
    for _ in $(seq 5); do
        xdotool search --onlyvisible --name "Yomba, Vers" windowactivate --sync 2>/dev/null
        xdotool key --clearmodifiers Escape alt+a
        sleep 1
        xdotool search --onlyvisible --name "About Yomba" >/dev/null 2>&1 && break
    done
    check "About Yomba"
    xdotool key --clearmodifiers Escape
    sleep 0.5
done
[ $failed -eq 0 ] || { echo "game output:"; cat "$work/game.log"; }
exit $failed
