#pragma once
// The workspace file (.gbw): a project and its named maps in one file.
// Little-endian: "GBWS", version 1, then chunks to the end of the file, each
// a four-letter tag, a 32-bit length N, N bytes and a CRC-32 of tag and
// bytes: PROJ first and once (a project file's bytes), MAP zero to 256 times
// (a 16-bit name length, the UTF-8 name, a map file's bytes), END last and
// empty. A chunk of a tag this version does not know is refused when the tag
// starts with a capital letter and skipped when it starts with a small one.
#include <string>
#include <vector>

#include "document/Workspace.h"
#include "files/Codecs.h"

struct DecodedWorkspace {
  Workspace workspace;
  // The tags of the optional chunks passed over, each once, in file order.
  std::vector<std::string> skipped;
};

// Fails, with the reason naming the map, for a workspace CheckWorkspace
// refuses: no file is written that could not be read back.
Result<Bytes> EncodeWorkspace(const Workspace& workspace);

// The whole workspace or the reason, naming the chunk; nothing in between.
Result<DecodedWorkspace> DecodeWorkspace(ByteSpan bytes);

// What to tell the user once about the skipped chunks; empty when none were.
std::string SkippedChunksNote(const std::vector<std::string>& skipped);
