#pragma once
#include <cstdint>

class ByteReader;
class ByteWriter;

inline constexpr int kSetFileSize = 29;
inline constexpr int kAllSetsFileSize = 2504;

// Scope 1: the current set (.set); scope 2: sets 1..100 (.sets).
void SaveSetFile(int scope);
void LoadSetFile(int scope);

// A stored cell byte: 0..127 is a character, anything else an empty cell
// (255 is how an empty cell is written; 128..254 only come from damaged files).
int32_t SetCellOfByte(uint8_t byte);

// The cells of count sets from firstSet on, one byte each, as the set and
// project files hold them.
void WriteSetCells(ByteWriter& out, int firstSet, int count);
void ReadSetCells(ByteReader& in, int firstSet, int count);
