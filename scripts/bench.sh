#!/usr/bin/env bash
# Builds with optimisation and runs the benchmarks; prints figures, checks nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build-bench}" BUILD_TYPE=Release bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
"${BUILD_DIR:-build-bench}/tests/bench_open_save" "$@"
