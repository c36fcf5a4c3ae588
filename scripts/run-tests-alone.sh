#!/usr/bin/env bash
# Runs every test program of a build directly, not through CTest: in its own order and shuffled with a
# few seeds. A test that leans on another test of its program (a data folder, a setting, the simulated
# bus, a window left behind) fails here although CTest, one process per test, passes it.
# Usage: scripts/run-tests-alone.sh [build dir] [order...]
#   each order is "ordered" (the program's own order) or a seed for --gtest_shuffle;
#   defaults: build-test, ordered 1 2 3.
# K7_TEST_TIMEOUT (seconds, default 600) bounds each run; a program that stalls counts as failed.
# K7_TEST_JOBS (default 2) programs run at a time; each makes its own runtime and data folders.
set -uo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build-test}
shift || true
orders=("$@")
[ ${#orders[@]} -gt 0 ] || orders=(ordered 1 2 3)
timeout_s=${K7_TEST_TIMEOUT:-600}
jobs=${K7_TEST_JOBS:-2}

runtime_dir=$(mktemp -d)
chmod 700 "$runtime_dir"
log_dir=$(mktemp -d)
trap 'rm -rf "$runtime_dir" "$log_dir"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime_dir"

shopt -s nullglob
programs=()
for file in "$build_dir"/tests/test_*; do
    [ -f "$file" ] && [ -x "$file" ] && programs+=("$file")
done
if [ ${#programs[@]} -eq 0 ]; then
    echo "no test programs under $build_dir/tests: build first" >&2
    exit 2
fi

# Runs one program in one order; a failure leaves its report in a file of its own.
run() { # program, label, extra arguments
    local program=$1 label=$2 log
    shift 2
    log="$log_dir/$(basename "$program").$RANDOM$RANDOM.log"
    timeout --kill-after=10 "$timeout_s" "$program" "$@" >"$log" 2>&1
    local code=$?
    if [ $code -eq 0 ]; then
        return
    fi
    exec >"$log.failed"
    if [ $code -eq 124 ] || [ $code -eq 137 ]; then
        echo "FAIL $(basename "$program") ($label): stalled, stopped after ${timeout_s} s"
    else
        echo "FAIL $(basename "$program") ($label): exit code $code"
    fi
    grep -E '^\[  FAILED  \] [A-Za-z_0-9/.]+(, | \(|$)' "$log" | sort -u | sed 's/^/    /'
    grep -m 5 -E 'ERROR: (Address|Leak|Undefined)Sanitizer|runtime error:' "$log" | sed 's/^/    /'
    echo "    last lines:"
    tail -n 5 "$log" | sed 's/^/      /'
}

for program in "${programs[@]}"; do
    for order in "${orders[@]}"; do
        while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
        if [ "$order" = ordered ]; then
            run "$program" "in order" &
        else
            run "$program" "shuffled, seed $order" --gtest_shuffle --gtest_random_seed="$order" &
        fi
    done
done
wait
failed_reports=("$log_dir"/*.failed)
failures=${#failed_reports[@]}
[ "$failures" -eq 0 ] || cat "${failed_reports[@]}"

runs=$(( ${#programs[@]} * ${#orders[@]} ))
if [ $failures -gt 0 ]; then
    echo "$failures of $runs runs failed"
    exit 1
fi
echo "all $runs runs passed (${#programs[@]} programs: ${orders[*]})"
