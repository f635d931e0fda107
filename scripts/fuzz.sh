#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs them all at once, each for
# the given number of seconds (default 60). New corpus entries, crash files and logs go to a
# scratch folder (YOMBA_FUZZ_OUT, or a fresh one under /tmp); the seeds in fuzz/corpus are only
# read. Exits non-zero when any target found a crash, a hang or an oversized allocation.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"

# libclang-rt-14-dev carries libFuzzer and the sanitizer runtimes for clang 14.
bash "$top/scripts/setup.sh" clang libclang-rt-14-dev

build="$top/build-fuzz"
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DYOMBA_FUZZ=ON >/dev/null
targets=(fuzz_roster fuzz_history fuzz_average fuzz_jpeg fuzz_wav fuzz_rewrite)
cmake --build "$build" --target "${targets[@]}"

out="${YOMBA_FUZZ_OUT:-$(mktemp -d /tmp/yomba-fuzz.XXXXXX)}"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

pids=()
for t in "${targets[@]}"; do
  mkdir -p "$out/$t/corpus" "$out/$t/crashes"
  extra=()
  if [ -f "$top/fuzz/$t.dict" ]; then extra=(-dict="$top/fuzz/$t.dict"); fi
  # Pictures are larger than libFuzzer's default of 4 KB per input.
  if [ "$t" = fuzz_jpeg ]; then extra+=(-max_len=65536); fi
  "$build/fuzz/$t" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$out/$t/crashes/" "${extra[@]}" \
    "$out/$t/corpus" "$top/fuzz/corpus/$t" >"$out/$t/log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  rc=0
  wait "${pids[$i]}" || rc=$?
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$t/log" | tail -n 1)"
  found="$(find "$out/$t/crashes" -type f | wc -l)"
  echo "$t: exit $rc, ${runs:-?} runs, $found finding(s), corpus $(ls "$out/$t/corpus" | wc -l)"
  if [ "$rc" -ne 0 ] || [ "$found" -ne 0 ]; then failed=1; fi
done
echo "Logs, new corpus entries and findings: $out"
exit "$failed"
