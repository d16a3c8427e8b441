#!/usr/bin/env bash
# Checks the driver's commands, and that both programs refuse a bad start with one clear line.
# shellcheck source=tests/checks/common.sh
source "$(dirname "$0")/common.sh"

coproc driver { "$programs/brannoc-drive" --data-dir "$scratch/saves" --scene "$form" --seed 1 --clock 2027-03-01T08:00:00; }
driver_pid=$!
exec {answers}<&"${driver[0]}"

# ask COMMAND [CONDITION]: the answer meets a jq condition.
ask() {
    local answer
    echo "$1" >&"${driver[1]}"
    read -r -t 120 -u "$answers" answer || fail "no answer to: $1"
    jq -e "${2:-.ok}" <<< "$answer" > /dev/null || fail "$1 gave $answer"
}

ask state '.overlay == null and .texts == [] and .exceptions == 0'
ask state '.buttons == [{name: "Name", x: 270, y: 240}, {name: "Greet", x: 270, y: 480}]'
for command in "tap 270 240" "type Ada L" "tap 270 480" "drag 10 10 90 90" "wait 0" "focus 0" "focus 1" "online 0" "clock 86400"; do
    ask "$command"
done
ask state '.texts == ["Ada L", "Hello"]'
for command in "" dance "tap 1" "tap a b" "wait -1" "wait nan" "focus 2" "shot $scratch/no/such/folder.png"; do
    ask "$command" '.ok == false and .error != ""'
done
ask "shot $scratch/a picture.png"
[[ -s "$scratch/a picture.png" ]] || fail "there is no picture"

echo '{"nodes": [{"name": "Odd", "components": {"NoSuchType": {}}}]}' > "$scratch/broken.json"
refuses "in use" "$programs/brannoc" --data-dir "$scratch/saves"
refuses "data folder" "$programs/brannoc" --data-dir /proc/self
refuses "--size" "$programs/brannoc" --size 540
refuses "--colour" "$programs/brannoc" --colour
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$programs/brannoc" --data-dir "$scratch/other"
refuses "--clock" "$programs/brannoc-drive" --clock noon
refuses "NoSuchType" "$programs/brannoc-drive" --scene "$scratch/broken.json"

displays=$(readlink -f "$(dirname "$0")/../scenes/displays.json")
printf 'wait 5\nstate\n' | "$programs/brannoc-drive" --scene "$displays" 2> /dev/null | tail -n 1 |
    jq -e '.texts | contains(["70%", "0045", "15/30", "Blue", "Level 2"])' > /dev/null ||
    fail "the displays fixture does not find what lies beside it"

ask quit
wait "$driver_pid" || fail "the driver exited with $?"
