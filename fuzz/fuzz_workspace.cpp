// The workspace file's decoder: a refused input gives a reason; an accepted
// one is a project the editor can hold and maps it can use, under names fit
// to be saved again, and comes back the same once saved (byte for byte when
// no optional chunk was passed over and the project held no damaged cells). Each input is tried as it is and with
// every chunk's CRC-32 put right, so that mutations reach past the CRCs.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "document/Session.h"
#include "files/Crc32.h"
#include "files/FileLayout.h"
#include "files/WorkspaceCodec.h"
#include "support/Invariants.h"

namespace {

void Abort(const std::string& problem) {
  std::fprintf(stderr, "invariant broken: %s\n", problem.c_str());
  std::abort();
}

std::string Problem(const AtariMap& map) {
  if (!AtariMap::IsSize(map.width, map.height)) return "a map's size is out of range";
  if (map.rows.size() != std::size_t(map.height)) return "a map's rows and height differ";
  if (map.cells.size() != std::size_t(map.width) * map.height) return "a map's cells and size differ";
  for (const MapRow& row : map.rows) {
    if (!IsFontNumber(row.font)) return "a row's font is out of range";
    if (row.mode != RowMode::HiRes && row.mode != RowMode::Multicolor) return "a row's mode is unknown";
  }
  return "";
}

// The bytes with the CRC-32 of every chunk whose length fits made right.
Bytes WithRightCrcs(ByteSpan bytes) {
  Bytes b(bytes.begin(), bytes.end());
  for (std::size_t at = kWorkspaceHeadSize; at + kChunkHeadSize <= b.size();) {
    const std::size_t length = b[at + 4] | b[at + 5] << 8 | b[at + 6] << 16 | std::size_t(b[at + 7]) << 24;
    if (length > b.size() - at - kChunkHeadSize || b.size() - at - kChunkHeadSize - length < kChunkTailSize) break;
    const ByteSpan all(b);
    const uint32_t crc = Crc32(all.subspan(at + kChunkHeadSize, length), Crc32(all.subspan(at, 4)));
    for (int i = 0; i < 4; ++i) b[at + kChunkHeadSize + length + std::size_t(i)] = uint8_t(crc >> (8 * i));
    at += kChunkFrameSize + length;
  }
  return b;
}

void Check(ByteSpan bytes) {
  static const Session session;
  const Result<DecodedWorkspace> decoded = DecodeWorkspace(bytes);
  if (!decoded.Ok()) {
    if (decoded.WhyNot().empty()) Abort("refused without a reason");
    return;
  }
  const Workspace& w = decoded->workspace;
  if (const Result<void> fit = CheckWorkspace(w); !fit.Ok()) Abort("accepted a workspace it would not save: " + fit.WhyNot());
  if (const std::string problem = CheckModelInvariants(w.doc, session); !problem.empty()) Abort(problem);
  for (const NamedMap& m : w.maps)
    if (const std::string problem = Problem(m.map); !problem.empty()) Abort(problem);
  const Result<Bytes> again = EncodeWorkspace(w);
  if (!again.Ok()) Abort("an accepted workspace cannot be saved: " + again.WhyNot());
  // A project, like a project file, reads damaged cells as empty ones.
  const ByteSpan project = bytes.subspan(kWorkspaceHeadSize + kChunkHeadSize, kProjectFileSize);
  const Bytes projectAgain = EncodeProject(w.doc);
  if (decoded->skipped.empty() && std::equal(project.begin(), project.end(), projectAgain.begin()) &&
      *again != Bytes(bytes.begin(), bytes.end()))
    Abort("encodes to other bytes");
  const Result<DecodedWorkspace> back = DecodeWorkspace(*again);
  if (!back.Ok() || !(back->workspace == w) || !back->skipped.empty()) Abort("does not come back the same once saved");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const ByteSpan bytes(data, size);
  Check(bytes);
  Check(WithRightCrcs(bytes));
  return 0;
}
