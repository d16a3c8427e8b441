#!/usr/bin/env bash
# Runs the game in a real window on a virtual display: it draws, takes a click, keeps its shape and ends on a signal.
# shellcheck source=tests/checks/common.sh
source "$(dirname "$0")/common.sh"

readonly screen_width=1280 screen_height=1200
Xvfb -displayfd 3 -screen 0 "${screen_width}x${screen_height}x24" -fbdir "$scratch" -nolisten tcp -noreset \
    3> "$scratch/display" 2> "$scratch/xvfb.log" &
xvfb=$!
eventually "the display" test -s "$scratch/display"
export DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
DISPLAY=:$(< "$scratch/display")

find_window() { window=$(xdotool search --onlyvisible --name '^Brannoc$'); }
measure() { eval "$(xdotool getwindowgeometry --shell "$window")"; }
has_size() { measure && [[ ${WIDTH}x$HEIGHT == "$1" ]]; }

# colour_at X Y: a pixel of the window as RRGGBB. The display's file ends with its rows, four bytes a pixel.
colour_at() {
    measure
    local from_end=$((((screen_height - Y - $2) * screen_width - X - $1) * 4))
    local screen=$scratch/Xvfb_screen0
    od -An -tx4 -N4 -j $(($(stat -c %s "$screen") - from_end)) "$screen" | cut -c4-
}
is_drawn() { [[ $(colour_at 20 20) != 000000 ]]; }
is_red() { [[ $(colour_at "$1" "$2") == ff0000 ]]; }
is_white() { [[ $(colour_at "$1" "$2") == ffffff ]]; }

start() {
    "$programs/brannoc" --data-dir "$scratch/saves" "$@" 2> "$scratch/log" &
    game=$!
    eventually "the window" has_started
    eventually "the first picture" is_drawn
}

has_started() {
    kill -0 "$game" 2> /dev/null || fail "the game did not start: $(< "$scratch/log")"
    find_window
}

stop() {
    kill "-$1" "$game"
    wait "$game" || fail "after SIG$1 the game exited with $?: $(< "$scratch/log")"
    ! grep -F '[exception]' "$scratch/log" || fail "an exception was caught"
}

start --size 540x960 --scene "$form"
! is_red 120 660 || fail "the card shows before the click"
xdotool mousemove --window "$window" 270 480 click 1
eventually "the click to show the card" is_red 120 660
xdotool windowsize "$window" 360 960
eventually "the window to regain its shape" has_size 360x640
eventually "the picture to follow" is_red 80 440
stop INT

# Sprites, particles, a masked list, wrapped text, a field and a button, all from data: the button shows its tick.
start --size 540x960 --scene "$(readlink -f "$(dirname "$0")/../scenes/showcase.json")"
! is_white 371 842 || fail "the tick shows before the click"
xdotool mousemove --window "$window" 270 845 click 1
eventually "the click to show the tick" is_white 371 842
stop INT

start
measure
((HEIGHT <= screen_height && WIDTH * 16 == HEIGHT * 9)) || fail "the default size is ${WIDTH}x$HEIGHT"
eventually "the game to save" compgen -G "$scratch/saves/*.json" > /dev/null
stop TERM

kill "$xvfb"
wait "$xvfb"
echo "The game runs in a real window."
