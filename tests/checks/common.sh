# shellcheck shell=bash
# Shared by the checks that run the real programs. Their one argument is the build folder.
set -euo pipefail

# shellcheck disable=SC2034
{
    programs=$(readlink -f "$1")
    form=$(readlink -f "$(dirname "$0")/../scenes/scenes/name_form.json")
}
scratch=$(mktemp -d)
trap 'jobs -p | xargs -r kill 2> /dev/null || true; rm -rf "$scratch"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# refuses TEXT COMMAND...: the command fails with exactly one line, which contains the text.
refuses() {
    local expected=$1 output
    shift
    output=$("$@" 2>&1 < /dev/null) && fail "$* did not fail"
    [[ $output == *"$expected"* && $output != *$'\n'* ]] || fail "$* said: $output"
}

# eventually WHAT COMMAND...
eventually() {
    local what=$1 deadline=$((SECONDS + 60))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail "gave up waiting for $what"
        sleep 0.1
    done
}
