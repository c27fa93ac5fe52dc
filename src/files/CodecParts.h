#pragma once
// The sections the project file shares with the files of its parts, written
// and read the same way in both.
#include "document/Document.h"
#include "files/BinaryFile.h"

void WriteFontRows(ByteWriter& out, const Font& font);
Font ReadFontRows(ByteReader& in);

void WriteSetCells(ByteWriter& out, const SetCells& set);
SetCells ReadSetCells(ByteReader& in);

// Six register bytes, then six display colours of four bytes.
void WriteColorValues(ByteWriter& out, const Colors& colors);
Colors ReadColorValues(ByteReader& in);

// Rows outer, columns inner, each cell a 32-bit number.
void WriteViewCells(ByteWriter& out, const MapCells& map);
MapCells ReadViewCells(ByteReader& in);

// Whether the next four bytes are the signature.
inline bool ReadSignature(ByteReader& in, uint32_t signature) { return in.U32() == signature; }
