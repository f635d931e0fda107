#!/usr/bin/env bash
# Builds the Debian package, installs it with apt into a clean Debian 12 root made by
# debootstrap, and starts the menu entry there under Xvfb as an unprivileged user: the check
# passes when a window of the game is mapped, the player's data folder holds the sample sounds
# and the strategy command reads the packaged table with the player's cache empty. Needs root
# (or sudo) and the network; takes several minutes. Work folder: build-pkgcheck/ (KEEP_ROOT=1
# keeps the Debian root there afterwards).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="$top/build-pkgcheck"
build="$work/build"
root="$work/root"
id=io.github.yomba.Yomba

if [ "$(id -u)" -ne 0 ]; then
  exec sudo --preserve-env=KEEP_ROOT bash "$0" "$@"
fi

# dpkg-dev and file: the package's dependencies are read from its programs.
bash "$top/scripts/setup.sh" debootstrap dpkg-dev file qt6-tools-dev qt6-l10n-tools

echo "== Building the package"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build"
rm -f "$build"/yomba_*.deb
(cd "$build" && cpack >/dev/null)
deb=$(ls "$build"/yomba_*.deb)
dpkg-deb --field "$deb" Package Version Depends Recommends
# The package carries the strategy table, so that the first hint needs no computation.
dpkg-deb --contents "$deb" | grep -q '\./usr/share/yomba/strategy\.table$' || {
  echo "FAIL: the package carries no share/yomba/strategy.table" >&2
  exit 1
}

# The Debian mirror the host's apt uses for bookworm itself (not -updates or -security).
sources=()
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] && sources+=("$f")
done
mirror=$(awk '
  /^[[:space:]]*deb[[:space:]]/ {
    n = 2; if ($n ~ /^\[/) { while ($n !~ /\]$/) n++; n++ }
    if ($(n + 1) == "bookworm") { print $n; exit }
  }
  /^URIs:/ { uris = $2 }
  /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == "bookworm") found = 1 }
  /^[[:space:]]*$/ { if (found && uris != "") { print uris; exit } uris = ""; found = 0 }
  END { if (found && uris != "") print uris }
' "${sources[@]}" | head -n 1)
if [ -z "$mirror" ]; then
  echo "No bookworm mirror found in /etc/apt/sources.list*" >&2
  exit 1
fi
echo "== Mirror: $mirror"

xvfb_pid=""
game_pid=""
cleanup() {
  set +e
  [ -n "$game_pid" ] && kill -- "-$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  for m in dev/pts dev proc; do
    mountpoint -q "$root/$m" && umount "$root/$m"
  done
  if [ "${KEEP_ROOT:-0}" != 1 ]; then
    rm -rf --one-file-system "$root"
  fi
}
trap cleanup EXIT

echo "== Making a clean Debian 12 root"
for m in dev/pts dev proc; do
  if mountpoint -q "$root/$m"; then umount "$root/$m"; fi
done
rm -rf --one-file-system "$root"
mkdir -p "$root"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 || {
  tail -n 20 "$work/debootstrap.log" >&2
  exit 1
}
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }

echo "== Installing the package with apt, then Xvfb and xdotool"
cp "$deb" "$root/tmp/"
in_root apt-get update -qq
# No recommended packages: the package's own dependencies must be enough to start the game.
in_root apt-get install -y -qq --no-install-recommends "/tmp/$(basename "$deb")" >"$work/apt.log"
in_root apt-get install -y -qq --no-install-recommends xvfb xauth xdotool >>"$work/apt.log"
in_root dpkg -L yomba | sort >"$work/installed-files.txt"

desktop="$root/usr/share/applications/$id.desktop"
exec_line=$(sed -n 's/^Exec=//p' "$desktop" | head -n 1 | sed 's/ *%[fFuUdDnNickvm]//g')
echo "== Menu entry runs: $exec_line"

in_root useradd --create-home --shell /bin/sh player
as_player() {
  chroot --userspec=player:player "$root" env -i HOME=/home/player USER=player \
    PATH=/usr/local/bin:/usr/bin:/bin "$@"
}

echo "== Starting Xvfb and the menu entry as user player"
displayfile="$work/display"
rm -f "$displayfile"
chroot "$root" env -i PATH=/usr/bin:/bin Xvfb -displayfd 1 -nolisten tcp -screen 0 1280x1024x24 >"$displayfile" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$displayfile" ] && break
  sleep 0.1
done
display=":$(head -n 1 "$displayfile")"
[ "$display" != ":" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }

setsid chroot --userspec=player:player "$root" env -i HOME=/home/player USER=player \
  PATH=/usr/local/bin:/usr/bin:/bin DISPLAY="$display" sh -c "$exec_line" \
  >"$work/game.log" 2>&1 &
game_pid=$!

result=0
if windows=$(as_player env DISPLAY="$display" timeout 60 \
  xdotool search --sync --onlyvisible --class yomba 2>/dev/null); then
  echo "Mapped windows of the game:"
  for w in $windows; do
    echo "  $w: \"$(as_player env DISPLAY="$display" xdotool getwindowname "$w")\""
  done
  sleep 2
  DISPLAY="$display" import -window root "$work/screenshot.png" 2>/dev/null &&
    echo "Screenshot: $work/screenshot.png"
else
  echo "FAIL: no window of the game was mapped within 60 s"
  result=1
fi

folder="$root/home/player/.local/share/yomba"
if [ -d "$folder" ]; then
  count=$(find "$folder" -maxdepth 1 -name '*.wav' | wc -l)
  echo "Data folder /home/player/.local/share/yomba: $count sounds," \
    "owner $(in_root stat -c %U /home/player/.local/share/yomba)"
  [ "$count" -eq 14 ] || { echo "FAIL: expected 14 sounds"; result=1; }
else
  echo "FAIL: the data folder was not made"
  result=1
fi
kill -0 "$game_pid" 2>/dev/null || { echo "FAIL: the game is no longer running"; result=1; }

# With the player's cache empty the installed table is read, not computed.
rm -rf "$root/home/player/.cache/yomba"
table=$(as_player yomba-strategy 2>&1 | grep -E '^time:' || true)
echo "Strategy table: ${table:-none}"
case "$table" in
*"read from /usr/share/yomba/strategy.table"*) ;;
*) echo "FAIL: the installed strategy table was not read"; result=1 ;;
esac

echo "Game output:"
sed 's/^/  /' "$work/game.log"
if [ "$result" -eq 0 ]; then
  echo "== package check passed"
else
  echo "== package check FAILED"
fi
exit "$result"
