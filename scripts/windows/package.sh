#!/usr/bin/env bash
# Cross-builds both programs for 64-bit Windows and makes the two packages of the same files:
#  - build-win64/tovra-k7-manager-<version>-win64.zip: unzip it on Windows and run tovra-k7-manager.exe;
#  - build-win64/tovra-k7-manager-<version>-win64.exe: the installer (silently: /S, and /D=C:\folder last).
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/windows/common.sh
bash scripts/windows/toolchain.sh >/dev/null
k7_cross_build build-win64 Release -DK7_TESTS=OFF -DK7_BENCH=OFF
rm -f build-win64/tovra-k7-manager-*-win64.{zip,exe}
# Stripping a Windows executable writes the time into it; with the last commit's time instead, both
# packages hold the same bytes.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}
(cd build-win64 && cpack >/dev/null)
for package in build-win64/tovra-k7-manager-*-win64.{zip,exe}; do
  echo "$package ($(du -h "$package" | cut -f1))"
done
