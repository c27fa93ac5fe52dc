#pragma once
// Everything a project file holds, as one value: the ten fonts, the hundred
// sets, the colours and the view map. The editor's session (what is current,
// the modes, the clipboards) is kept apart, in Session.
#include <array>
#include <cstring>
#include <type_traits>
#include <cstdint>

#include "document/Colors.h"
#include "document/Glyph.h"

constexpr int kFontCount = 10;     // fonts 1..10
constexpr int kCharCount = 128;    // characters 0..127
constexpr int kSetCount = 100;     // sets 1..100
constexpr int kSetCells = 25;      // 5 x 5, cell n at row n / 5, column n % 5
constexpr int kMapColumns = 60;
constexpr int kMapRows = 40;
constexpr int kFontBytes = 8 * kCharCount;

using Font = std::array<Glyph, kCharCount>;
// A set's cells: a character code, or -1 for an empty cell.
using SetCells = std::array<int32_t, kSetCells>;
// The view map by column, then row: a character code, or -1 for an empty cell.
using MapCells = std::array<std::array<int32_t, kMapRows>, kMapColumns>;

// The built-in Atari OS character set, 1024 bytes in internal code order.
extern const uint8_t DefaultFont[kFontBytes];

// A font from its 1024 Atari bytes (byte 8c + y is row y of character c).
Font FontOfBytes(const uint8_t* bytes);

// The code an empty map cell becomes on the Atari: by default the lowest code
// whose glyph is empty in the font, so an empty cell shows nothing there.
struct BlankCode {
  uint8_t code = 0;
  bool emptyGlyph = true;  // false: no glyph of the font is empty, and code is 0
};
BlankCode DefaultBlankCode(const Font& font);

// True for a value that a map cell, set cell or glyph lookup may use.
constexpr bool IsCharCode(int code) { return code >= 0 && code < kCharCount; }
constexpr bool IsFontNumber(int font) { return font >= 1 && font <= kFontCount; }
constexpr bool IsSetNumber(int set) { return set >= 1 && set <= kSetCount; }

struct Document {
  // Fonts 1..10; entry 0 is never shown or edited, and stays blank.
  std::array<Font, kFontCount + 1> FontBank{};
  // Sets 1..100; entry 0 is never used.
  std::array<SetCells, kSetCount + 1> SetTable;
  Colors colors;
  MapCells ViewMap;

  // Blank fonts, empty sets and map, the default colours.
  Document();
  // What the editor starts with: the built-in font in font 1.
  static Document StartUp();

  // Compared as bytes where the layout allows it: asked after every event
  // (is the work modified?), so it must cost little.
  bool operator==(const Document& other) const {
    static_assert(std::has_unique_object_representations_v<Glyph>);
    return std::memcmp(FontBank.data(), other.FontBank.data(), sizeof FontBank) == 0 &&
           SetTable == other.SetTable && colors == other.colors && ViewMap == other.ViewMap;
  }
};
