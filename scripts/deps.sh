#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing need, if any is missing.
# Works as root, or as a user with sudo.
set -euo pipefail

packages=(
  cmake ninja-build pkg-config g++
  qt6-base-dev libqt6sql6-sqlite libhidapi-dev qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth fonts-liberation fonts-dejavu-core libxml2-utils poppler-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "Missing packages: ${missing[*]}; run this as root or install sudo." >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
# The receipt tests read the text of the PDF slips with it.
command -v pdftotext >/dev/null 2>&1 || { echo "pdftotext is missing after installing poppler-utils" >&2; exit 1; }
