#!/usr/bin/env bash
# Builds the fuzz targets with clang (build-fuzz) and runs each for SECONDS
# (default 60), one after another, from the seeds in tests/fuzz/corpus.
#   tests/fuzz/run.sh [SECONDS]
# FUZZ_TARGETS picks some ("questions pictures"); FUZZ_ARGS adds libFuzzer
# options. What a run finds is kept in build-fuzz/corpus/TARGET; a crash is
# written to build-fuzz/artifacts/ and ends the script with a failure.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
targets=(${FUZZ_TARGETS:-questions high_scores pictures font_contents font_size own_questions})
build=build-fuzz

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

mkdir -p "$build/artifacts"
status=0
for target in "${targets[@]}"; do
  mkdir -p "$build/corpus/$target"
  log="$build/fuzz_$target.log"
  if ASAN_OPTIONS=${ASAN_OPTIONS:-allocator_may_return_null=1} "$build/tests/fuzz/fuzz_$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/${target}-" ${FUZZ_ARGS:-} \
    "$build/corpus/$target" "tests/fuzz/corpus/$target" >"$log" 2>&1; then
    result=ok
  else
    result=FAILED
    status=1
    tail -40 "$log" >&2
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  printf '%-14s %-6s %12s runs in %ss  (%s)\n' "$target" "$result" "${runs:-?}" "$seconds" "$log"
done
exit "$status"
