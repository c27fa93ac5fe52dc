/*
 * Encodes and decodes the view map as a signature and one 32-bit value per cell.
 */
#include "files/Codecs.h"
#include "files/CodecParts.h"
#include "files/FileLayout.h"

int32_t MapCellOfValue(int32_t value) { return value >= -1 && value < kCharCount ? value : -1; }

void WriteViewCells(ByteWriter& out, const MapCells& map) {
  // The file runs row by row while the array is indexed column first; both loops must keep this
  // order or the map comes out transposed. An empty cell, -1, is stored as 0xFFFFFFFF.
  for (int r = 0; r < kMapRows; ++r)
    for (int c = 0; c < kMapColumns; ++c) out.U32(uint32_t(map[c][r]));
}

MapCells ReadViewCells(ByteReader& in) {
  MapCells map;
  for (int r = 0; r < kMapRows; ++r)
    for (int c = 0; c < kMapColumns; ++c) map[c][r] = MapCellOfValue(in.I32());
  return map;
}

Bytes EncodeViewMap(const MapCells& map) {
  ByteWriter out;
  out.U32(kViewSignature);
  WriteViewCells(out, map);
  return out.Take();
}

Result<MapCells> DecodeViewMap(ByteSpan bytes) {
  ByteReader in(bytes);
  if (!ReadSignature(in, kViewSignature)) return Fail("This file not View Editor data!");
  return ReadViewCells(in);
}
