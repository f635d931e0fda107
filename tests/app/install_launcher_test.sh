#!/bin/sh
# install_launcher_test.sh <build folder>
# The install layout of the build, and the launcher's rules for the player's data folder: made
# when missing, given the sample sounds only while it holds no sound of its own, never a file
# replaced, the program started inside it.
set -eu

build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

expectFile() {
    [ -f "$1" ] || fail "missing $1"
}

expectContent() {
    [ "$(cat "$1" 2>/dev/null)" = "$2" ] || fail "$1 holds '$(cat "$1" 2>/dev/null)', not '$2'"
}

# A prefix with a blank in it: the launcher must quote every path it builds.
prefix="$scratch/opt/yomba games"
cmake --install "$build" --prefix "$prefix" >/dev/null

id=io.github.yomba.Yomba
sounds="Rolldice.wav BigCheer.wav Yes.wav Ooh.wav Dummy.wav Bummer.wav Doubled.wav doh.wav
NiceG.wav YouMiss.wav YFTUYY.wav Awww.wav Clap.wav TYFPY.wav"
expectFile "$prefix/bin/yomba"
expectFile "$prefix/bin/yomba-launcher"
[ -x "$prefix/bin/yomba-launcher" ] || fail "launcher not executable"
expectFile "$prefix/share/metainfo/$id.metainfo.xml"
expectFile "$prefix/bin/yomba-strategy"
if [ -f "$build/services/yomba_soundout.so" ]; then
    expectFile "$prefix/lib/yomba/yomba_soundout.so"
fi
if [ -f "$build/ui/yomba_reviewchart.so" ]; then
    expectFile "$prefix/lib/yomba/yomba_reviewchart.so"
fi
for size in 48 128 256; do
    expectFile "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png"
done
for s in $sounds; do
    expectFile "$prefix/share/yomba/sounds/$s"
done

desktop="$prefix/share/applications/$id.desktop"
expectFile "$desktop"
for line in Type=Application Name=Yomba Icon=$id Exec=yomba-launcher Terminal=false \
    'Categories=Game;BoardGame;' StartupWMClass=yomba; do
    grep -qx -- "$line" "$desktop" || fail "desktop entry lacks $line"
done
grep -q '^Comment=.' "$desktop" || fail "desktop entry lacks a Comment"
if command -v appstreamcli >/dev/null 2>&1; then
    appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
        fail "metainfo does not validate"
fi

# The stub program records where it was started and with what.
cat >"$prefix/bin/yomba" <<'STUB'
#!/bin/sh
pwd >"$STUB_LOG"
echo "$@" >>"$STUB_LOG"
STUB
chmod +x "$prefix/bin/yomba"

launch() { # launch <home> [XDG_DATA_HOME]
    rm -f "$scratch/log"
    if [ $# -ge 2 ]; then
        env -u XDG_DATA_HOME HOME="$1" XDG_DATA_HOME="$2" STUB_LOG="$scratch/log" \
            "$prefix/bin/yomba-launcher" one two
    else
        env -u XDG_DATA_HOME HOME="$1" STUB_LOG="$scratch/log" "$prefix/bin/yomba-launcher" one two
    fi
}

expectStartedIn() {
    [ "$(sed -n 1p "$scratch/log" 2>/dev/null)" = "$1" ] || fail "program not started in $1"
    [ "$(sed -n 2p "$scratch/log" 2>/dev/null)" = "one two" ] || fail "arguments not passed on"
}

# First start: the folder is made and given every sample sound.
home="$scratch/first home"
mkdir -p "$home"
launch "$home"
expectStartedIn "$home/.local/share/yomba"
for s in $sounds; do
    cmp -s "$prefix/share/yomba/sounds/$s" "$home/.local/share/yomba/$s" || fail "first: $s not copied"
done

# An absolute XDG_DATA_HOME is used; a relative one is ignored.
home="$scratch/xdg"
mkdir -p "$home/data"
launch "$home" "$home/data"
expectStartedIn "$home/data/yomba"
expectFile "$home/data/yomba/Yes.wav"
launch "$home" "relative/data"
expectStartedIn "$home/.local/share/yomba"

# A folder with the player's files but no sound gets the samples; his files stay as they were.
home="$scratch/nosound"
mkdir -p "$home/.local/share/yomba"
printf 'Ann\r\n' >"$home/.local/share/yomba/PlayerNm.Dat"
launch "$home"
expectContent "$home/.local/share/yomba/PlayerNm.Dat" "$(printf 'Ann\r')"
expectFile "$home/.local/share/yomba/TYFPY.wav"

# A sound of the player's own, under any letter case, keeps the samples out; his sound stays.
for own in Yes.wav party.WAV; do
    home="$scratch/own-$own"
    mkdir -p "$home/.local/share/yomba"
    echo mine >"$home/.local/share/yomba/$own"
    launch "$home"
    expectContent "$home/.local/share/yomba/$own" mine
    [ "$(ls "$home/.local/share/yomba" | wc -l)" -eq 1 ] || fail "own $own: samples copied"
done

# Found through PATH, the launcher still finds the program and the samples beside it.
home="$scratch/path"
mkdir -p "$home"
rm -f "$scratch/log"
env -u XDG_DATA_HOME HOME="$home" STUB_LOG="$scratch/log" PATH="$prefix/bin:$PATH" \
    yomba-launcher one two
expectStartedIn "$home/.local/share/yomba"
expectFile "$home/.local/share/yomba/Clap.wav"

# Without installed samples the program still starts.
mv "$prefix/share/yomba/sounds" "$scratch/sounds-away"
home="$scratch/nosamples"
mkdir -p "$home"
launch "$home"
expectStartedIn "$home/.local/share/yomba"

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "install and launcher: all passed"
