/*
 * Lays a Document out as one fixed sequence: signature, fonts, sets, colours, view cells. No
 * lengths or tags stand between the parts, so DecodeProject must read them in exactly the order
 * EncodeProject writes them. Fonts and sets count from 1.
 */
#include "files/Codecs.h"
#include "files/CodecParts.h"
#include "files/FileLayout.h"

Bytes EncodeProject(const Document& doc) {
  ByteWriter out;
  out.U32(kProjectSignature);
  for (int f = 1; f <= kFontCount; ++f) WriteFontRows(out, doc.FontBank[f]);
  for (int s = 1; s <= kSetCount; ++s) WriteSetCells(out, doc.SetTable[s]);
  WriteColorValues(out, doc.colors);
  WriteViewCells(out, doc.ViewMap);
  return out.Take();
}

Result<Document> DecodeProject(ByteSpan bytes) {
  ByteReader in(bytes);
  if (!ReadSignature(in, kProjectSignature)) return Fail("This file is not project QVX!");
  Document doc;
  for (int f = 1; f <= kFontCount; ++f) doc.FontBank[f] = ReadFontRows(in);
  for (int s = 1; s <= kSetCount; ++s) doc.SetTable[s] = ReadSetCells(in);
  doc.colors = ReadColorValues(in);
  doc.ViewMap = ReadViewCells(in);
  return doc;
}
