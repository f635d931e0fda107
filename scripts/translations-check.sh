#!/usr/bin/env bash
# Fails when a catalogue in translations/ lacks a text of the sources or holds one unfinished:
# lupdate is run over copies of the catalogues, and each copy must come out unchanged, with
# every entry translated (each plural form too). `cmake --build <dir> --target
# update_translations` brings the catalogues up to date; a translator then fills them in.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$top/scripts/setup.sh" qt6-l10n-tools
lupdate=/usr/lib/qt6/bin/lupdate

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$top"
shopt -s nullglob
sources=(session/*.cpp session/*.h session/*/*.cpp session/*/*.h ui/*.cpp ui/*.h ui/*/*.cpp ui/*/*.h)
catalogues=(translations/yomba_*.ts)
if [ ${#catalogues[@]} -eq 0 ]; then
  echo "translations-check: no catalogues in translations/" >&2
  exit 1
fi

failed=0
for ts in "${catalogues[@]}"; do
  copy="$work/${ts##*/}"
  cp -- "$ts" "$copy"
  "$lupdate" -silent -no-obsolete -locations none "${sources[@]}" -ts "$copy" >/dev/null
  if ! cmp -s "$ts" "$copy"; then
    echo "$ts: not up to date with the sources (texts added or gone):" >&2
    diff -u "$ts" "$copy" | grep -E '^[-+] *<source>' | head -20 >&2 || true
    failed=1
  fi
  # An entry is finished when it has no type mark and a text (or every plural form has one).
  untranslated=$(python3 - "$copy" <<'PY'
import sys
import xml.etree.ElementTree as ET
bad = []
for context in ET.parse(sys.argv[1]).getroot().iter("context"):
    name = context.findtext("name")
    for message in context.iter("message"):
        t = message.find("translation")
        forms = t.findall("numerusform") if t is not None else []
        texts = [f.text for f in forms] if message.get("numerus") == "yes" else [t.text if t is not None else None]
        if t is None or t.get("type") is not None or not texts or not all(texts):
            bad.append("%s: %s" % (name, (message.findtext("source") or "").splitlines()[0][:70]))
print("\n".join(bad))
PY
)
  if [ -n "$untranslated" ]; then
    echo "$ts: $(wc -l <<<"$untranslated") texts not translated:" >&2
    head -20 <<<"$untranslated" | sed 's/^/  /' >&2
    failed=1
  fi
done
exit $failed
