#!/usr/bin/env bash
# Runs a Windows program under Wine the way the cross-built tests need it: in the project's own Wine
# prefix, finding the Qt, hidapi and MinGW-w64 runtime DLLs without copies, quiet, and with the offscreen
# platform's fonts. The cross build's CMAKE_CROSSCOMPILING_EMULATOR; any program works:
#   scripts/windows/wine-run.sh build-win64-test/test_device_frames.exe
# The Wine prefix must exist (scripts/windows/test.sh makes it: wineboot --init).
set -euo pipefail
source "$(dirname "$0")/common.sh"
export WINEPREFIX=${WINEPREFIX:-$K7_WIN64_CACHE/wineprefix}

# With K7_WINE_PREFIXES (blank-separated), programs run in parallel, each in the first of those prefixes
# that no other program holds (a lock beside each), so that each still starts without the programs' data.
# The lock is held by flock, not by Wine: a Wine process that outlives the program cannot keep it.
if [ -n "${K7_WINE_PREFIXES:-}" ] && [ -z "${K7_WINE_PREFIX_TAKEN:-}" ]; then
  taken=75 # flock's answer when the prefix is held: try the next one
  while :; do
    for prefix in $K7_WINE_PREFIXES; do
      status=0
      K7_WINE_PREFIX_TAKEN=1 WINEPREFIX=$prefix flock -n -o -E "$taken" "$prefix.lock" "$0" "$@" || status=$?
      [ "$status" -eq "$taken" ] || exit "$status"
    done
    sleep 0.05
  done
fi

# A Unix folder as Wine sees it: on drive Z:, with backslashes.
windows_path() { local p=${1//\//\\}; echo "Z:$p"; }

export WINEPATH="$(windows_path "$K7_WIN64_PREFIX/bin");$(windows_path /usr/lib/gcc/x86_64-w64-mingw32/12-posix);$(windows_path /usr/x86_64-w64-mingw32/lib)"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Wine passes no variable named QT_*: WINEQT_X arrives as QT_X. QtTest prints to stderr, not to the
# debugger channel; the offscreen platform reads the font files of one folder.
export WINEQT_FORCE_STDERR_LOGGING=1 WINEQT_QPA_FONTDIR="$(windows_path "$K7_WIN64_CACHE/fonts")"
# Each program starts without the programs' data (their local databases), as each test program on Linux
# gets a private data folder: Windows takes that folder from the user's profile, not from XDG_DATA_HOME.
# So programs run under one prefix must run one at a time.
rm -rf "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Tovra"
exec wine "$@"
