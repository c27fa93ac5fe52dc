#include "atari/MapExecutable.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "atari/AtariExecutable.h"
#include "atari/MapViewerProgram.h"
#include "color/AtariPalette.h"
#include "map/MapPaint.h"
#include "map/MapRegisters.h"

namespace {

constexpr unsigned kFontAlignment = 1024;  // ANTIC reads a font from a 1 KB boundary
constexpr unsigned kLineBlock = 4096;      // and a line from within one 4 KB block

void PutWordAt(std::vector<uint8_t>& bytes, int offset, unsigned word) {
  bytes[offset] = uint8_t(word & 0xFF);
  bytes[offset + 1] = uint8_t(word >> 8);
}

// GTIA's colour registers by their address's low byte.
constexpr uint8_t kRegisterAddress[kMapRegisterCount] = {0x1A, 0x16, 0x17, 0x18, 0x19};

using ShownRegisters = std::array<bool, kMapRegisterCount>;

// The colour registers the first scan line of a row shows: COLBK in the
// border, on a hi-res row COLPF1 and COLPF2, on a multicolour row those the
// top pixel pairs of its characters select (code 0 beyond a narrow map).
ShownRegisters FirstScanLineShows(const Font& font, RowMode mode, std::span<const uint8_t> cells,
                                  bool padded) {
  ShownRegisters shown{};
  shown[kColbk] = true;
  if (mode == RowMode::HiRes) {
    shown[kColpf1] = shown[kColpf2] = true;
    return shown;
  }
  const auto add = [&](uint8_t code) {
    for (int x = 0; x < 8; x += 2) {
      const int pair = font[code & 0x7F].Pair(x, 0);
      shown[pair == 0 ? kColbk : pair == 1 ? kColpf0 : pair == 2 ? kColpf1 : code & 0x80 ? kColpf3 : kColpf2] = true;
    }
  };
  for (uint8_t code : cells) add(code);
  if (padded) add(0);
  return shown;
}

// The five pairs of a line's record, in the order its interrupt stores them:
// first the registers the line's first scan line shows in a colour other
// than the line above left there (those most often seen first; a value
// that differs only in bit 0 shows the same colour), then the others, which
// may change while that scan line is drawn.
std::array<int, kMapRegisterCount> StoreOrder(const RowRegisters& above, const RowRegisters& line,
                                              const ShownRegisters& shown) {
  std::array<int, kMapRegisterCount> order = {kColbk, kColpf2, kColpf1, kColpf0, kColpf3};
  std::stable_partition(order.begin(), order.end(), [&](int reg) {
    return shown[reg] && ShownColorNumber(above[reg]) != ShownColorNumber(line[reg]);
  });
  return order;
}

}  // namespace

Result<std::vector<uint8_t>> BuildMapExecutable(const Document& doc, const AtariMap& map, int column,
                                                int row) {
  // After the viewer: the records, a blank row for the window's lines below
  // a map lower than it, the fonts, then the rows of cells, each padded with
  // code 0 to the window's width and none across a 4 KB boundary. The viewer
  // adds the window's column to every line's address, so the blank row is as
  // wide as the others: wherever the window is, its lines show code 0.
  std::vector<uint8_t> program = MapViewerProgram();
  const unsigned first = kMapViewerAddress + unsigned(program.size());
  const int lines = std::max(map.height, kAtariWindowRows);
  const unsigned rowBytes = unsigned(std::max(map.width, kAtariWindowColumns));
  unsigned at = first;
  const auto placeRow = [&] {
    if (at / kLineBlock != (at + rowBytes - 1) / kLineBlock) at = (at / kLineBlock + 1) * kLineBlock;
    at += rowBytes;
    return at - rowBytes;
  };
  const unsigned records = at;
  at += unsigned(lines) * kMapViewerRecordBytes;
  const unsigned blankRow = map.height < kAtariWindowRows ? placeRow() : 0;

  std::array<unsigned, kFontCount + 1> fontAt{};
  for (const MapRow& r : map.rows) fontAt[r.font] = 1;
  at = (at + kFontAlignment - 1) / kFontAlignment * kFontAlignment;
  for (unsigned& font : fontAt)
    if (font) {
      font = at;
      at += kFontBytes;
    }

  std::vector<unsigned> rowAt(map.height);
  for (unsigned& cells : rowAt) cells = placeRow();
  if (at > kMapMemoryEnd) {
    const unsigned need = at - first, have = kMapMemoryEnd - first;
    return Fail("The map does not fit the Atari's memory: its rows, fonts and cells need " +
                std::to_string(need) + " bytes, " + std::to_string(need - have) + " more than the " +
                std::to_string(have) + " there are. Make it smaller or use fewer fonts.");
  }

  // What each line's interrupt leaves in the registers: its row's, but on a
  // hi-res line COLPF0 and COLPF3, which it does not show, already those of
  // the line below, so that a multicolour line after it has fewer to change.
  const auto styleOf = [&](int line) -> const MapRow& { return map.rows[line < map.height ? line : 0]; };
  std::vector<RowRegisters> written(lines);
  for (int line = 0; line < lines; ++line) written[line] = EffectiveRegisters(styleOf(line), doc.colors);
  for (int line = 0; line + 1 < lines; ++line)
    if (styleOf(line).mode == RowMode::HiRes)
      for (int reg : {kColpf0, kColpf3})
        written[line][reg] = EffectiveRegisters(styleOf(line + 1), doc.colors)[reg];

  std::vector<uint8_t> data(at - first, 0);
  for (int line = 0; line < lines; ++line) {
    const MapRow& style = styleOf(line);
    const unsigned cells = line < map.height ? rowAt[line] : blankRow;
    uint8_t* record = data.data() + (records - first) + line * kMapViewerRecordBytes;
    record[0] = uint8_t(cells & 0xFF);
    record[1] = uint8_t(cells >> 8);
    record[2] = uint8_t(style.mode);
    record[3] = uint8_t(fontAt[style.font] >> 8);
    const RowRegisters& above = written[line > 0 ? line - 1 : line];
    const std::span<const uint8_t> rowCells =
        line < map.height ? std::span(map.cells).subspan(std::size_t(line) * map.width, map.width)
                          : std::span<const uint8_t>();
    const ShownRegisters shown = FirstScanLineShows(doc.FontBank[style.font], style.mode, rowCells,
                                                    line >= map.height || map.width < kAtariWindowColumns);
    uint8_t* pair = record + kMapViewerPairsOffset;
    for (int reg : StoreOrder(above, written[line], shown)) {
      *pair++ = kRegisterAddress[reg];
      *pair++ = written[line][reg];
    }
  }
  for (int font = 1; font <= kFontCount; ++font)
    if (fontAt[font]) {
      const std::array<uint8_t, kFontBytes> bytes = AtariFontBytes(doc.FontBank[font]);
      std::copy(bytes.begin(), bytes.end(), data.begin() + (fontAt[font] - first));
    }
  for (int r = 0; r < map.height; ++r) {
    const auto cells = map.cells.begin() + std::ptrdiff_t(r) * map.width;
    std::copy(cells, cells + map.width, data.begin() + (rowAt[r] - first));
  }

  const int maxLeft = std::max(0, map.width - kAtariWindowColumns);
  const int maxTop = std::max(0, map.height - kAtariWindowRows);
  const int left = std::clamp(column, 0, maxLeft), top = std::clamp(row, 0, maxTop);
  PutWordAt(program, kMapViewerTopRecordOffset, records + unsigned(top) * kMapViewerRecordBytes);
  PutWordAt(program, kMapViewerLeftOffset, unsigned(left));
  PutWordAt(program, kMapViewerTopOffset, unsigned(top));
  PutWordAt(program, kMapViewerMaxLeftOffset, unsigned(maxLeft));
  PutWordAt(program, kMapViewerMaxTopOffset, unsigned(maxTop));

  std::vector<uint8_t> out = {0xFF, 0xFF};
  PutLoadSegment(out, kMapViewerAddress, program);
  PutLoadSegment(out, uint16_t(first), data);
  PutRunAddress(out, kMapViewerAddress + kMapViewerEntryOffset);
  return out;
}
