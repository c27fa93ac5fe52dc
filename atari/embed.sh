#!/usr/bin/env bash
# Reassembles viewer.s and writes its bytes into src/atari/ViewerProgram.cpp.
# Run after every change to viewer.s; the test atari_viewer_source fails
# until the two agree.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
ca65 "$here/viewer.s" -o "$work/viewer.o"
ld65 -C "$here/viewer.cfg" "$work/viewer.o" -o "$work/viewer.bin"
{
  echo '// Made by atari/embed.sh from atari/viewer.s: do not edit by hand.'
  echo '#include "atari/ViewerProgram.h"'
  echo
  echo 'const std::vector<uint8_t>& ViewerProgram() {'
  echo '  static const std::vector<uint8_t> bytes = {'
  od -An -v -tx1 -w12 "$work/viewer.bin" | sed -E 's/ ([0-9a-f]{2})/ 0x\1,/g; s/^ /     /'
  echo '  };'
  echo '  return bytes;'
  echo '}'
} > "$here/../src/atari/ViewerProgram.cpp"
