#!/usr/bin/env bash
# Remakes the README's screenshots under Xvfb: scripts/screenshot.sh [program] [output.png] [window title]
#   scripts/screenshot.sh tovra-k7-manager docs/main-window.png "Tovra K7 manager"
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-tovra-k7-manager}
output=${2:-docs/main-window.png}
title=${3:-Tovra K7 manager}
bash scripts/deps.sh
for tool in import xdotool; do
  command -v "$tool" >/dev/null || { [ "$(id -u)" -eq 0 ] || sudo=sudo; ${sudo:-} apt-get install -y -qq imagemagick xdotool >/dev/null; }
done
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DK7_TESTS=OFF -DK7_BENCH=OFF >/dev/null
cmake --build build-release --target "$program"

runtime_dir=$(mktemp -d); chmod 700 "$runtime_dir"
export XDG_RUNTIME_DIR="$runtime_dir" DISPLAY=:97
Xvfb :97 -screen 0 1400x800x24 -nolisten tcp &
xvfb=$!
trap 'kill $app $xvfb 2>/dev/null; rm -rf "$runtime_dir"' EXIT
sleep 1
"./build-release/$program" &
app=$!
for _ in $(seq 50); do
  id=$(xdotool search --name "^$title\$" 2>/dev/null | head -n1) && [ -n "$id" ] && break
  sleep 0.2
done
sleep 1.5 # the layout runs 100 ms after the first sizing, the clock ticks once a second
import -window "$id" "$output"
echo "wrote $output"
