#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs every corpus and regression input once through its
# target, under the limits of the fuzzing campaigns: no crash, sanitizer report or leak, at most
# 1 s per input and 256 MB. A replay, not a campaign: a few minutes at most.
#   bash tests/fuzz/replay.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/../.."
bash scripts/install-deps.sh libclang-rt-14-dev
build="${1:-build/fuzz-replay}"
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DMAROVANE_FUZZ=ON \
    -DMAROVANE_BUILD_GUI=OFF -DMAROVANE_BUILD_TESTS=OFF -DMAROVANE_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"

# A small quarantine keeps the address sanitizer's own memory inside the 256 MB.
export ASAN_OPTIONS=quarantine_size_mb=16:malloc_context_size=10:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1
limits=(-rss_limit_mb=256 -malloc_limit_mb=256 -timeout=1)
failed=0
for target in krd dat vec buffer macro statistics collect viewer run; do
    inputs=()
    for folder in "tests/fuzz/corpus/$target" "tests/fuzz/regressions/$target"; do
        [ -d "$folder" ] && while IFS= read -r -d '' file; do inputs+=("$file"); done \
            < <(find "$folder" -type f -print0 | sort -z)
    done
    [ ${#inputs[@]} -eq 0 ] && continue
    log="$build/replay-$target.log"
    # Files named on the command line are each run once, and nothing is written beside them.
    if "$build/tests/fuzz/fuzz_$target" "${limits[@]}" "${inputs[@]}" >"$log" 2>&1; then
        echo "fuzz replay $target: ${#inputs[@]} inputs passed"
    else
        echo "fuzz replay $target: FAILED, see $log"
        tail -n 40 "$log"
        failed=1
    fi
done
exit $failed
