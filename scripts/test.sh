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

echo "== package and lintian"
# The Debian package as users get it, checked by Debian's own tool: any
# error fails the run, warnings are shown.
if ! command -v lintian >/dev/null; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends lintian
fi
rm -f build/glyphbench_*.deb
(cd build && cpack -G DEB >/dev/null)
lintian --fail-on error --tag-display-limit 0 build/glyphbench_*.deb
