#!/usr/bin/env bash
# The benchmarks that measure against lua5.4, run where lua5.4 cannot be found: each must say
# "no figure", never "met" or "missed", and exit non-zero.
# Usage: bash bench/check-no-figure.sh [build folder]
set -uo pipefail
build=${1:-build}
status=0
for run in "bench_hscript_interp fib" "bench_hscript_parse --benchmark_min_time=0.01"; do
    bench=${run%% *}
    out=$(env PATH=/nonexistent "$build/bench/"$run 2>&1)
    rc=$?
    if [ $rc -eq 0 ] || ! grep -q "no figure" <<<"$out" || grep -qE ": (met|missed)$" <<<"$out"; then
        echo "$bench without its reference: exit $rc"
        echo "$out" | grep "goal:"
        status=1
    else
        echo "$bench without its reference: no figure, exit $rc"
    fi
done
exit $status
