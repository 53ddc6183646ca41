#!/usr/bin/env bash
# End to end: the real game in a real window under Xvfb. It must fade its
# title in, switch display modes with Alt+Enter, take keys, and exit cleanly.
set -euo pipefail
GAME="$1"        # the built executable
HEADLESS="$2"    # the headless runner, for the reference picture
PROGRAM_DIR="$(dirname "$GAME")"

work="$(mktemp -d)"
cleanup() {
  [ -n "${game_pid:-}" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A private copy of the program folder, set to start in a window.
cp -r "$PROGRAM_DIR" "$work/game"
# Option.dat version 2: options 0xB4 (as fresh, but windowed), 3 lives.
printf '\x02\x00\x00\x00\xb4\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x03\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00\x02\x00\x00\x00' \
  > "$work/game/Option.dat"

# The title as the headless game draws it once fully faded in.
printf 'tick 1000 1\npng %s\n' "$work/reference.png" | "$HEADLESS" --dir "$work/game/" >/dev/null

display_num=$(( 90 + RANDOM % 50 ))
Xvfb ":$display_num" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display_num"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
# A window manager, as on a desktop: full screen is its job.
openbox >/dev/null 2>&1 &
wm_pid=$!
sleep 1

SDL_AUDIODRIVER=dummy "$work/game/$(basename "$GAME")" &
game_pid=$!

window=""
for _ in $(seq 100); do
  window=$(xdotool search --name '^Torquane X$' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "FAIL: no window titled 'Torquane X'"; exit 1; }
# The game's clock only runs while its window has the focus.
xdotool mousemove 320 240
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"

sleep 2.5  # the fade takes 26 frames; leave plenty
geometry=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')
[ "$geometry" = "640x480" ] || { echo "FAIL: client area is $geometry, not 640x480"; exit 1; }
import -window "$window" "$work/shot.png"

# The window must show what the headless game draws: the title lettering on its picture.
diff=$( (compare -metric RMSE "$work/shot.png" "$work/reference.png" null: 2>&1 || true) | awk '{print $1}')
echo "title difference (RMSE): $diff"
awk -v d="$diff" 'BEGIN { exit !(d < 1500) }' || { echo "FAIL: the window does not show the title"; exit 1; }
# ...and the lettering really is there: its band differs from the bare background.
lettering=$(convert "$work/shot.png" -crop 480x80+80+200 -colorspace gray -format '%[fx:standard_deviation]' info:)
awk -v s="$lettering" 'BEGIN { exit !(s > 0.05) }' || { echo "FAIL: no lettering in the title band"; exit 1; }

# Alt+Enter to full screen and back.
xdotool key alt+Return
sleep 1
full=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')
[ "$full" = "1024x768" ] || { echo "FAIL: Alt+Enter did not go full screen ($full)"; exit 1; }
xdotool key alt+Return
sleep 1
back=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')
[ "$back" = "640x480" ] || { echo "FAIL: Alt+Enter did not come back to a window ($back)"; exit 1; }

# Enter opens the main menu, Escape there ends the program.
xdotool key Return
sleep 1
xdotool key Escape
for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game_pid" 2>/dev/null; then echo "FAIL: the game did not exit"; exit 1; fi
wait "$game_pid"
status=$?
game_pid=""
[ "$status" -eq 0 ] || { echo "FAIL: exit status $status"; exit 1; }
echo "PASS"
