#!/usr/bin/env bash
# The game's window under Xvfb keeps the desktop's conventions: it names its class
# "twofold" (the desktop entry's StartupWMClass) and shows the app's icon; F11 fills the
# screen and gives the window back; losing the focus during play pauses under the pause
# dialog; the window opens again at the size and place it was closed at, and
# --fullscreen opens it fullscreen. With
# TWOFOLD_WINDOW_PICTURES=DIR the pictures it looks at are kept in DIR. Exits 77
# (skipped) when Xvfb, xdotool, xprop or ImageMagick is missing.
set -euo pipefail
trap 'echo "stopped at line $LINENO: $BASH_COMMAND (status $?)"' ERR
game=$1
for tool in Xvfb xdotool xprop import convert; do command -v "$tool" >/dev/null || exit 77; done

# shellcheck source=tests/window/XvfbKit.sh
source "$(dirname "${BASH_SOURCE[0]}")/XvfbKit.sh"
cleanup() {
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  [ -n "${pid:-}" ] && kill -KILL "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# The game's own class, whatever the environment running the tests says.
unset SDL_VIDEO_X11_WMCLASS SDL_VIDEO_WAYLAND_WMCLASS
# Fullscreen and the focus are the window manager's to give: without one (openbox here)
# only the class, the icon and the kept place are looked at.
wm=
if command -v openbox >/dev/null; then
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  sleep 1
fi
pictures=${TWOFOLD_WINDOW_PICTURES:-$work/pictures}
mkdir -p "$pictures"

quit_game() {
  kill -TERM "$pid"
  local status=0
  wait "$pid" || status=$?
  pid=
  [ "$status" -eq 0 ] || { echo "exit status $status"; cat "$work/out.log"; exit 1; }
}
tap() {
  local point
  point=$(window_point "$1" "$2")
  xdotool mousemove --window "$window" ${point% *} ${point#* } && sleep 0.1 && xdotool click 1 && sleep 0.5
}
# The green of the pause dialog's RESUME button beside its caption.
resume_shown() {
  local point pixel
  point=$(window_point 380 1080)
  import -window "$window" "$work/probe.png"
  pixel=$(convert "$work/probe.png" -format "%[fx:int(255*p{${point% *},${point#* }}.g)] %[fx:int(255*p{${point% *},${point#* }}.r)]" info:)
  [ "${pixel% *}" -gt 120 ] && [ "${pixel#* }" -lt 110 ]
}

start_game
# Nothing remembered: 85% of the screen's height at 9:16, centred.
[ "$HEIGHT" -eq 1088 ] && [ "$WIDTH" -eq 612 ] || { echo "a first window of ${WIDTH}x${HEIGHT}"; exit 1; }

class=$(xprop -id "$window" WM_CLASS)
echo "$class"
[ "$class" = 'WM_CLASS(STRING) = "twofold", "twofold"' ] || { echo "the window's class is not twofold"; exit 1; }
# _NET_WM_ICON holds the width, the height, then the pixels (set once the pictures are painted).
icon_numbers() { xprop -id "$window" -notype -f _NET_WM_ICON 32c ' = $0+\n' _NET_WM_ICON | sed 's/^[^=]*= //'; }
for _ in $(seq 20); do icon_numbers | grep -q '^128, 128,' && break; sleep 0.25; done
icon_numbers | grep -q '^128, 128,' || { echo "no 128-pixel icon on the window"; exit 1; }
# The icon's pixels, turned back into a picture: ARGB cardinals after the two sizes.
icon_numbers | tr -d ' ' | tr ',' '\n' | tail -n +3 |
  LC_ALL=C awk '{ a = int($1 / 16777216) % 256; r = int($1 / 65536) % 256; g = int($1 / 256) % 256; b = $1 % 256;
         printf "%c%c%c%c", r, g, b, a }' >"$work/icon.rgba"
convert -size 128x128 -depth 8 "rgba:$work/icon.rgba" "$pictures/icon.png"
[ "$(convert "$pictures/icon.png" -format '%k' info:)" -gt 20 ] || { echo "the icon is blank"; exit 1; }

if [ -n "$wm" ]; then
# F11 fills the screen; F11 again gives the window its size back.
xdotool key --window "$window" F11 && sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
import -window root "$pictures/fullscreen.png"
[ "$WIDTH" -eq 720 ] && [ "$HEIGHT" -eq 1280 ] || { echo "fullscreen is ${WIDTH}x${HEIGHT}"; exit 1; }
[ "$(convert "$pictures/fullscreen.png" -format '%k' info:)" -gt 40 ] || { echo "the fullscreen window looks empty"; exit 1; }
xdotool key --window "$window" F11 && sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" -eq 612 ] && [ "$HEIGHT" -eq 1088 ] || { echo "back from fullscreen at ${WIDTH}x${HEIGHT}"; exit 1; }

# In play, the focus going elsewhere stops the board under the pause dialog.
xdotool windowfocus --sync "$window"
tap 540 650   # PLAY on the boosters panel
tap 540 1100  # the start tap
resume_shown && { echo "paused before the focus went"; exit 1; }
xdotool windowfocus --sync "$(xwininfo -root | awk '/Window id:/ { print $4 }')" && sleep 1
import -window "$window" "$pictures/focus-lost.png"
resume_shown || { echo "losing the focus did not pause the game"; cat "$work/out.log"; exit 1; }
grep -q '"Setting_KeySavedGameData": "{' "$work/data/prefs.json" 2>/dev/null &&
  { echo "losing the focus stored the game as the background does"; exit 1; }
else
  echo "no window manager: fullscreen and the focus not looked at"
fi

# Moved and resized, then closed: it opens there again.
xdotool windowmove "$window" 40 60 && xdotool windowsize "$window" 400 720 && sleep 2
eval "$(xdotool getwindowgeometry --shell "$window")"
moved="$X $Y $WIDTH $HEIGHT"
quit_game
cat "$work/data/window.json"
start_game
[ "$X $Y $WIDTH $HEIGHT" = "$moved" ] || { echo "reopened at $X $Y $WIDTH $HEIGHT, closed at $moved"; exit 1; }
import -window root "$pictures/reopened.png"
quit_game
if [ -n "$wm" ]; then
  # --fullscreen fills the screen and keeps the windowed size to come back to.
  start_game --fullscreen
  [ "$WIDTH $HEIGHT" = "720 1280" ] || { echo "--fullscreen opened at ${WIDTH}x${HEIGHT}"; exit 1; }
  quit_game
  grep -q '"width": 400' "$work/data/window.json" && grep -q '"fullscreen": true' "$work/data/window.json" ||
    { echo "a fullscreen start kept the wrong place:"; cat "$work/data/window.json"; exit 1; }
fi
echo "the window is twofold with its icon, fills the screen and comes back, pauses without the focus, and reopens where it was left"
