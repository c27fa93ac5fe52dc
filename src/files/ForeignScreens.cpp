/*
 * Turns the bytes of other editors' maps and screens into an ImportedWork: a copy of the base
 * document, with fonts replaced where the file brings some, one map, and notes on what was changed
 * or lost. The LooksLike tests go by sizes and a few header bytes, so the readers check their
 * input again and fail with a reason. ReadEnvisionMap collects the optional blocks before it lays
 * out cells, as they decide the map's size and font. ReadMch has to build its fonts itself, since
 * its cells carry their own glyph rows.
 */
#include "files/ForeignScreens.h"

#include <algorithm>
#include <array>
#include <map>

#include "files/FileLayout.h"

namespace {

constexpr std::size_t kEnvisionHeader = 10;

// Low byte first: 0x28, 0x01 is 40 + 256 = 296. The caller makes sure that both bytes exist.
int Le16(ByteSpan b, std::size_t at) { return b[at] | b[at + 1] << 8; }

std::string Size(int w, int h) { return std::to_string(w) + " x " + std::to_string(h); }

// Rows of a map in one mode, font and five colours of its own (COLBK first).
AtariMap MapOf(int w, int h, RowMode mode, uint8_t font, ByteSpan colors) {
  AtariMap map = AtariMap::Blank(w, h);
  for (MapRow& row : map.rows) {
    row.mode = mode;
    row.font = font;
    row.ownColors = true;
    // The span must hold at least kMapRegisterCount bytes; nothing here checks it.
    std::copy(colors.begin(), colors.begin() + kMapRegisterCount, row.registers.begin());
  }
  return map;
}

bool MapSizeFits(long long w, long long h) { return w >= 1 && h >= 1 && w <= kAtariMapMaxSide && h <= kAtariMapMaxSide; }

// The blocks after an EnvisionPC map's font. Fonts of banks go to fonts
// bank + 1; the tiles are kept to be laid out.
struct EnvisionBlocks {
  // Without a tile block these stay 1 x 1 and tiles stays empty, which means that the cells are
  // character codes themselves.
  int tileWidth = 1, tileHeight = 1;
  std::vector<uint8_t> tiles;  // 256 tiles of tileWidth x tileHeight codes
  std::array<bool, 10> banks{};
  std::array<Font, 10> bankFonts{};
  // Stays -1 when no bank's font equals the header's.
  int activeBank = -1;
  bool mask = false;
};

// Walks the blocks from at, the first byte after the header's font, to the end of the bytes. at
// never passes b.size(), so the subtractions in the length checks cannot wrap round. headerFont
// must hold a full 1024 bytes, as bank fonts are compared with it.
Result<EnvisionBlocks> ReadEnvisionBlocks(ByteSpan b, std::size_t at, std::size_t cells, const Bytes& headerFont) {
  EnvisionBlocks blocks;
  while (at < b.size()) {
    const uint8_t type = b[at++];
    if (type == 1) {
      if (b.size() - at < 6) return Fail("its tile block is cut short");
      blocks.tileWidth = Le16(b, at), blocks.tileHeight = Le16(b, at + 2);
      // The count is stored less one: 255 stands for 256 tiles.
      const int count = Le16(b, at + 4) + 1;
      at += 6;
      if (blocks.tileWidth < 1 || blocks.tileWidth > 8 || blocks.tileHeight < 1 || blocks.tileHeight > 8)
        return Fail("its tiles of " + Size(blocks.tileWidth, blocks.tileHeight) + " characters are not 1 to 8 a side");
      if (count > 256) return Fail("its tile block holds " + std::to_string(count) + " tiles, more than 256");
      const std::size_t bytes = std::size_t(count) * blocks.tileWidth * blocks.tileHeight;
      if (b.size() - at < bytes) return Fail("its tile block is cut short");
      // Room for all 256 tiles, whatever the count, keeps any one-byte cell code inside the table.
      // With 64 tiles in the file, code 200 lays out character 0.
      blocks.tiles.assign(std::size_t(256) * blocks.tileWidth * blocks.tileHeight, 0);
      std::copy(b.begin() + long(at), b.begin() + long(at + bytes), blocks.tiles.begin());
      at += bytes;
    } else if (type == 2) {
      // The mask has a byte for each cell of the map as stored, before tiles widen it; it is only
      // skipped.
      if (b.size() - at < cells) return Fail("its mask block is cut short");
      blocks.mask = true;
      at += cells;
    } else if (type == 3) {
      if (b.size() - at < 3 + kFontFileSize) return Fail("its font bank block is cut short");
      const int bank = b[at];
      if (bank > 9) return Fail("its font bank " + std::to_string(bank) + " is not 0 to 9");
      // The bank number and two more bytes come before the font's 1024.
      const ByteSpan font = b.subspan(at + 3, kFontFileSize);
      blocks.banks[std::size_t(bank)] = true;
      blocks.bankFonts[std::size_t(bank)] = DecodeFont(font);
      // The bank whose font is the header's is the map's; the lowest on a tie.
      if (blocks.activeBank < 0 && std::equal(font.begin(), font.end(), headerFont.begin())) blocks.activeBank = bank;
      at += 3 + kFontFileSize;
    }
    // 0 ends the blocks; the map's own reader passes over any other byte as well.
  }
  return blocks;
}

}  // namespace

bool LooksLikeEnvisionMap(ByteSpan b) {
  // Modes 3, 5, 6 and 7 are recognised too, so that ReadEnvisionMap can refuse them with a reason.
  if (b.size() < kEnvisionHeader || b[0] < 2 || b[0] > 7) return false;
  const std::size_t cells = std::size_t(Le16(b, 1)) * std::size_t(Le16(b, 3));
  return cells > 0 && b.size() >= kEnvisionHeader + cells + kFontFileSize;
}

Result<ImportedWork> ReadEnvisionMap(ByteSpan b, const Document& base, const std::string& mapName) {
  if (b.size() < kEnvisionHeader) return Fail("it is too short for an EnvisionPC map");
  const int mode = b[0];
  if (mode != 2 && mode != 4)
    return Fail("its ANTIC mode is " + std::to_string(mode) + (mode < 2 || mode > 7 ? ", not 2 to 7" : "; maps here show modes 2 and 4"));
  const int w = Le16(b, 1), h = Le16(b, 3);
  // Two 16-bit sides can give 65535 x 65535 = 4294836225 cells, too many for an int, hence the
  // multiplication in size_t.
  const std::size_t cells = std::size_t(w) * std::size_t(h);
  if (cells == 0) return Fail("its map has no cells (" + Size(w, h) + ")");
  if (b.size() < kEnvisionHeader + cells) return Fail("its cells are cut short");
  if (b.size() < kEnvisionHeader + cells + kFontFileSize) return Fail("its font is cut short");
  const Bytes headerFont(b.begin() + long(kEnvisionHeader + cells), b.begin() + long(kEnvisionHeader + cells + kFontFileSize));
  const Result<EnvisionBlocks> blocks = ReadEnvisionBlocks(b, kEnvisionHeader + cells + kFontFileSize, cells, headerFont);
  if (!blocks.Ok()) return Fail(blocks.WhyNot());
  // From tiles to characters: 40 x 12 cells of 2 x 2 tiles make a map of 80 x 24. The limit
  // applies to this size, before the map is allocated.
  const long long width = 1LL * w * blocks->tileWidth, height = 1LL * h * blocks->tileHeight;
  if (!MapSizeFits(width, height))
    return Fail("its map of " + Size(int(width), int(height)) + " characters is larger than " +
                Size(kAtariMapMaxSide, kAtariMapMaxSide));

  ImportedWork out{{base, {}}, {}};
  Document& doc = out.work.doc;
  int font = 1;
  for (int bank = 0; bank < 10; ++bank)
    if (blocks->banks[std::size_t(bank)]) doc.FontBank[bank + 1] = blocks->bankFonts[std::size_t(bank)];
  if (blocks->activeBank >= 0)
    font = blocks->activeBank + 1;
  else
    doc.FontBank[1] = DecodeFont(headerFont);  // no bank holds it: it takes font 1
  // Bytes 5 to 9 of the header are the five colours, after the mode, width and height.
  AtariMap map = MapOf(int(width), int(height), mode == 2 ? RowMode::HiRes : RowMode::Multicolor, uint8_t(font), b.subspan(5, 5));
  const ByteSpan codes = b.subspan(kEnvisionHeader, cells);
  const int tw = blocks->tileWidth, th = blocks->tileHeight;
  for (int r = 0; r < h; ++r)
    for (int c = 0; c < w; ++c) {
      const uint8_t code = codes[std::size_t(r) * w + c];
      if (blocks->tiles.empty()) {
        map.At(c, r) = code;
        continue;
      }
      // With 2 x 2 tiles, code 3 in column 5 of row 1 fills columns 10 and 11 of rows 2 and 3. Its
      // lower left character, y = 1 and x = 0, is tiles[(3 * 2 + 1) * 2] = tiles[14].
      for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) map.At(c * tw + x, r * th + y) = blocks->tiles[(std::size_t(code) * th + y) * tw + x];
    }
  if (!blocks->tiles.empty())
    out.notes.push_back("its " + std::to_string(w) + " x " + std::to_string(h) + " tiles are laid out as characters");
  if (blocks->mask) out.notes.push_back("its mask is not kept");
  out.work.maps.push_back({mapName, std::move(map)});
  return out;
}

bool LooksLikeAntic4Screen(ByteSpan b) {
  // Both sides are stored less one: 39 and 23 mean 40 x 24 cells, 967 bytes in all. The size has
  // to match exactly, and testing for 8 bytes first keeps b[0] and b[1] within the data.
  return b.size() >= 8 && b.size() == 7 + std::size_t(b[0] + 1) * std::size_t(b[1] + 1);
}

Result<ImportedWork> ReadAntic4Screen(ByteSpan b, const Document& base, const std::string& mapName) {
  if (!LooksLikeAntic4Screen(b))
    return Fail("its " + std::to_string(b.size()) + " bytes are not an ANTIC 4 screen's: 7 and a byte a cell");
  const int w = b[0] + 1, h = b[1] + 1;
  ImportedWork out{{base, {}}, {}};
  AtariMap map = MapOf(w, h, RowMode::Multicolor, 1, b.subspan(2, 5));
  // The size test above makes the remaining bytes exactly w * h, one for each cell of the map.
  std::copy(b.begin() + 7, b.end(), map.cells.begin());
  out.work.maps.push_back({mapName, std::move(map)});
  out.notes.push_back("its font is a file apart: the map shows font 1");
  return out;
}

Result<ImportedWork> ReadRastaScreen(ByteSpan screen, ByteSpan fonts, const Document& base,
                                     const std::string& mapName) {
  // Both sizes must be exact, because the subspans and the copy below rely on them without further
  // checks.
  if (screen.size() != kRastaScreenBytes)
    return Fail("its screen holds " + std::to_string(screen.size()) + " bytes, not the " +
                std::to_string(kRastaScreenBytes) + " of 40 x 30 cells");
  if (fonts.size() != kRastaFontBytes)
    return Fail("its fonts file holds " + std::to_string(fonts.size()) + " bytes, not the " +
                std::to_string(kRastaFontBytes) + " of ten fonts");
  ImportedWork out{{base, {}}, {}};
  for (int f = 0; f < 10; ++f) out.work.doc.FontBank[f + 1] = DecodeFont(fonts.subspan(std::size_t(f) * 1024, 1024));
  AtariMap map = AtariMap::Blank(40, 30);
  for (int r = 0; r < 30; ++r) {
    map.rows[std::size_t(r)].mode = RowMode::Multicolor;
    // Three rows share a font: rows 0 to 2 use font 1, and row 29 uses 29 / 3 + 1 = 10.
    map.rows[std::size_t(r)].font = uint8_t(r / 3 + 1);
  }
  std::copy(screen.begin(), screen.end(), map.cells.begin());
  out.work.maps.push_back({mapName, std::move(map)});
  out.notes.push_back("its colours change on every scan line, which a map row cannot: the rows show the project's colours");
  return out;
}

namespace {

constexpr int kMchRows = 30, kMchCellBytes = 9, kMchScanLines = 240;

// The width of a .mch of that size: 32, 40 or 48 cells; 0 for none. The
// colours may be followed by a byte a row.
int MchWidth(std::size_t size) {
  for (int w : {32, 40, 48}) {
    // 40 cells give 40 * 30 * 9 + 1200 = 12000 bytes, or 12030 with the byte a row. The six
    // accepted sizes all differ, so a size names one width.
    const std::size_t base = std::size_t(w) * kMchRows * kMchCellBytes + 5 * kMchScanLines;
    if (size == base || size == base + kMchRows) return w;
  }
  return 0;
}

using GlyphRows = std::array<uint8_t, 8>;

}  // namespace

bool LooksLikeMch(ByteSpan bytes) { return MchWidth(bytes.size()) != 0; }

// Works in two passes. The first gives each row a font and each glyph a code in it; the second
// writes the cells with those codes. Rows keep their order, and a row's glyphs all go into one
// font, because a map row can name only one.
Result<ImportedWork> ReadMch(ByteSpan b, const Document& base, const std::string& mapName) {
  const int w = MchWidth(b.size());
  if (w == 0)
    return Fail("its " + std::to_string(b.size()) + " bytes are not a multicolour character file's: 30 rows of " +
                "32, 40 or 48 cells of 9 bytes, then 1200 bytes of colours");
  // Each row's different glyphs, then the rows put first-fit into fonts.
  std::vector<std::vector<GlyphRows>> fonts;
  std::vector<int> rowFont(kMchRows);
  std::vector<std::map<GlyphRows, int>> codes;
  for (int r = 0; r < kMchRows; ++r) {
    // The map's keys drop repeated glyphs; its values are not used.
    std::map<GlyphRows, int> glyphs;
    for (int c = 0; c < w; ++c) {
      GlyphRows g;
      std::copy_n(b.begin() + long((std::size_t(r) * w + c) * kMchCellBytes + 1), 8, g.begin());
      glyphs.emplace(g, 0);
    }
    // A row that passes fits into an empty font, so opening a new one below always suffices.
    if (glyphs.size() > std::size_t(kCharCount))
      return Fail("its row " + std::to_string(r) + " shows " + std::to_string(glyphs.size()) +
                  " different characters, more than a font's 128");
    int chosen = -1;
    for (std::size_t f = 0; f < fonts.size() && chosen < 0; ++f) {
      std::size_t added = 0;
      // Only glyphs the font lacks take up room: a row of 20 with 13 already in a font of 120
      // brings it to 127, which fits.
      for (const auto& [g, unused] : glyphs) added += codes[f].count(g) ? 0 : 1;
      if (fonts[f].size() + added <= std::size_t(kCharCount)) chosen = int(f);
    }
    if (chosen < 0) {
      if (fonts.size() == std::size_t(kFontCount))
        return Fail("its rows need more than " + std::to_string(kFontCount) + " fonts of 128 characters");
      fonts.emplace_back();
      codes.emplace_back();
      chosen = int(fonts.size()) - 1;
    }
    // A new glyph's code is the font's size before it is added, which is its index in fonts.
    // emplace leaves a known glyph's code alone, and pushing only after a real insertion keeps
    // both lists in step.
    for (const auto& [g, unused] : glyphs)
      if (codes[std::size_t(chosen)].emplace(g, int(fonts[std::size_t(chosen)].size())).second)
        fonts[std::size_t(chosen)].push_back(g);
    rowFont[std::size_t(r)] = chosen;
  }
  ImportedWork out{{base, {}}, {}};
  for (std::size_t f = 0; f < fonts.size(); ++f) {
    // Codes without a glyph stay blank, while fonts beyond the last one filled keep the base's
    // characters.
    Font font{};
    for (std::size_t code = 0; code < fonts[f].size(); ++code) font[code].rows = fonts[f][code];
    out.work.doc.FontBank[f + 1] = font;
  }
  AtariMap map = AtariMap::Blank(w, kMchRows);
  const std::size_t colours = std::size_t(w) * kMchRows * kMchCellBytes;
  for (int r = 0; r < kMchRows; ++r) {
    MapRow& row = map.rows[std::size_t(r)];
    row.mode = RowMode::Multicolor;
    row.font = uint8_t(rowFont[std::size_t(r)] + 1);
    row.ownColors = true;
    for (int reg = 0; reg < kMapRegisterCount; ++reg)
      row.registers[std::size_t(reg)] = b[colours + std::size_t(reg) * kMchScanLines + std::size_t(8 * r)];
    for (int c = 0; c < w; ++c) {
      const std::size_t at = (std::size_t(r) * w + c) * kMchCellBytes;
      GlyphRows g;
      std::copy_n(b.begin() + long(at + 1), 8, g.begin());
      // Codes stay below 128, which leaves the top bit free for that of the cell's first byte:
      // code 5 with 0x80 becomes 133. at() finds the glyph because the first pass entered the same
      // bytes for this row.
      map.At(c, r) = uint8_t(codes[std::size_t(rowFont[std::size_t(r)])].at(g) | (b[at] & 0x80));
    }
  }
  out.work.maps.push_back({mapName, std::move(map)});
  out.notes.push_back("its glyphs fill fonts 1 to " + std::to_string(fonts.size()) +
                      "; each row shows the colours of its first scan line");
  return out;
}
