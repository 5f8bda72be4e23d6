# Shared by the window tests: a display of their own under Xvfb, the game started on it
# and points of the game's canvas inside its window. Source it after `set -euo pipefail`
# with $game set; it sets $work (a fresh folder), $xvfb, DISPLAY and, per start, $pid,
# $window and the window's X, Y, WIDTH and HEIGHT.

work=$(mktemp -d)
# Xvfb picks a free display itself and writes its number, so runs side by side never meet.
Xvfb -displayfd 3 -screen 0 720x1280x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")" SDL_AUDIODRIVER=dummy
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

start_game() {
  "$game" --data-dir "$work/data" "$@" >>"$work/out.log" 2>&1 &
  pid=$!
  # The whole list, then its first line: a pipe into head could cut xdotool off while it
  # still writes a second window, and pipefail would end the script without a word.
  window=$(timeout 20 xdotool search --sync --onlyvisible --name Twofold) || true
  window=${window%%$'\n'*}
  [ -n "$window" ] || { echo "no window"; cat "$work/out.log"; exit 1; }
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
}

# A point given in the game's 1080 x 1920 canvas (origin bottom-left) inside the window,
# which letterboxes the game to 9:16.
window_point() {
  local scale offx offy
  scale=$(echo "if ($WIDTH / 1080 < $HEIGHT / 1920) $WIDTH / 1080 else $HEIGHT / 1920" | bc -l)
  offx=$(echo "($WIDTH - 1080 * $scale) / 2" | bc -l)
  offy=$(echo "($HEIGHT - 1920 * $scale) / 2" | bc -l)
  printf '%.0f %.0f' "$(echo "$offx + $1 * $scale" | bc -l)" "$(echo "$offy + (1920 - $2) * $scale" | bc -l)"
}
