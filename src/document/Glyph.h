#pragma once
// One character as the Atari and every file keep it: eight row bytes, row 0
// on top, bit 7 the leftmost pixel. In GFX mode a horizontal pair of pixels is
// one two-bit value, the left pixel the high bit: 00 BAK, 01 PF0, 10 PF1, 11 PF2.
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

struct alignas(8) Glyph {
  std::array<uint8_t, 8> rows{};

  bool At(int x, int y) const { return (rows[y] >> (7 - x)) & 1; }
  void Set(int x, int y, bool on) {
    const uint8_t bit = uint8_t(0x80 >> x);
    rows[y] = on ? uint8_t(rows[y] | bit) : uint8_t(rows[y] & ~bit);
  }
  // The pair value 0..3 of the pair that holds column x.
  int Pair(int x, int y) const { return (rows[y] >> (6 - (x & ~1))) & 3; }
  void SetPair(int x, int y, int value) {
    const int shift = 6 - (x & ~1);
    rows[y] = uint8_t((rows[y] & ~(3 << shift)) | ((value & 3) << shift));
  }
  // The eight rows as one number, row y in bits 8y..8y + 7.
  uint64_t Bits() const {
    static_assert(std::endian::native == std::endian::little);
    uint64_t v;
    std::memcpy(&v, rows.data(), sizeof v);
    return v;
  }
  static Glyph FromBits(uint64_t bits) {
    Glyph g;
    std::memcpy(g.rows.data(), &bits, sizeof bits);
    return g;
  }

  bool operator==(const Glyph&) const = default;
};
