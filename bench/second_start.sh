#!/usr/bin/env bash
# Second-start benchmark: with one tovra-k7-manager running, the time from starting another copy with the
# same data folder to that copy's exit (it brings the running window forward and ends with code 0).
# Offscreen, with private data and runtime folders; prints the median, fastest and slowest of the runs.
#   bench/second_start.sh [build-dir] [runs]
set -euo pipefail
build=${1:-build-release}
runs=${2:-20}
program="$build/tovra-k7-manager"
[[ -x "$program" ]] || { echo "no $program: build the target tovra-k7-manager first" >&2; exit 1; }

work=$(mktemp -d)
mkdir -m 700 "$work/runtime" "$work/data"
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" XDG_DATA_HOME="$work/data"
"$program" >/dev/null 2>"$work/first.errors" &
first=$!
trap 'kill $first 2>/dev/null; wait $first 2>/dev/null; rm -rf "$work"' EXIT

# The running copy opens its database after it has started listening; its event loop follows at once.
until [[ -e "$work/data/Tovra/Tovra K7 manager/results.sqlite" ]]; do
  kill -0 "$first" 2>/dev/null || { echo "the first copy ended:" >&2; cat "$work/first.errors" >&2; exit 1; }
  sleep 0.05
done
sleep 1

: > "$work/times"
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  code=0
  "$program" >/dev/null 2>>"$work/second.errors" || code=$?
  end=$(date +%s%N)
  [[ $code -eq 0 ]] || { echo "a second start ended with code $code:" >&2; cat "$work/second.errors" >&2; exit 1; }
  kill -0 "$first" 2>/dev/null || { echo "the first copy ended during the runs" >&2; exit 1; }
  echo $(( (end - start) / 1000 )) >> "$work/times"
done

ms() { awk '{printf "%.1f", $1 / 1000}'; }
sorted=$(sort -n "$work/times")
median=$(echo "$sorted" | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}' | ms)
echo "second start to exit, $runs runs ($program): median ${median} ms," \
     "fastest $(echo "$sorted" | head -n1 | ms) ms, slowest $(echo "$sorted" | tail -n1 | ms) ms"
