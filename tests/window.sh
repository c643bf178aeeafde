#!/usr/bin/env bash
# window.sh GAME: starts the real game and the real editor in a window and works them with real mouse events.
# Needs a display of its own; ctest runs it under xvfb-run.
set -euo pipefail
game=$1
root=$(cd "$(dirname "$0")/.." && pwd)
folder=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill $pid 2>/dev/null; rm -rf "$folder"' EXIT

fail() { echo "window test: $*" >&2; exit 1; }

start() {
  SDL_AUDIODRIVER=dummy "$game" --save-dir "$folder/save" --device-language en "$@" &
  pid=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name Quendrel) || fail "no window opened"
  xdotool getwindowgeometry "$window" | grep -q 420x750 || fail "the window is not 420 x 750"
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }

# repeat_until CONDITION ACTION: how many frames a second this machine manages must not matter.
repeat_until() {
  for _ in {1..200}; do
    eval "$1" && return
    kill -0 $pid || fail "the program ended by itself"
    eval "$2"
  done
  fail "never came true: $1"
}

close() { kill $pid; wait $pid || fail "the program did not end cleanly"; pid=; }

# The editor's Save (at 497, 85 of the 640 x 1142 view) asks for a name in the window and writes the level into the
# data folder; the player's files stay untouched.
save_in_editor() {
  click 326 56
  xdotool type --window "$window" --delay 50 window
  xdotool key --window "$window" Return
  sleep 0.5
}

start
repeat_until '[[ -f $folder/save/chat.quendrel_save ]]' 'click 210 400'
# The main save appears while the logo still slides away, and a tap then could open the first chat.
sleep 5
repeat_until 'grep -q "\"sound\":0" "$folder/save/settings"' 'click 378 720; sleep 1.5; click 210 97; sleep 1'
close

mkdir -p "$folder/data"
start --editor --data-dir "$folder/data"
sleep 1
save_in_editor
repeat_until '[[ -f $folder/data/levels/quendrel_window.save ]]' 'sleep 0.3'
grep -q '"level_w":6' "$folder/data/levels/quendrel_window.save" || fail "the saved level is not the editor's board"
[[ ! -e $folder/save/player ]] || fail "the editor wrote the player's wallet"

# The browser's Export shows the first level (1.1) in a dialog; Ctrl+C copies it out of the window, and Ctrl+V pastes
# it into Import's dialog. Saved again, it is that level.
# The browser makes a picture of every level as it opens.
click 273 56
sleep 3
click 371 133
sleep 0.5
xdotool key --window "$window" ctrl+c
sleep 0.5
xdotool key --window "$window" Escape
sleep 0.5
click 36 18
sleep 0.5
click 214 56
sleep 0.5
xdotool key --window "$window" ctrl+v
sleep 0.5
xdotool key --window "$window" Return
sleep 0.5
click 326 56
xdotool type --window "$window" --delay 50 copied
xdotool key --window "$window" Return
repeat_until '[[ -f $folder/data/levels/quendrel_copied.save ]]' 'sleep 0.3'
level_of() { grep -o '"level":\[[^]]*\]' "$1"; }
[[ $(level_of "$folder/data/levels/quendrel_copied.save") == "$(level_of "$root/data/levels/quendrel_1.1.save")" ]] ||
  fail "the level copied from Export and pasted into Import is not the first level"
close
