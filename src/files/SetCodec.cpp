/*
 * Encodes and decodes set files, one set or all of them, as a signature followed by one byte for
 * each cell. WriteSetCells and ReadSetCells handle the cells alone, so that the project codec can
 * use them without the signature.
 */
#include "files/Codecs.h"
#include "files/CodecParts.h"
#include "files/FileLayout.h"

namespace {

constexpr char kNotASet[] = "This file is not QVX set data!";
constexpr char kNotSets[] = "This file is not QVX sets data!";

}  // namespace

int32_t SetCellOfByte(uint8_t byte) { return byte < 128 ? byte : -1; }

void WriteSetCells(ByteWriter& out, const SetCells& set) {
  // An empty cell, -1, becomes byte 255, which SetCellOfByte turns back into -1.
  for (int32_t cell : set) out.U8(uint8_t(cell));
}

SetCells ReadSetCells(ByteReader& in) {
  SetCells set;
  for (int32_t& cell : set) cell = SetCellOfByte(in.U8());
  return set;
}

Bytes EncodeSet(const SetCells& set) {
  ByteWriter out;
  out.U32(kSetSignature);
  WriteSetCells(out, set);
  return out.Take();
}

Result<SetCells> DecodeSet(ByteSpan bytes) {
  ByteReader in(bytes);
  if (!ReadSignature(in, kSetSignature)) return Fail(kNotASet);
  return ReadSetCells(in);
}

Bytes EncodeAllSets(const Document& doc) {
  ByteWriter out;
  out.U32(kAllSetsSignature);
  // Sets count from 1 here; DecodeAllSets fills its result from the first element on.
  for (int s = 1; s <= kSetCount; ++s) WriteSetCells(out, doc.SetTable[s]);
  return out.Take();
}

Result<AllSets> DecodeAllSets(ByteSpan bytes) {
  ByteReader in(bytes);
  if (!ReadSignature(in, kAllSetsSignature)) return Fail(kNotSets);
  AllSets sets;
  for (SetCells& set : sets) set = ReadSetCells(in);
  return sets;
}
