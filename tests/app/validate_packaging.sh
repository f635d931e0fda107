#!/bin/sh
# validate_packaging.sh <packaging folder>
# The menu entry and the AppStream description as the desktop's own tools check them, offline.
# Skipped (77) when appstreamcli (package appstream) is missing; the menu entry is checked
# when desktop-file-validate (package desktop-file-utils) is there.
set -eu
dir=$1
id=io.github.yomba.Yomba

if ! command -v appstreamcli >/dev/null 2>&1; then
    echo "skipped: appstreamcli is not installed (Debian package appstream)"
    exit 77
fi
status=0
appstreamcli validate --no-net --explain "$dir/$id.metainfo.xml" || status=1
if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$dir/$id.desktop" || status=1
else
    echo "note: desktop-file-validate is not installed (Debian package desktop-file-utils)"
fi
exit $status
