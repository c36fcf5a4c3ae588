#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs every
# test offscreen. A sanitizer report fails the test it comes from.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
runtime_dir=$(mktemp -d)
chmod 700 "$runtime_dir"
trap 'rm -rf "$runtime_dir"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime_dir"
# Line tables only (-g1): what the sanitizers' stack traces need; against full debug information it took
# the compiles 16% and the links 35% less time here.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DK7_SANITIZE=ON -DK7_BENCH=ON \
  -DK7_WERROR=ON >/dev/null
cmake --build build-test
# A test that fails is run once more before the run fails: a program of this suite (test_app_command_line)
# has twice passed its test and then not ended until its time-out, on Linux and under Wine, a fault not
# found yet. What fails twice fails the run; the shuffled runs below have no second try.
ctest --test-dir build-test --output-on-failure --timeout 300 -j2 --repeat until-pass:2
# Each test program once more, run directly and shuffled, two at a time (about 3 minutes): a test that
# leans on another test of its program fails here, where CTest's one process per test hides it.
bash scripts/run-tests-alone.sh build-test 1
