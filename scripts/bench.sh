#!/usr/bin/env bash
# Builds with optimisation and runs the benchmarks; prints figures, checks nothing.
#   bench.sh            both benchmarks
#   bench.sh open-save  Open ROM + Save ROM beside a plain POSIX loop
#   bench.sh start      cold start and peak memory beside a bare Qt program
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build-bench}"
BUILD_DIR="$build" BUILD_TYPE=Release bash scripts/build.sh >/dev/null
what="${1:-all}"

if [ "$what" = all ] || [ "$what" = open-save ]; then
    echo "== Open ROM + Save ROM, medians of ${ROUNDS:-300} rounds"
    QT_QPA_PLATFORM=offscreen "$build/tests/bench_open_save" "${ROUNDS:-300}" 2>/dev/null
fi

if [ "$what" = all ] || [ "$what" = start ]; then
    runs="${RUNS:-21}"
    median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
    measure() { # program -> "median_ms median_kib"
        local out
        out=$(for _ in $(seq 1 "$runs"); do "$@" 2>/dev/null; done)
        echo "$(awk '{ print $2 }' <<<"$out" | median) $(awk '{ print $4 }' <<<"$out" | median)"
    }
    report() {
        read -r qms qkib < <(measure "$build/tests/bench_start_quillmere")
        read -r bms bkib < <(measure "$build/tests/bench_start_bare")
        read -r tms tkib < <(measure "$build/tests/bench_start_bare" text)
        printf "%-26s %12s %12s\n" "" "start (ms)" "peak (KiB)"
        printf "%-26s %12.1f %12d\n" "quillmere" "$qms" "$qkib"
        printf "%-26s %12.1f %12d\n" "bare Qt, empty window" "$bms" "$bkib"
        printf "%-26s %12.1f %12d\n" "bare Qt, one line of text" "$tms" "$tkib"
        awk -v a="$qms" -v b="$bms" -v c="$qkib" -v d="$bkib" \
            'BEGIN { printf "%-26s %12.2f %12.2f\n", "ratio to the empty window", a / b, c / d }'
        awk -v a="$qms" -v b="$tms" -v c="$qkib" -v d="$tkib" \
            'BEGIN { printf "%-26s %12.2f %12.2f\n", "ratio to one line of text", a / b, c / d }'
    }
    if [ -n "${BENCH_ON_DISPLAY:-}" ]; then
        report
    elif [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
        echo "== Cold start until the main window is shown, and peak memory: medians of $runs runs on Xvfb"
        unset QT_QPA_PLATFORM
        BENCH_ON_DISPLAY=1 xvfb-run -a bash "$0" start
    else
        echo "== Cold start until the main window is shown, and peak memory: medians of $runs runs"
        report
    fi
fi
