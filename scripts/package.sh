#!/usr/bin/env bash
# Builds the Debian package, installs it with apt-get, and checks that the installed program starts
# offscreen and runs until it is stopped, printing nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
as_root=(); [ "$(id -u)" -eq 0 ] || as_root=(sudo)
dpkg-query -W -f='${Status}' dpkg-dev 2>/dev/null | grep -q 'install ok installed' ||
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends dpkg-dev file
cmake -S . -B build-pkg -G Ninja -DCMAKE_BUILD_TYPE=Release -DK7_TESTS=OFF -DK7_BENCH=OFF >/dev/null
cmake --build build-pkg
(cd build-pkg && cpack -G DEB)
package=$(ls build-pkg/tovra-k7-manager_*.deb)
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq "./$package"

runtime_dir=$(mktemp -d); chmod 700 "$runtime_dir"
trap 'rm -rf "$runtime_dir"' EXIT
status=0
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime_dir" timeout 5 /usr/bin/tovra-k7-manager \
  >"$runtime_dir/out" 2>&1 || status=$?
if [ "$status" -ne 124 ] || [ -s "$runtime_dir/out" ]; then
  echo "installed tovra-k7-manager ended with status $status before it was stopped, or printed:" >&2
  cat "$runtime_dir/out" >&2
  exit 1
fi
echo "package $package installed; the installed program ran until stopped and printed nothing"
