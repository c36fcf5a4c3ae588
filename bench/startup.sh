#!/usr/bin/env bash
# Start-up benchmark: time from exec to the main window being mapped on an X server, and peak resident
# memory once it shows, for tovra-k7-manager against a bare Qt window, alternating in the same run.
#   bench/startup.sh [build-dir] [runs]
# Needs Xvfb and xdotool. Goal: at most 1.5x the bare window on both figures.
set -euo pipefail
build=${1:-build-release}
runs=${2:-15}
command -v xdotool >/dev/null || { echo "needs xdotool" >&2; exit 1; }

runtime_dir=$(mktemp -d); chmod 700 "$runtime_dir"
export XDG_RUNTIME_DIR="$runtime_dir"
# Xvfb picks a free display and writes its number to fd 3. -noreset: the server would otherwise reset
# when its last client leaves, and the next program started could not connect.
Xvfb -displayfd 3 -noreset -screen 0 1400x800x24 -nolisten tcp 3>"$runtime_dir/display" &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$runtime_dir"' EXIT
until [[ -s "$runtime_dir/display" ]]; do
  kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
export DISPLAY=":$(head -n1 "$runtime_dir/display")"
until xdotool getdisplaygeometry >/dev/null 2>&1; do sleep 0.1; done # the X server is up

# One start: prints "<ms to mapped window> <peak RSS in KiB>".
measure() {
  local program=$1 title=$2 start pid end hwm
  start=$(date +%s%N)
  "$program" >/dev/null 2>>"$runtime_dir/errors" &
  pid=$!
  until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "$program ended before its window showed:" >&2; cat "$runtime_dir/errors" >&2; exit 1; }
    sleep 0.005
  done
  end=$(date +%s%N)
  sleep 0.3 # first paint and the layout after the first sizing
  hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$(( (end - start) / 1000000 )) $hwm"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

: > "$runtime_dir/manager" ; : > "$runtime_dir/bare"
for _ in $(seq "$runs"); do
  measure "$build/tovra-k7-manager" "Tovra K7 manager" >> "$runtime_dir/manager"
  measure "$build/bench/bare_window" "Bare Qt window" >> "$runtime_dir/bare"
done
m_ms=$(cut -d' ' -f1 "$runtime_dir/manager" | median); b_ms=$(cut -d' ' -f1 "$runtime_dir/bare" | median)
m_kb=$(cut -d' ' -f2 "$runtime_dir/manager" | median); b_kb=$(cut -d' ' -f2 "$runtime_dir/bare" | median)
echo "runs: $runs each, medians"
echo "time to first show: manager ${m_ms} ms, bare window ${b_ms} ms, ratio $(awk "BEGIN {printf \"%.2f\", $m_ms / $b_ms}")"
echo "peak memory:        manager ${m_kb} KiB, bare window ${b_kb} KiB, ratio $(awk "BEGIN {printf \"%.2f\", $m_kb / $b_kb}")"
