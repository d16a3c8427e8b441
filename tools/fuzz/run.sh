#!/usr/bin/env bash
# Fuzzes one target for a while: tools/fuzz/run.sh TARGET [SECONDS] [libFuzzer options...]
# Build it first with: cmake --preset fuzz && cmake --build --preset fuzz
# The corpus grows in build/fuzz/corpus/TARGET from the seeds; what makes the game fail lands in build/fuzz/found/TARGET.
# An input that found a fault belongs in tools/fuzz/found/TARGET once it is mended, where the tests replay it.
set -euo pipefail

cd "$(dirname "$(readlink -f "$0")")/../.."
target=${1:?"which target? brannoc-fuzz with no BRANNOC_FUZZ_TARGET lists them"}
seconds=${2:-300}
shift $(($# < 2 ? $# : 2))

corpus=build/fuzz/corpus/$target
found=build/fuzz/found/$target
mkdir -p "$corpus" "$found"
seeds=()
for folder in "tools/fuzz/seeds/$target" "tools/fuzz/found/$target"; do
    [[ -d $folder ]] && seeds+=("$folder")
done

BRANNOC_FUZZ_TARGET=$target exec build/fuzz/brannoc-fuzz -max_total_time="$seconds" -timeout=60 -rss_limit_mb=4096 \
    -artifact_prefix="$found/" -print_final_stats=1 "$@" "$corpus" "${seeds[@]}"
