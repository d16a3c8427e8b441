#!/usr/bin/env bash
# Runs clang-tidy, with the checks of .clang-tidy, over src/ and tools/, and fails on any finding. It takes about half an
# hour on three cores, so ./test leaves it out: run it by hand before a change that touches many files.
#
#   tests/checks/tidy.sh [BUILD_FOLDER [FILE_REGEX]]     (default: build/release, every file)
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
# shellcheck source=tools/setup/packages.sh
source tools/setup/packages.sh
install_missing clang-tidy-19 jq

build=${1:-build/release}
files=${2:-.}
[[ -f $build/compile_commands.json ]] || cmake --preset release > /dev/null

# The compile commands use a precompiled header that may not be built yet, and that clang-tidy need not share with the
# compiler: the header it was made from is read as text instead.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
jq '[.[] | .command |= (gsub(" -Xclang -include-pch -Xclang [^ ]+"; "") | gsub(" -Winvalid-pch"; ""))]' \
    "$build/compile_commands.json" > "$scratch/compile_commands.json"

run-clang-tidy-19 -p "$scratch" -j "${TIDY_JOBS:-$(nproc)}" -quiet "$PWD/(src|tools)/.*$files" 2>&1 |
    grep -vE '^(Running clang-tidy|[0-9]+ warnings? generated|Suppressed [0-9]+ warnings|Use -header-filter)' |
    tee "$scratch/output" || true
! grep -qE '(warning|error):' "$scratch/output"
