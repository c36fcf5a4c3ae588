#!/usr/bin/env bash
# Makes, once, the Windows cross prefix (Qt 6.4.2, hidapi 0.13.1 and GoogleTest for x86_64-w64-mingw32,
# with its CMake toolchain file) in $K7_WIN64_CACHE/win64 (default ~/.cache/tovra-k7-manager/win64).
#  - If ../shared/toolchains/ beside the project (or $K7_WIN64_ARCHIVES) holds the ready archive
#    win64-qt6.4.2-mingw-posix.tar.xz, it checks the archive against its .sha256 and unpacks it.
#  - Otherwise it builds the prefix from Debian's source packages with make-win64-toolchain.sh beside this
#    script (about 45 minutes on 2 cores; needs root for apt-get).
# Either way it installs the MinGW-w64 compilers and the host Qt tools. Prints the prefix's path last.
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/windows/common.sh
k7_install "${K7_CROSS_PACKAGES[@]}"

name=win64-qt6.4.2-mingw-posix
archives=${K7_WIN64_ARCHIVES:-../shared/toolchains}
stamp=$K7_WIN64_CACHE/win64.source
if [ -f "$archives/$name.tar.xz" ] && [ -f "$archives/$name.tar.xz.sha256" ]; then
  source_id="archive $(cut -d' ' -f1 "$archives/$name.tar.xz.sha256")"
else
  source_id="built from Debian sources"
fi

if [ -f "$K7_WIN64_PREFIX/toolchain-mingw64-posix.cmake" ] && [ "$(cat "$stamp" 2>/dev/null)" = "$source_id" ]; then
  echo "$K7_WIN64_PREFIX"
  exit 0
fi

start=$(date +%s)
rm -rf "$K7_WIN64_PREFIX" "$stamp"
mkdir -p "$K7_WIN64_CACHE"
if [[ $source_id == archive* ]]; then
  (cd "$archives" && sha256sum --quiet -c "$name.tar.xz.sha256") ||
    { echo "$archives/$name.tar.xz does not match its checksum" >&2; exit 1; }
  unpack=$(mktemp -d "$K7_WIN64_CACHE/unpack.XXXXXX")
  tar -C "$unpack" -xJf "$archives/$name.tar.xz"
  mv "$unpack/win64" "$K7_WIN64_PREFIX"
  rmdir "$unpack"
else
  work=$K7_WIN64_CACHE/work
  WORKDIR=$work bash scripts/windows/make-win64-toolchain.sh deps sources qt hidapi gtest finish >&2
  mv "$work/win64" "$K7_WIN64_PREFIX"
  rm -rf "$work"
fi
echo "$source_id" > "$stamp"
echo "Windows prefix ready ($source_id) in $(( $(date +%s) - start )) s, $(du -sh "$K7_WIN64_PREFIX" | cut -f1)" >&2
echo "$K7_WIN64_PREFIX"
