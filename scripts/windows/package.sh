#!/usr/bin/env bash
# Cross-builds both programs for 64-bit Windows and makes the ZIP package
# build-win64/tovra-k7-manager-<version>-win64.zip: unzip it on Windows and run tovra-k7-manager.exe.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/windows/common.sh
bash scripts/windows/toolchain.sh >/dev/null
k7_cross_build build-win64 Release -DK7_TESTS=OFF -DK7_BENCH=OFF
rm -f build-win64/tovra-k7-manager-*-win64.zip
(cd build-win64 && cpack -G ZIP >/dev/null)
package=$(ls build-win64/tovra-k7-manager-*-win64.zip)
echo "$package ($(du -h "$package" | cut -f1))"
