#!/usr/bin/env bash
# Builds the INI reader's fuzz target with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) and runs it for a while on the seed files of
# tests/fuzz/, with one worker for each core up to four. Exits non-zero when
# any input crashes it.
#   scripts/fuzz.sh [SECONDS]   (default 60; DECKWOOD_FUZZ_WORKERS=N sets the workers)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-${DECKWOOD_FUZZ_SECONDS:-60}}"
cxx=""
for c in clang++ clang++-14; do
  if command -v "$c" >/dev/null; then cxx="$c"; break; fi
done
if [ -z "$cxx" ]; then
  echo "fuzz.sh: clang++ is missing (scripts/deps.sh --test installs it)" >&2
  exit 1
fi
out=build/fuzz
mkdir -p "$out"
# Every address and undefined-behaviour check stays on. What is left out is
# what only cost time: coverage counters in the standard library's functions
# (fuzz/coverage_ignore.txt) and the tracing of comparisons, which under the
# undefined-behaviour checks mostly traced the checks' own pointer tests; the
# bytes that matter to the reader come from fuzz/ini.dict instead.
"$cxx" -std=c++20 -g -O2 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -fno-sanitize-coverage=trace-cmp -fsanitize-coverage-ignorelist=fuzz/coverage_ignore.txt \
  -Isrc fuzz/ini_fuzz.cpp src/engine/ini.cpp -o "$out/ini_fuzz"
# New inputs go to a scratch corpus; the seeds in the repository stay as they are.
work="$out/corpus"
rm -rf "$work"
mkdir -p "$work"
cp tests/fuzz/*.ini "$work"/
workers="${DECKWOOD_FUZZ_WORKERS:-$(nproc)}"
[ "$workers" -gt 4 ] && workers=4
[ "$workers" -lt 1 ] && workers=1
mode=()
[ "$workers" -gt 1 ] && mode=(-fork="$workers")
echo "fuzz.sh: running the INI reader for ${seconds}s, $workers worker(s)"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  "$out/ini_fuzz" "${mode[@]}" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
  -rss_limit_mb=2048 -dict=fuzz/ini.dict -artifact_prefix="$out/" -print_final_stats=1 \
  "$work" 2>"$out/fuzz.log" || {
    tail -n 60 "$out/fuzz.log" >&2
    echo "fuzz.sh: the INI reader crashed; the input is in $out/" >&2
    exit 1
  }
# One worker ends with its totals; several report them on their last status line.
grep -E "^(stat::number_of_executed_units|stat::new_units_added)" "$out/fuzz.log" ||
  grep -E "^#[0-9]+: cov:" "$out/fuzz.log" | tail -n 1 || true
echo "fuzz.sh: no crash"
