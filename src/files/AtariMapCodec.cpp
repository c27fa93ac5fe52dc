/*
 * Turns a map into the bytes of its file and back. The file is a head (signature, version, width,
 * height), one fixed-size record a row, then the cells in one block. EncodeAtariMap writes the
 * parts in that order and DecodeAtariMap reads them at matching offsets, so the two must change
 * together. Decoding checks the head and the exact length before it touches a row, and the first
 * failure returns its reason instead of a map.
 */
#include <string>

#include "files/BinaryFile.h"
#include "files/Codecs.h"
#include "files/FileLayout.h"

namespace {

constexpr uint8_t kOwnColorsFlag = 1;

// Low byte first, as PutU16 writes it: bytes 40 and 1 give 40 + 256 = 296. The caller must have
// checked that at + 1 is inside b.
uint16_t U16At(ByteSpan b, std::size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }

void PutU16(ByteWriter& out, int v) {
  out.U8(uint8_t(v));
  out.U8(uint8_t(v >> 8));
}

std::string Number(std::size_t n) { return std::to_string(n); }

// Reads b without a length check, so the caller must pass a whole row record. The row number is
// used only in the messages.
Result<MapRow> DecodeRow(ByteSpan b, int row) {
  const std::string which = "row " + std::to_string(row);
  MapRow r;
  if (!IsFontNumber(b[0]))
    return Fail(which + " has font " + Number(b[0]) + "; a row's font is 1..10");
  if (b[1] != uint8_t(RowMode::HiRes) && b[1] != uint8_t(RowMode::Multicolor))
    return Fail(which + " has mode " + Number(b[1]) + "; a row is in mode 2 (hi-res) or 4 (multicolour)");
  // With flags 3, bit 1 survives the mask and the row is refused.
  if (b[2] & ~kOwnColorsFlag)
    return Fail(which + " has flags " + Number(b[2]) + "; only bit 0 (the row's own colours) may be set");
  r.font = b[0];
  r.mode = RowMode(b[1]);
  r.ownColors = b[2] & kOwnColorsFlag;
  for (int k = 0; k < kMapRegisterCount; ++k) r.registers[k] = b[3 + k];
  return r;
}

}  // namespace

Bytes EncodeAtariMap(const AtariMap& map) {
  ByteWriter out;
  out.U32(kAtariMapSignature);
  PutU16(out, kAtariMapVersion);
  PutU16(out, map.width);
  PutU16(out, map.height);
  for (const MapRow& row : map.rows) {
    out.U8(row.font);
    out.U8(uint8_t(row.mode));
    out.U8(row.ownColors ? kOwnColorsFlag : 0);
    out.Append(row.registers);
  }
  out.Append(map.cells);
  return out.Take();
}

Result<AtariMap> DecodeAtariMap(ByteSpan bytes) {
  if (bytes.size() < kSignatureSize || ByteReader(bytes).U32() != kAtariMapSignature)
    return Fail("it is no map file: it does not start with GBMP");
  if (bytes.size() < kAtariMapHeadSize)
    return Fail("it is cut short: " + Number(bytes.size()) + " bytes, not even the map's size");
  const int version = U16At(bytes, 4), width = U16At(bytes, 6), height = U16At(bytes, 8);
  if (version != kAtariMapVersion)
    return Fail("it is a map file of version " + Number(version) + "; this program reads version 1");
  if (!AtariMap::IsSize(width, height))
    return Fail("the map is " + Number(width) + " x " + Number(height) +
                " cells; each side must be 1.." + Number(kAtariMapMaxSide));
  // Worked out only after IsSize has accepted the sides; the subspan calls below rely on the file
  // having exactly this length.
  const std::size_t size = AtariMapFileSize(width, height);
  if (bytes.size() < size)
    return Fail("it is cut short: " + Number(bytes.size()) + " of the " + Number(size) +
                " bytes of a map of " + Number(width) + " x " + Number(height) + " cells");
  if (bytes.size() > size)
    return Fail("it is too long: " + Number(bytes.size()) + " bytes where a map of " +
                Number(width) + " x " + Number(height) + " cells takes " + Number(size));
  AtariMap map = AtariMap::Blank(width, height);
  for (int r = 0; r < height; ++r) {
    Result<MapRow> row = DecodeRow(bytes.subspan(kAtariMapHeadSize + kAtariMapRowBytes * r, kAtariMapRowBytes), r);
    if (!row.Ok()) return Fail(row.WhyNot());
    map.rows[r] = *row;
  }
  const ByteSpan cells = bytes.subspan(kAtariMapHeadSize + kAtariMapRowBytes * height);
  map.cells.assign(cells.begin(), cells.end());
  return map;
}
