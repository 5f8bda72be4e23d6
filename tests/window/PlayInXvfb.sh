#!/usr/bin/env bash
# Plays the real game in a window under Xvfb the way a person would: presses PLAY,
# taps to start, shoots a block, takes a screenshot and checks that a board was drawn
# and the game is still running. Pauses, resizes, hides and shows the window, which
# must paint the still pause dialog again each time. Then hides the window (the game goes to the
# background and stores the game in progress), kills it the way a phone would, starts
# it again on the same data and checks that the game came back (no boosters panel in
# front of it). Then it ends the game with SIGTERM and checks that it quit cleanly and
# wrote the store. The first run serves what the window serves by default, rewarded
# advertisements only, so no card may come over the panel; the relaunch serves none
# (--no-ads); a last run serves every format (--ads all) and closes the app-open card
# with its Close button, as a player would. Exits 77 (skipped) when Xvfb or xdotool is
# missing.
set -euo pipefail
# A command that fails outside a check ends the script: it says which, never silently.
trap 'echo "stopped at line $LINENO: $BASH_COMMAND (status $?)"' ERR
game=$1
command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v import >/dev/null || exit 77

# shellcheck source=tests/window/XvfbKit.sh
source "$(dirname "${BASH_SOURCE[0]}")/XvfbKit.sh"
cleanup() {
  kill "$xvfb" 2>/dev/null || true
  [ -n "${pid:-}" ] && kill -KILL "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

start_game

press() {
  local point
  point=$(window_point "$1" "$2")
  xdotool mousemove --window "$window" ${point% *} ${point#* }
  sleep 0.1
}
# Whether the window shows the green of the PLAY button at its place on the panel: a
# point on its face left of the caption, green well above red and blue.
play_button_shown() {
  local point green red blue
  point=$(window_point 350 650)
  import -window "$window" "$work/probe.png"
  read -r red green blue < <(convert "$work/probe.png" -format "%[fx:int(255*p{${point% *},${point#* }}.r)] %[fx:int(255*p{${point% *},${point#* }}.g)] %[fx:int(255*p{${point% *},${point#* }}.b)]" info:)
  [ "$green" -gt $((red + 50)) ] && [ "$green" -gt $((blue + 30)) ]
}
# A sanitizer build on a busy machine may take a few seconds to draw its first frame.
first_frame_shown() {
  for _ in $(seq 20); do play_button_shown && return 0; sleep 0.5; done
  return 1
}
first_frame_shown || { echo "no PLAY button on a fresh start"; exit 1; }
# The battle asks for an app-open card a second in and the bottom banner three seconds in:
# by default the window fills neither, and the panel stays in view.
sleep 4
play_button_shown || { echo "something came over the boosters panel with the default advertisements"; exit 1; }
press 540 650 && xdotool click 1 && sleep 0.5          # PLAY on the boosters panel
press 540 1100 && xdotool click 1 && sleep 0.5         # the start tap
press 540 1100 && xdotool mousedown 1 && sleep 0.3     # aim at the middle column
xdotool mouseup 1 && sleep 1.0                         # and shoot

import -window root "$work/shot.png"
colours=$(convert "$work/shot.png" -format '%k' info:)
echo "screenshot colours: $colours"
[ "$colours" -gt 40 ] || { echo "the window looks empty"; exit 1; }
kill -0 "$pid" || { echo "the game died"; cat "$work/out.log"; exit 1; }

# The pause dialog is a still screen, which the window does not draw again by itself:
# a resize or hiding and showing the window spoils its picture, and the window must
# paint it anew.
# The green of the RESUME button must be found where the new size puts it.
resume_shown() {
  local point pixel
  point=$(window_point 380 1080)  # beside the caption
  import -window "$window" "$work/probe.png"
  pixel=$(convert "$work/probe.png" -format "%[fx:int(255*p{${point% *},${point#* }}.g)] %[fx:int(255*p{${point% *},${point#* }}.r)]" info:)
  [ "${pixel% *}" -gt 120 ] && [ "${pixel#* }" -lt 110 ]
}
xdotool key --window "$window" Escape && sleep 1
resume_shown || { echo "no pause dialog"; exit 1; }
xdotool windowsize "$window" 360 640 && sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"  # the new WIDTH, HEIGHT
resume_shown || { echo "the still pause dialog was not painted again after a resize"; exit 1; }
xdotool windowunmap "$window" && sleep 0.5 && xdotool windowmap "$window" && sleep 1
resume_shown || { echo "the still pause dialog was not painted again when shown again"; exit 1; }
xdotool key --window "$window" Escape && sleep 0.5

xdotool windowunmap "$window" && sleep 1
grep -q '"Setting_KeySavedGameData": "{' "$work/data/prefs.json" || { echo "no saved game on disk"; exit 1; }
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
start_game --no-ads
# An empty window has no boosters panel either: judge the relaunched game only once it
# has drawn its battle, however long a sanitizer build on a busy machine takes to start.
battle_drawn() {
  import -window "$window" "$work/probe.png"
  [ "$(convert "$work/probe.png" -format '%k' info:)" -gt 40 ]
}
for _ in $(seq 20); do battle_drawn && break; sleep 0.5; done
battle_drawn || { echo "the relaunched game drew nothing"; cat "$work/out.log"; exit 1; }
play_button_shown && { echo "the saved game did not come back"; exit 1; }

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || { echo "exit status $status"; cat "$work/out.log"; exit 1; }
grep -q '"Setting_KeyPlayCount": 2' "$work/data/prefs.json" || { echo "store not written"; exit 1; }
grep -q '"COUNT"' "$work/data/prefs.json" || { echo "no COUNT in the store"; exit 1; }

# With every test advertisement: the app-open card comes a second into the battle and
# covers the boosters panel; its Close button (top right) gives the panel back.
rm -rf "$work/data"
start_game --ads all
close_shown() {
  local point pixel
  point=$(window_point 760 1750)  # inside the button, clear of its caption
  import -window "$window" "$work/probe.png"
  pixel=$(convert "$work/probe.png" -format "%[fx:int(255*p{${point% *},${point#* }}.r)] %[fx:int(255*p{${point% *},${point#* }}.b)]" info:)
  [ "${pixel% *}" -gt 200 ] && [ "${pixel#* }" -gt 200 ]
}
for _ in $(seq 40); do close_shown && break; sleep 0.25; done
close_shown || { echo "no advertisement card with a Close button"; exit 1; }
play_button_shown && { echo "the card does not cover the panel"; exit 1; }
press 888 1806 && xdotool click 1 && sleep 1
for _ in $(seq 20); do play_button_shown && break; sleep 0.25; done
play_button_shown || { echo "the Close button did not close the card"; exit 1; }
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || { echo "exit status $status with advertisements"; cat "$work/out.log"; exit 1; }
echo "played in a window, came back after a kill, quit cleanly, and closed a test advertisement"
