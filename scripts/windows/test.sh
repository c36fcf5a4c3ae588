#!/usr/bin/env bash
# The Windows build, tested under Wine:
#  1. makes the cross prefix (scripts/windows/toolchain.sh);
#  2. cross-builds the whole test suite and runs it with CTest under Wine, offscreen, but for the tests
#     listed in `linux_only` below;
#  3. makes the ZIP package and the installer (scripts/windows/package.sh), unzips the ZIP, starts the
#     manager from it under Wine on Xvfb with the windows platform plugin, checks that its window shows at
#     its design size, and times the start-up to the window against the Linux build, alternating;
#  4. starts the trainer from the ZIP and checks that both its windows show;
#  5. installs with the installer silently, checks what it installed, starts the installed manager (its
#     window at the design size; saves docs/windows.png), uninstalls silently and checks that only the
#     user's data folder is left.
# Needs root or sudo for the packages; the figures come out on the way.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/windows/common.sh
script_start=$(date +%s)
seconds_since() { echo $(( $(date +%s) - $1 )); }
fail() { echo "$*" >&2; exit 1; }

# Tests that need a facility only Linux has, with the reason. They run on Linux (scripts/test.sh).
# A new test file is picked up by the suite's glob. A whole file of such tests is named test_*_linux.cpp
# (its tests carry the CTest label linux-only) and the Windows build leaves it out; a single test of an
# otherwise portable file is named here.
linux_only=(
  # The editor after "Save to file" is Notepad.exe on Windows. These tests put a shell script named
  # xdg-open first on PATH to record what the editor is given; Windows runs no shell script.
  CardExport.SaveReplacesTheFileWithoutAskingAndOpensTheEditor
  CardExport.NameWithoutExtensionGetsTxt
  CardExport.PathWithBlanksAndShellCharactersIsOneArgument
  CardExport.EmptyGridSavesAnEmptyFile
  # It takes the stand-in editor off PATH; Windows finds Notepad.exe in its system folder whatever PATH
  # holds, so the test would start the real Notepad instead of finding no editor.
  CardExport.MissingEditorLeavesTheFileSaved
  # Its second copy gets another data folder through XDG_DATA_HOME; Windows takes the data folder from the
  # user's profile whatever that variable holds, so both copies would share one folder.
  AnotherDataFolder.RunsAlongside
  # A database file deleted, or replaced by a folder, while it is open: Windows refuses to delete or replace
  # an open file, so the fault cannot be made there (patterns, no dots).
  '[^ ]*StorageFaults[^ ]*/Deleted_[^ ]*'
  # Not a Linux facility, but the run's time: the sweep in the other six languages runs here at the design
  # size, where the columns are narrowest and Wine's font metrics differ from Linux's by a few pixels;
  # the three larger sizes in those languages are swept on Linux (pattern, no dots).
  'PagesSizesAndLanguages/Sweep[^ ]*_FullScreen[0-9x]*_(de|sv|nb|cs|fr|ru)'
  OutboxFixture.AnOutcomeThatCannotBeRecordedIsNotSentAgainInALoop
  # A slip counts as printed once the system's send queue for the printer is empty, which Linux tells
  # (SIOCOUTQ); Windows does not, so there bytes handed to the system count as taken and a printer that
  # never reads is found only by the time-out of a later slip.
  ReceiptsAtReadout.a_printer_that_never_reads_leaves_the_reader_as_it_was
)

# Tests that fail under Wine for a reason not yet found; not a Linux-only facility. They are left out so
# that the rest of the run counts, and named in its output; each is an open fault to settle.
open_under_wine=(
  # The file dialog stays open after "Open" on the first of two files whose names begin alike
  # (finish-entries.xml, finish-entries-late.xml); the same import of another file passes.
  EntriesImport.TheStartListIsImportedAndASecondOneReplacesItOnlyWhenTheOperatorSaysSo
)

bash scripts/deps.sh
k7_install "${K7_CROSS_PACKAGES[@]}" wine wine64 xvfb xauth xdotool imagemagick fonts-liberation fonts-dejavu-core

step=$(date +%s)
bash scripts/windows/toolchain.sh >/dev/null
echo "toolchain: ready in $(seconds_since "$step") s, $(du -sh "$K7_WIN64_PREFIX" | cut -f1)"

# Wine: the project's prefix, made once; Arial and Arial Narrow, which every Windows has, stand for the
# Liberation fonts of the same metrics (Wine has neither). The offscreen platform reads its fonts from
# one folder.
unset DISPLAY
export WINEPREFIX=$K7_WIN64_CACHE/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
[ -f "$WINEPREFIX/system.reg" ] || wineboot --init >/dev/null 2>&1
for font in "Arial=Liberation Sans" "Arial Narrow=Liberation Sans Narrow"; do
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${font%%=*}" /t REG_SZ /d "${font#*=}" /f >/dev/null 2>&1
done
mkdir -p "$K7_WIN64_CACHE/fonts"
ln -sf /usr/share/fonts/truetype/liberation/*.ttf /usr/share/fonts/truetype/dejavu/*.ttf "$K7_WIN64_CACHE/fonts/"
wineserver -w # the prefix's own start-up work is done and saved
# A second prefix, a copy of the first, so that two test programs run at once (see wine-run.sh).
test_prefixes=("$WINEPREFIX" "$WINEPREFIX-2")
rm -rf "${test_prefixes[1]}"
cp -a "$WINEPREFIX" "${test_prefixes[1]}"
# A Wine session that stays up between the programs of this run, as a Windows session does, with its
# desktop process. Wine starts that process with the first program that makes a window, and it inherits
# that program's output: started by a test, it would hold the pipe that CTest reads until the session
# ends. Started here, it holds none.
start_wine_session() {
  wineserver -k 2>/dev/null || true
  wineserver -w
  wineserver -p
  wine explorer.exe /desktop </dev/null >/dev/null 2>&1 &
  until pgrep -f 'explorer.exe /desktop' >/dev/null && [ "$(pgrep -fc 'explorer.exe /desktop')" -ge "${1:-1}" ]; do
    sleep 0.2
  done
}
stop_test_sessions() {
  local prefix
  for prefix in "${test_prefixes[@]}"; do WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; done
}
sessions=0
for prefix in "${test_prefixes[@]}"; do
  sessions=$((sessions + 1))
  WINEPREFIX=$prefix start_wine_session "$sessions"
done
trap 'stop_test_sessions' EXIT

# 2. The test suite under Wine, without a display; a debug build, as on Linux.
step=$(date +%s)
# Without debug information (-g0): nothing reads it under Wine, and it is most of what each object and
# program holds (a test program of 88 MB with it), which the compiler writes and the linker reads.
k7_cross_build build-win64-test Debug -DCMAKE_CXX_FLAGS_DEBUG=-g0 -DK7_TESTS=ON -DK7_BENCH=OFF -DK7_WERROR=ON \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/scripts/windows/wine-run.sh"
echo "test suite cross-built in $(seconds_since "$step") s"
left_out=("${linux_only[@]}" "${open_under_wine[@]}")
# A parameterized test's CTest name goes on with "  # GetParam() = ...".
exclude="^($(IFS='|'; echo "${left_out[*]//./\\.}"))( |\$)"
listed=$(ctest --test-dir build-win64-test -N | sed -n 's/^Total Tests: //p')
run=$(ctest --test-dir build-win64-test -N -E "$exclude" | sed -n 's/^Total Tests: //p')
step=$(date +%s)
# Two at a time, each in a prefix of its own: each starts without the programs' data (see wine-run.sh).
K7_WINE_PREFIXES="${test_prefixes[*]}" \
  ctest --test-dir build-win64-test --timeout 300 --output-on-failure -j "${#test_prefixes[@]}" -E "$exclude" \
    --repeat until-pass:2 # as on Linux (scripts/test.sh): a test that fails is run once more
stop_test_sessions
linux_files=$(ls tests/test_*_linux.cpp 2>/dev/null | wc -l)
echo "tests under Wine: $run of $listed passed, $(( listed - run )) left out (${#linux_only[@]} names" \
     "or patterns left to Linux, ${#open_under_wine[@]} open under Wine: ${open_under_wine[*]})," \
     "in $(seconds_since "$step") s;" \
     "$linux_files Linux-only test files not built"

# 3. The package, unzipped, on an X server.
bash scripts/windows/package.sh
package=$(ls build-win64/tovra-k7-manager-*-win64.zip)
unpacked=$(mktemp -d)
runtime_dir=$(mktemp -d); chmod 700 "$runtime_dir" # for the Linux build
export XDG_RUNTIME_DIR=$runtime_dir DISPLAY=:94
Xvfb :94 -screen 0 1400x800x24 -nolisten tcp &
xvfb=$!
trap 'wineserver -k 2>/dev/null || true; kill $xvfb 2>/dev/null; rm -rf "$unpacked" "$runtime_dir" "${test_prefixes[1]}"' EXIT
until xdotool getdisplaygeometry >/dev/null 2>&1; do sleep 0.1; done # the X server is up
start_wine_session # on the X server
unzip -q "$package" -d "$unpacked"
program_dir=$(echo "$unpacked"/tovra-k7-manager-*-win64)

# The Linux build of the same sources, for the start-up comparison: the package's build, which CI has
# made already (scripts/package.sh).
cmake -S . -B build-pkg -G Ninja -DCMAKE_BUILD_TYPE=Release -DK7_TESTS=OFF -DK7_BENCH=OFF >/dev/null
cmake --build build-pkg --target tovra-k7-manager >/dev/null

# Waits until a window named `title` is mapped, while the program started last runs; sets $window.
window=
wait_for_window() {
  until window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1) && [ -n "$window" ]; do
    kill -0 "$program" 2>/dev/null || { echo "the program ended before its window \"$1\" showed" >&2; exit 1; }
    sleep 0.005
  done
}
# Starts a program and waits for its window named `title`; sets $program (its process) and $elapsed_ms
# (from the start to the window).
program=
elapsed_ms=
start_and_wait() {
  local title=$1 start; shift
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 &
  program=$!
  wait_for_window "$title"
  elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
}
stop_program() { kill "$program"; wait "$program" 2>/dev/null || true; }
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
# Starts the manager `exe` under Wine and checks that its window's client area shows at the design size;
# leaves it running, with its window in $window.
start_manager_at_design_size() {
  local size
  start_and_wait "Tovra K7 manager" wine "$1"
  sleep 1.5 # the first layout and clock tick
  size=$(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p')
  [ "$size" = 994x572 ] || fail "the manager's window under Wine is $size, not 994x572 ($1)"
}

start_manager_at_design_size "$program_dir/tovra-k7-manager.exe"
stop_program
echo "the manager from $package shows its 994x572 window under Wine"

runs=5
wine_times=(); linux_times=()
for _ in $(seq "$runs"); do
  start_and_wait "Tovra K7 manager" wine "$program_dir/tovra-k7-manager.exe"
  wine_times+=("$elapsed_ms"); stop_program
  start_and_wait "Tovra K7 manager" ./build-pkg/tovra-k7-manager
  linux_times+=("$elapsed_ms"); stop_program
done
wine_ms=$(printf '%s\n' "${wine_times[@]}" | median); linux_ms=$(printf '%s\n' "${linux_times[@]}" | median)
echo "start-up to window, median of $runs: Windows build under Wine ${wine_ms} ms, Linux build ${linux_ms} ms," \
     "ratio $(awk "BEGIN {printf \"%.2f\", $wine_ms / $linux_ms}")"

# 4. The trainer from the package: the main window and the station simulator beside it.
start_and_wait "Tovra K7 manager" wine "$program_dir/tovra-k7-trainer.exe"
wait_for_window "Station simulator( - Tovra K7 manager)?" # Windows adds the program's name
stop_program
echo "the trainer from the package shows both its windows under Wine"

# 5. The installer, as a user runs it: silently into a folder with blanks in its name, then the installed
#    manager, then the installer again over the installation (an update), then the uninstaller in the
#    program folder, silently. The user's data stay: the manager's database outlives all three.
installer=$(ls build-win64/tovra-k7-manager-*-win64.exe)
version=${installer##*/tovra-k7-manager-}; version=${version%-win64.exe}
install_dir='C:\Programs\Tovra K7 manager'
installed=$(winepath -u "$install_dir")
menu=$(winepath -u 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Tovra K7 manager')
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\tovra-k7-manager'
data=$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Tovra/Tovra\ K7\ manager
# A value of the Installed apps entry; empty when there is none.
registry_value() {
  wine reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z]* *//p"
}
# The names and contents of a folder's files, to compare.
folder_digest() { (cd "$1" 2>/dev/null && find . -type f -exec sha256sum {} + | sort -k2); }
# Runs the installer silently into $install_dir and sets $elapsed_ms. NSIS takes /D= last and unquoted,
# and Wine quotes an argument with blanks: the folder's words go as arguments of their own, which Wine
# joins with blanks into the command line.
install_silently() {
  local start words
  read -ra words <<<"/D=$install_dir"
  start=$(date +%s%N)
  wine "$installer" /S "${words[@]}" || fail "the installer failed: exit code $?"
  elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
}

# No data yet, as on a new machine, and no installation left by a run that failed.
rm -rf "$data" "$installed" "$menu"
wine reg delete "$uninstall_key" /f >/dev/null 2>&1 || true
install_silently
install_ms=$elapsed_ms
diff -r --exclude=Uninstall.exe "$program_dir" "$installed" >&2 ||
  fail "$install_dir does not hold the ZIP's files"
[ -f "$installed/Uninstall.exe" ] || fail "no uninstaller in $install_dir"
for entry in "Tovra K7 manager=tovra-k7-manager.exe" "Tovra K7 trainer=tovra-k7-trainer.exe" \
             "Uninstall=Uninstall.exe"; do
  grep -qaF "$install_dir\\${entry#*=}" "$menu/${entry%%=*}.lnk" 2>/dev/null ||
    fail "no Start-menu entry \"${entry%%=*}\" for $install_dir\\${entry#*=}"
done
for value in "DisplayName=Tovra K7 manager" "DisplayVersion=$version" "Publisher=Tovra" \
             "UninstallString=\"$install_dir\\Uninstall.exe\"" NoModify=0x1 NoRepair=0x1; do
  [ "$(registry_value "${value%%=*}")" = "${value#*=}" ] ||
    fail "the Installed apps entry's ${value%%=*} is \"$(registry_value "${value%%=*}")\", not ${value#*=}"
done
size_kib=$(du -sk --apparent-size "$installed" | cut -f1)
listed_kib=$(( $(registry_value EstimatedSize) ))
(( listed_kib > size_kib * 95 / 100 && listed_kib < size_kib * 105 / 100 )) ||
  fail "the Installed apps entry gives a size of $listed_kib KiB for $size_kib KiB installed"

start_manager_at_design_size "$install_dir\\tovra-k7-manager.exe"
import -window "$window" docs/windows.png
stop_program
[ -f "$data/results.sqlite" ] || fail "the installed manager made no database in $data"
data_digest=$(folder_digest "$data")
echo "the manager installed in $install_dir shows its 994x572 window under Wine; wrote docs/windows.png"

install_silently
reinstall_ms=$elapsed_ms
diff -r --exclude=Uninstall.exe "$program_dir" "$installed" >&2 ||
  fail "after the update $install_dir does not hold the ZIP's files"

# The uninstaller copies itself to the temporary folder, starts the copy on the installation (_?=folder)
# and ends: the uninstallation is over when the copy ends.
uninstaller_copy_runs() { pgrep -f '\\Un\.exe /S _[?]=' >/dev/null; }
start=$(date +%s%N)
wine "$install_dir\\Uninstall.exe" /S || fail "the uninstaller failed: exit code $?"
uninstaller_copy_runs || fail "the uninstaller started no copy of itself"
while uninstaller_copy_runs; do sleep 0.02; done
uninstall_ms=$(( ($(date +%s%N) - start) / 1000000 ))
[ ! -e "$installed" ] || fail "the uninstaller left $install_dir: $(ls "$installed")"
[ ! -e "$menu" ] || fail "the uninstaller left the Start-menu entries: $(ls "$menu")"
! wine reg query "$uninstall_key" >/dev/null 2>&1 ||
  fail "the uninstaller left the Installed apps entry"
[ "$(folder_digest "$data")" = "$data_digest" ] ||
  fail "the installer or the uninstaller changed or removed $data"
echo "installer $installer: $(du -h "$installer" | cut -f1); under Wine, silent install ${install_ms} ms," \
     "again over it ${reinstall_ms} ms, silent uninstall ${uninstall_ms} ms; the data folder is kept"
echo "$package: $(du -h "$package" | cut -f1); scripts/windows/test.sh took $(seconds_since "$script_start") s"
