#!/usr/bin/env bash
# Reassembles the Atari programs and writes their bytes into src/atari:
# viewer.s into ViewerProgram.cpp, mapviewer.s into MapViewerProgram.cpp.
# Run after every change to them; the test ViewerSource fails until the
# sources and the embedded bytes agree.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# embed SOURCE FUNCTION HEADER
embed() {
  local name="${1%.s}"
  ca65 "$here/$1" -o "$work/$name.o"
  ld65 -C "$here/viewer.cfg" "$work/$name.o" -o "$work/$name.bin"
  {
    echo "// Made by atari/embed.sh from atari/$1: do not edit by hand."
    echo "#include \"atari/$3\""
    echo
    echo "const std::vector<uint8_t>& $2() {"
    echo '  static const std::vector<uint8_t> bytes = {'
    od -An -v -tx1 -w12 "$work/$name.bin" | sed -E 's/ ([0-9a-f]{2})/ 0x\1,/g; s/^ /     /'
    echo '  };'
    echo '  return bytes;'
    echo '}'
  } > "$here/../src/atari/$2.cpp"
}

embed viewer.s ViewerProgram ViewerProgram.h
embed mapviewer.s MapViewerProgram MapViewerProgram.h
