# Shared by the Windows scripts: the host packages, the cross prefix and the cross build.
# Sourced from the project's folder (the scripts cd there first).

# Installs the Debian packages given, if any is missing, without upgrading anything else.
k7_install() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local as_root=(); [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-upgrade --no-install-recommends \
    "${missing[@]}" >/dev/null
}

# The cross compilers and the host Qt tools (moc, rcc, uic) that a build against the prefix needs, and
# makensis for the installer.
K7_CROSS_PACKAGES=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix cmake ninja-build pkg-config
                   qt6-base-dev qt6-base-dev-tools xz-utils zip unzip nsis)

# Where the prefix lives: K7_WIN64_CACHE, or a folder under ~/.cache.
K7_WIN64_CACHE=${K7_WIN64_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tovra-k7-manager}
K7_WIN64_PREFIX=$K7_WIN64_CACHE/win64

# Configures and builds the project for Windows in the folder $1 with the build type $2 and the extra
# CMake arguments after them.
k7_cross_build() {
  local build=$1 type=$2; shift 2
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" \
    -DCMAKE_TOOLCHAIN_FILE="$K7_WIN64_PREFIX/toolchain-mingw64-posix.cmake" -DQT_HOST_PATH=/usr \
    -DCMAKE_CXX_COMPILER_LAUNCHER="$(command -v ccache || true)" "$@" >/dev/null
  cmake --build "$build"
}
