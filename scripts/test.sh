#!/usr/bin/env bash
# Builds everything and runs every test headless: the plain build, then the
# same tests under AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer, then a short run of every fuzzer; then builds the Debian
# package and has lintian check it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen

echo "== tests"
ctest --test-dir build --output-on-failure -j2

echo "== tests under ASan, UBSan and LeakSanitizer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGLYPHBENCH_SANITIZE=ON \
  -DGLYPHBENCH_BENCH=OFF >/dev/null
cmake --build build-asan
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions=$PWD/tests/lsan-system.supp:print_suppressions=0 \
  ctest --test-dir build-asan --output-on-failure -j2

echo "== fuzzers"
scripts/fuzz.sh "${FUZZ_SECONDS:-15}"

echo "== package, lintian and the desktop's validators"
# The Debian package as users get it, checked by Debian's own tool (any
# error fails the run, warnings are shown), and its menu entry and software
# centre description by the freedesktop validators, which fail on warnings too.
tools=()
command -v lintian >/dev/null || tools+=(lintian)
command -v appstreamcli >/dev/null || tools+=(appstream)
command -v desktop-file-validate >/dev/null || tools+=(desktop-file-utils)
if [ ${#tools[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${tools[@]}"
fi
rm -f build/glyphbench_*.deb
(cd build && cpack -G DEB >/dev/null)
lintian --fail-on error --tag-display-limit 0 build/glyphbench_*.deb
unpacked="$(mktemp -d)"
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x build/glyphbench_*.deb "$unpacked"
desktop-file-validate "$unpacked"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml
