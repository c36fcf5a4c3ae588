#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
#   scripts/run.sh            the manager, for a master station on USB
#   scripts/run.sh --trainer  the trainer, with the simulated station and its window
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DK7_TESTS=OFF -DK7_BENCH=OFF >/dev/null
program=tovra-k7-manager
[ "${1:-}" = "--trainer" ] && program=tovra-k7-trainer
cmake --build build-release --target "$program"
exec "./build-release/$program"
