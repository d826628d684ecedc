#!/usr/bin/env bash
# Renders a screenshot of each of the program's windows into docs/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
QT_QPA_PLATFORM=offscreen "${BUILD_DIR:-build}/tests/render_screenshots" docs
