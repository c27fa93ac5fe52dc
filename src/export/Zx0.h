#pragma once
// ZX0 compression (format version 2, forward) of raw exports, for Atari
// programs that unpack their fonts and maps with a small decompressor.
//
// The stream has no header: literal runs, copies from the last offset and
// copies from a new offset, ended by an end marker. The compressor finds the
// smallest stream the format allows, for offsets up to kZx0MaxOffset, but
// for data whose search would take minutes (a few byte values in random
// order, tens of kilobytes of them): that gets a quick, larger stream.
#include <cstdint>
#include <span>
#include <vector>

inline constexpr int kZx0MaxOffset = 32640;

// The ZX0 stream of data; an empty input gives an empty stream (the format
// cannot express one).
std::vector<uint8_t> CompressZx0(std::span<const uint8_t> data);
