#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build and test the editor,
# then configures and builds it into build/.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ clang libclang-rt-14-dev pkg-config qt6-base-dev libgl1-mesa-dev
          libpng-dev libgtest-dev libgmock-dev libbenchmark-dev dpkg-dev file
          # The Atari tests: the viewer's and the map's assembler and compiler,
          # and what the emulator (fetched by the tests from contrib) runs on.
          cc65 fp-compiler xvfb xauth libsdl1.2debian libedit2)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build

# Run on Atari (F9) needs atari800, from Debian's contrib section; without an
# installed one, fetch it beside the build, where the editor looks last.
# Failing to fetch it costs only F9.
if ! command -v atari800 >/dev/null && [ ! -x /usr/games/atari800 ]; then
  scripts/fetch-atari800.sh build/atari800 || echo "atari800 not fetched; F9 will say how to get it"
fi
