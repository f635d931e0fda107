#!/usr/bin/env bash
# Start-up time and peak memory of the game against a bare window of the board's shape, on an
# X server of its own. Each round starts each program in a fresh empty folder, interleaved
# (game, bare, game, bare ...), and measures the time from exec to the first mapped window and
# VmHWM after SETTLE_MS more. Prints the medians and the ratios game/bare.
# Environment: ROUNDS (default 9), SETTLE_MS (1000), TIMEOUT_MS (20000), VERBOSE=1 per-run.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$top/build-bench"
rounds="${ROUNDS:-9}"
settle="${SETTLE_MS:-1000}"
timeout="${TIMEOUT_MS:-20000}"
[ "$rounds" -ge 7 ] || { echo "at least 7 rounds" >&2; exit 1; }

bash "$top/scripts/setup.sh" xvfb xauth xdotool x11-utils libbenchmark-dev libx11-dev >&2

cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DYOMBA_BENCH=ON \
  -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target yomba bare_window mapwait >/dev/null

game="$build/app/yomba"
bare="$build/bench/bare_window"
mapwait="$build/bench/mapwait"

work="$(mktemp -d)"
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# A free display number; Xvfb writes it to the pipe once it accepts clients.
exec {dfd}<> <(:)
Xvfb -displayfd "$dfd" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
display=
for _ in $(seq 100); do
  if read -r -t 0.1 -u "$dfd" display; then break; fi
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
done
exec {dfd}>&-
[ -n "$display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb
unset XAUTHORITY SESSION_MANAGER

# One run in a fresh empty folder; appends "ms kB" to the program's result file.
measure() {
  local name="$1" program="$2" dir out
  dir="$(mktemp -d "$work/run.XXXXXX")"
  if ! out="$(cd "$dir" && "$mapwait" "$settle" "$timeout" "$program" 2>"$work/err")"; then
    echo "$name: $(cat "$work/err")" >&2
    exit 1
  fi
  [ "${VERBOSE:-0}" = 1 ] && echo "$name $out" >&2
  echo "$out" >>"$work/$name"
  rm -rf "$dir"
}

# One run of each, unmeasured, so both start from warm file caches.
measure game "$game"; measure bare "$bare"; : >"$work/game"; : >"$work/bare"
for _ in $(seq "$rounds"); do
  measure game "$game"
  measure bare "$bare"
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
gt="$(cut -d' ' -f1 "$work/game" | median)"
bt="$(cut -d' ' -f1 "$work/bare" | median)"
gm="$(cut -d' ' -f2 "$work/game" | median)"
bm="$(cut -d' ' -f2 "$work/bare" | median)"

echo "rounds: $rounds, settle: $settle ms, $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
printf '%-16s %12s %12s\n' "" "map (ms)" "VmHWM (MiB)"
printf '%-16s %12.1f %12.1f\n' "game" "$gt" "$(awk "BEGIN { print $gm / 1024 }")"
printf '%-16s %12.1f %12.1f\n' "bare window" "$bt" "$(awk "BEGIN { print $bm / 1024 }")"
printf '%-16s %12.2f %12.2f\n' "game / bare" "$(awk "BEGIN { print $gt / $bt }")" \
  "$(awk "BEGIN { print $gm / $bm }")"
