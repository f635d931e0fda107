#!/bin/sh
# package_test.sh <build folder>
# The Debian package cpack makes of the build: made after a build that lacks some of the files
# it takes, its Depends name a package for every library that one of its programs or modules
# needs, the programs run from the unpacked package and read the table it carries; without the
# tools that find those libraries no package is made. Skipped (77) without dpkg-dev, file or
# readelf (package binutils).
set -eu
build=$1
for tool in dpkg dpkg-deb dpkg-shlibdeps file readelf; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed (Debian packages dpkg-dev file binutils)"
        exit 77
    fi
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

package() { # package <output folder> [cpack options]: the log in <output folder>.log
    out=$1
    shift
    cpack --config "$build/CPackConfig.cmake" -B "$out" "$@" >"$out.log" 2>&1
}

# A build made for playing lacks the smaller icons; cpack builds what it takes first.
rm -f "$build/icons/48/yomba.png"
if ! package "$scratch/out"; then
    cat "$scratch/out.log"
    echo "FAIL: cpack made no package"
    exit 1
fi
deb=$(ls "$scratch"/out/yomba_*.deb)
depends=$(dpkg-deb --field "$deb" Depends)
echo "Depends: $depends"
# The names in Depends, without versions, one a line (an alternative counts too).
echo "$depends" | tr ',|' '\n\n' | sed 's/(.*)//; s/[[:space:]]//g; /^$/d' >"$scratch/depends"

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
find "$root" -type f >"$scratch/files"
elves=0
while read -r f; do
    readelf -h "$f" >/dev/null 2>&1 || continue
    elves=$((elves + 1))
    name=${f#"$root"}
    readelf -d "$f" >"$scratch/dynamic"
    if grep -Eq '\((RUNPATH|RPATH)\)' "$scratch/dynamic"; then
        fail "$name keeps a library path: $(grep -E '\((RUNPATH|RPATH)\)' "$scratch/dynamic")"
    fi
    for lib in $(sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p' "$scratch/dynamic"); do
        grep -q "/$lib\$" "$scratch/files" && continue
        # The file the loader takes here, and the packages that hold it (dpkg knows a file of
        # the merged /usr by one of its two paths): "pkg:arch[, pkg2:arch]: /path".
        # The dynamic loader is listed by its path alone: "/lib64/ld-linux-x86-64.so.2 (0x…)".
        path=$(ldd "$f" | awk -v lib="$lib" '$1 == lib && $2 == "=>" { print $3 }
            $1 ~ ("/" lib "$") { print $1 }' | head -n 1)
        case "$path" in
        /*) ;;
        *) fail "$name needs $lib, which is not installed here"; continue ;;
        esac
        owners=$({ dpkg -S "$path" || dpkg -S "/usr$path" || dpkg -S "${path#/usr}"; } 2>/dev/null |
            grep -v '^diversion' | sed -n 's/: \/.*//p' | tr ',' '\n' |
            sed 's/:.*//; s/[[:space:]]//g' | sort -u)
        if [ -z "$owners" ]; then
            fail "$name needs $path, which no installed package holds"
            continue
        fi
        echo "$owners" | grep -qxFf "$scratch/depends" ||
            fail "$name needs $lib of $(echo "$owners" | tr '\n' ' ')which Depends does not name"
    done
done <"$scratch/files"
[ "$elves" -ge 4 ] || fail "only $elves programs and modules in the package"

# The installed programs run from the unpacked package, finding only its own folder besides
# the system's libraries.
run() {
    env -i PATH=/usr/bin:/bin HOME="$scratch/home" XDG_CACHE_HOME="$scratch/cache" \
        LD_LIBRARY_PATH="$root/usr/lib/yomba" QT_QPA_PLATFORM=offscreen YOMBA_NO_SETTINGS=1 "$@"
}
mkdir -p "$scratch/home" "$scratch/cache"
run "$root/usr/bin/yomba-strategy" --help >"$scratch/help" 2>&1 ||
    fail "yomba-strategy --help: $(cat "$scratch/help")"
grep -q '^usage: yomba-strategy' "$scratch/help" || fail "yomba-strategy --help printed no usage"
# With the cache empty the carried table is read, not computed.
run "$root/usr/bin/yomba-strategy" >"$scratch/table" 2>&1 ||
    fail "yomba-strategy: $(cat "$scratch/table")"
grep -qF "read from $root/usr/share/yomba/strategy.table" "$scratch/table" ||
    fail "the packaged table was not read: $(grep '^time:' "$scratch/table")"
for module in "$root"/usr/lib/yomba/*.so; do
    if ldd "$module" | grep -q 'not found'; then
        fail "${module#"$root"} misses $(ldd "$module" | grep 'not found')"
    fi
done
# The game keeps running (in its first dialog) until it is stopped.
mkdir -p "$scratch/play"
status=0
(cd "$scratch/play" && run timeout 3 "$root/usr/bin/yomba" >"$scratch/game" 2>&1) || status=$?
[ "$status" -eq 124 ] || fail "yomba ended with $status: $(cat "$scratch/game")"

# A package whose Depends name none of its libraries is not made.
if package "$scratch/bare" -D CPACK_DEBIAN_PACKAGE_SHLIBDEPS=OFF; then
    fail "cpack made a package without library dependencies"
fi
ls "$scratch"/bare/yomba_*.deb >/dev/null 2>&1 &&
    fail "a package without library dependencies is left"

# Without dpkg-shlibdeps or file cpack stops at once and names the Debian package that holds it.
# The tool is hidden by a file that cannot be run, bound over it where only cpack sees it.
if [ "$(id -u)" -eq 0 ] && unshare -m true 2>/dev/null; then
    : >"$scratch/not-a-program"
    for case in dpkg-shlibdeps:dpkg-dev file:file; do
        tool=${case%%:*}
        holder=${case#*:}
        out="$scratch/without-$tool"
        status=0
        unshare -m sh -c 'mount --make-rprivate / && mount --bind "$1" "$(command -v "$2")" &&
            shift 2 && exec "$@"' sh "$scratch/not-a-program" "$tool" \
            cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out.log" 2>&1 || status=$?
        [ "$status" -ne 0 ] || fail "without $tool cpack made a package"
        # CMake wraps its messages: the log is read as one line.
        tr -s '\n ' '  ' <"$out.log" | grep -q "Debian package $holder" ||
            fail "without $tool: $(tail -n 5 "$out.log")"
        ls "$out"/yomba_*.deb >/dev/null 2>&1 && fail "without $tool a package is left"
    done
else
    echo "note: not root or no mount namespace, so cpack without its tools is not tried"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "package: all passed"
