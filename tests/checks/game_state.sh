#!/usr/bin/env bash
# Plays the first level of a fresh install through the driver, by its taps alone, and checks what `state` tells of it.
# shellcheck source=tests/checks/common.sh
source "$(dirname "$0")/common.sh"

coproc driver { "$programs/brannoc-drive" --data-dir "$scratch/saves" --size 540x960 --seed 1; }
driver_pid=$!
exec {answers}<&"${driver[0]}"

# send COMMAND: sets $answer to the driver's answer, which must be ok.
send() {
    echo "$1" >&"${driver[1]}"
    read -r -t 120 -u "$answers" answer || fail "no answer to: $1"
    jq -e .ok <<< "$answer" > /dev/null || fail "$1 gave $answer"
}

# expect CONDITION: the state meets a jq condition.
expect() {
    send state
    jq -e "$1" <<< "$answer" > /dev/null || fail "expected $1 in $answer"
}

# await CONDITION: lets the game run until the state meets it.
await() {
    local tries
    for ((tries = 0; tries < 120; ++tries)); do
        send state
        jq -e "$1" <<< "$answer" > /dev/null && return
        send "wait 0.5"
    done
    fail "gave up waiting for $1; the state was $answer"
}

# press NAME: taps the button of that name where the state says it is.
press() {
    send state
    local point
    point=$(jq -r --arg name "$1" 'first(.buttons[] | select(.name == $name) | "\(.x) \(.y)") // empty' <<< "$answer")
    [[ -n $point ]] || fail "there is no button $1 in $answer"
    send "tap $point"
}

# tap_tube SLOT
tap_tube() {
    send state
    send "tap $(jq -r ".tubes[$1] | \"\(.x) \(.y)\"" <<< "$answer")"
}

fields='["ok", "screen", "popups", "dialog", "overlay", "level", "gameState", "ready", "selected", "undos", "gold",
         "gems", "tubes", "buttons", "texts", "exceptions"]'
expect "keys_unsorted == $fields"
expect '.screen == "LoadingScreen" and .tubes == [] and .ready == false and .selected == -1'

await '.overlay == "consent" or .ready'
if jq -e '.overlay == "consent"' <<< "$answer" > /dev/null; then
    expect '([.buttons[].name] | index("Accept")) and (.ready | not)'
    press Accept
fi

await '.ready'
expect "keys_unsorted == $fields"
expect '.screen == "PlayScreen" and .popups == [] and .dialog == null and .overlay == null'
expect '.level == 0 and .gameState == "Playing" and .selected == -1 and .undos == 5 and .exceptions == 0'
expect '[.tubes[].rings] == [[1], [1, 1, 1]] and all(.tubes[]; .x > 0 and .x < 540 and .y > 0 and .y < 960)'
expect '.texts | index("Level 1")'
expect '[.buttons[].name] | index("Pause") and (index("Next") | not)'

tap_tube 0
expect '.selected == 0 and (.ready | not)'
await '.ready'
expect '.selected == 0 and (.texts | index("Now tap the other peg to drop it"))'
tap_tube 1
expect '.selected == -1 and (.ready | not) and [.tubes[].rings] == [[], [1, 1, 1, 1]]'

await '.popups == ["PopupWin"]'
expect '.gameState == "Win" and ([.buttons[].name] | index("Next")) and (.ready | not)'
press Next
await '.ready'
expect '.level == 1 and .popups == [] and .gameState == "Playing" and (.texts | index("Level 2")) and .exceptions == 0'

send quit
wait "$driver_pid" || fail "the driver exited with $?"
