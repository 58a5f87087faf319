#!/usr/bin/env bash
# Renders the program's main, progress and log windows to PNG files in docs/ (or the folder
# given), from a run of the sample macro over the sample fields. The main window shows samples/;
# the run goes over a copy, so that samples/ stays as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
out="$(realpath -m "${1:-docs}")"
bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target marovane_gui_tests
MAROVANE_PICTURES="$out" QT_QPA_PLATFORM=offscreen \
    ./build/default/tests/marovane_gui_tests --gtest_filter='WindowPictures.*'
echo "Pictures in $out"
