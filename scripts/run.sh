#!/usr/bin/env bash
# Builds the program and starts it in the folder of sample fields (samples/).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target marovane
cd samples
exec ../build/default/marovane "$@"
