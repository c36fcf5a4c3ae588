#!/usr/bin/env bash
# Remakes the README's screenshots under Xvfb: docs/main-window.png (the program's main window),
# docs/trainer.png (the trainer: the main window with the station simulator beside it), and from the trainer
# the outcome line after a success and after a failure, the question before punches are overwritten and
# the operation log page (docs/outcome-success.png, docs/overwrite-question.png, docs/outcome-failure.png,
# docs/operation-log.png), the reader page with its settings open, waiting for a number and its results list
# (docs/reader-settings.png, docs/reader-waiting.png, docs/results-list.png), the stations checklist
# (docs/checklist.png), the question at Exit with a result unsent (docs/exit-question.png); on screens of
# other sizes, the manager started with --full-screen on a 1024 x 600 screen (docs/fullscreen-1024x600.png)
# and resized to fill a 1920 x 1080 screen, as maximizing does under a window manager
# (docs/maximized-1920x1080.png); the Advanced Settings column in German (docs/advanced-de.png).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
if ! command -v import >/dev/null || ! command -v xdotool >/dev/null; then
  as_root=(); [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq imagemagick xdotool >/dev/null
fi
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DK7_TESTS=OFF -DK7_BENCH=OFF >/dev/null
cmake --build build-release --target tovra-k7-manager tovra-k7-trainer

runtime_dir=$(mktemp -d); chmod 700 "$runtime_dir"
# The programs keep their journal in a database of this run alone.
export XDG_RUNTIME_DIR="$runtime_dir" XDG_DATA_HOME="$runtime_dir/data"
app= xvfb=
trap 'kill $app $xvfb 2>/dev/null; rm -rf "$runtime_dir"' EXIT

# Starts an X server with a screen of the given size (WIDTHxHEIGHT) on display :97, in place of the last.
use_screen() {
  if [ -n "$xvfb" ]; then kill "$xvfb"; wait "$xvfb" 2>/dev/null || true; fi
  export DISPLAY=:97
  Xvfb :97 -screen 0 "$1x24" -nolisten tcp -noreset &
  xvfb=$!
  until xdotool getdisplaygeometry >/dev/null 2>&1; do sleep 0.1; done # the X server is up
}
use_screen 1400x800

# Starts a program with its arguments and waits for its main window and the first layout and clock tick;
# `id` names the window then.
start() {
  "./build-release/$1" "${@:2}" &
  app=$!
  until id=$(xdotool search --onlyvisible --name '^Tovra K7 manager$' 2>/dev/null | head -n1) && [ -n "$id" ]; do
    sleep 0.1
  done
  sleep 1.5
}

# Starts a program and captures `what` ("window" or a geometry of the screen) into `output`.
capture() {
  local program=$1 output=$2 what=$3
  start "$program"
  if [ "$what" = window ]; then import -window "$id" "$output"; else import -window root -crop "$what" "$output"; fi
  kill "$app"; wait "$app" 2>/dev/null || true
  echo "wrote $output"
}

capture tovra-k7-manager docs/main-window.png window
capture tovra-k7-trainer docs/trainer.png 1350x650+0+0

# The Advanced Settings column in German (docs/advanced-de.png), with "   Language" on it.
start tovra-k7-manager --language de
xdotool mousemove 128 411 click 1; sleep 1.5; xdotool mousemove 700 700
import -window "$id" docs/advanced-de.png && echo "wrote docs/advanced-de.png"
kill "$app"; wait "$app" 2>/dev/null || true

# The trainer starts with a card on the station; the main window stands at the screen's top left.
click() { xdotool mousemove "$1" "$2" click 1; sleep 1.5; }
start tovra-k7-trainer
click 623 256                     # Write
import -window "$id" docs/outcome-success.png && echo "wrote docs/outcome-success.png"
for _ in 1 2 3; do click 1170 202; done # Punch, three times at control 31
click 623 256                     # Write: the question before the three punches are overwritten
import -window "$id" docs/overwrite-question.png && echo "wrote docs/overwrite-question.png"
click 680 356                     # Cancel
click 1251 59                     # Take the card off
click 623 256                     # Write
import -window "$id" docs/outcome-failure.png && echo "wrote docs/outcome-failure.png"
click 128 467                     # Operation log
import -window "$id" docs/operation-log.png && echo "wrote docs/operation-log.png"
kill "$app"; wait "$app" 2>/dev/null || true

# The reader page: the trainer's card punched three times at control 31, the settings opened
# (docs/reader-settings.png), the reader started and waiting for the card's number with "Skip card"
# (docs/reader-waiting.png), the card skipped and the results list opened (docs/results-list.png).
start tovra-k7-trainer
for _ in 1 2 3; do click 1170 202; done # Punch, three times at control 31
click 128 411                     # Advanced
click 139 112                     # External reader
click 245 110                     # Show settings
xdotool mousemove 700 700         # the pointer off the panels
import -window "$id" docs/reader-settings.png && echo "wrote docs/reader-settings.png"
click 245 301                     # Hide: the reader reads the card and waits for its number
sleep 1; xdotool mousemove 700 700
import -window "$id" docs/reader-waiting.png && echo "wrote docs/reader-waiting.png"
click 128 483                     # Skip card
click 900 30                      # Results
xdotool mousemove 700 700
import -window "$id" docs/results-list.png && echo "wrote docs/results-list.png"
kill "$app"; wait "$app" 2>/dev/null || true

# The stations checklist (docs/checklist.png): the standard's example course imported from the command line
# and given to the trainer, two stations programmed and one tried with the card taken off.
./build-release/tovra-k7-manager --import-course ../shared/iof/examples/CourseData_Individual_Step2.xml
trainer_data="$XDG_DATA_HOME/Tovra/Tovra K7 trainer"
rm -f "$trainer_data"/results.sqlite*
cp "$XDG_DATA_HOME/Tovra/Tovra K7 manager/results.sqlite" "$trainer_data/"
start tovra-k7-trainer
click 880 30; click 200 298; xdotool key space; sleep 7 # Event stations, Control 31, programmed
click 880 30; click 200 254; xdotool key space; sleep 7 # Event stations, Start, programmed
click 1251 59                                           # Take the card off
click 880 30; click 200 342; xdotool key space          # Event stations, Control 32: no card
click 880 30; xdotool mousemove 990 700
import -window "$id" docs/checklist.png && echo "wrote docs/checklist.png"
kill "$app"; wait "$app" 2>/dev/null || true

# Exit with a result that the web host has not taken: the first start makes the database, a result is put
# into it as an earlier run would have left it, and Exit asks (docs/exit-question.png).
start tovra-k7-manager
kill "$app"; wait "$app" 2>/dev/null || true
python3 - "$XDG_DATA_HOME/Tovra/Tovra K7 manager/results.sqlite" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("INSERT INTO results (read_at, number, punches, host, login, state) VALUES "
           "('2026-05-17T10:42:07.250Z', '1207', '[[\"Start\",\"10:00:00\"]]', 'http://127.0.0.1:9/', 'club', 0)")
db.commit()
PY
start tovra-k7-manager
click 870 480                     # Exit
import -window "$id" docs/exit-question.png && echo "wrote docs/exit-question.png"
kill "$app"; wait "$app" 2>/dev/null || true

# The operator's other screens. No window manager runs here: full screen sets the geometry itself, and the
# resize stands in for the maximize button.
use_screen 1024x600
start tovra-k7-manager --full-screen
import -window root docs/fullscreen-1024x600.png && echo "wrote docs/fullscreen-1024x600.png"
kill "$app"; wait "$app" 2>/dev/null || true
use_screen 1920x1080
start tovra-k7-manager
xdotool windowmove "$id" 0 0 windowsize "$id" 1920 1080 mousemove 0 1079 # the pointer off the panels
sleep 1.5
import -window root docs/maximized-1920x1080.png && echo "wrote docs/maximized-1920x1080.png"
kill "$app"; wait "$app" 2>/dev/null || true
