/*
 * Recognises a map maker's JSON map and turns it into a document plus one large map. ReadAtrMap
 * settles the sizes first, since the number of cells and the place of each line's font and colours
 * follow from them. It then puts fonts and default colours over a copy of the base document,
 * gathers the tables kept per line, and walks the rows from top to bottom. A failed check ends the
 * import with a reason, while some losses are only noted.
 */
#include "files/AtrMap.h"

#include <algorithm>
#include <cctype>

#include "color/AtariPalette.h"
#include "files/Json.h"

namespace {

constexpr int kMapFonts = 8;
constexpr int kNoInterrupt = 255;

// A size object's Width and Height, each at least 1.
Result<std::pair<int, int>> SizeOf(const JsonValue& root, const char* name) {
  const JsonValue* size = root.Find(name);
  if (!size || size->kind != JsonValue::Kind::Object) return Fail(std::string("its ") + name + " is missing");
  const JsonValue* w = size->Find("Width");
  const JsonValue* h = size->Find("Height");
  // The range is tested before the conversion to int below, so a huge number cannot overflow it,
  // and later divisions by a side never meet zero.
  if (!w || !h || !w->IsNumber() || !h->IsNumber() || w->number < 1 || h->number < 1 ||
      w->number > kAtariMapMaxSide || h->number > kAtariMapMaxSide)
    return Fail(std::string("its ") + name + " is not a width and a height of 1 to " + std::to_string(kAtariMapMaxSide));
  return std::pair{int(w->number), int(h->number)};
}

// An array of byte values (0..255); nullptr-like failure names it.
Result<Bytes> BytesOf(const JsonValue& array, const std::string& name) {
  if (array.kind != JsonValue::Kind::Array) return Fail("its " + name + " is not an array");
  Bytes out;
  out.reserve(array.items.size());
  for (const JsonValue& v : array.items) {
    // The range tests come first, so the conversion to int is defined; the last test refuses
    // fractions such as 12.5.
    if (!v.IsNumber() || v.number < 0 || v.number > 255 || v.number != int(v.number))
      return Fail("its " + name + " holds a value that is not 0 to 255");
    out.push_back(uint8_t(v.number));
  }
  return out;
}

}  // namespace

bool LooksLikeAtrMap(std::string_view text) {
  std::string head(text.substr(0, 4096));
  std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return head.find("\"atrmapversion\"") != std::string::npos;
}

Result<ImportedWork> ReadAtrMap(std::string_view text, const Document& base, const std::string& mapName) {
  const Result<JsonValue> json = ParseJson(text);
  if (!json.Ok()) return Fail("it is not JSON: " + json.WhyNot());
  const JsonValue& root = *json;
  if (root.kind != JsonValue::Kind::Object || !root.Find("AtrmapVersion")) return Fail("it is no map maker's map: it has no AtrmapVersion");
  const JsonValue* tilemap = root.Find("IsTilemap");
  if (tilemap && tilemap->kind == JsonValue::Kind::Bool && tilemap->boolean)
    return Fail("it is a map of tiles, whose characters are in another file");
  const Result<std::pair<int, int>> screens = SizeOf(root, "MapSize");
  if (!screens.Ok()) return Fail(screens.WhyNot());
  const Result<std::pair<int, int>> screen = SizeOf(root, "MapScreenSize");
  if (!screen.Ok()) return Fail(screen.WhyNot());
  const int mapW = screens->first, mapH = screens->second;
  const int screenW = screen->first, screenH = screen->second;
  // Screens times characters a screen: 2 screens of 40 give 80 columns. The 64-bit product keeps
  // the limit test and its message exact.
  const long long width = 1LL * mapW * screenW, height = 1LL * mapH * screenH;
  if (width > kAtariMapMaxSide || height > kAtariMapMaxSide)
    return Fail("its map of " + std::to_string(width) + " x " + std::to_string(height) + " characters is larger than " +
                std::to_string(kAtariMapMaxSide) + " x " + std::to_string(kAtariMapMaxSide));
  const JsonValue* data = root.Find("MapData");
  if (!data) return Fail("its MapData is missing");
  const Result<Bytes> cells = BytesOf(*data, "MapData");
  if (!cells.Ok()) return Fail(cells.WhyNot());
  if (cells->size() != std::size_t(width * height))
    return Fail("its MapData holds " + std::to_string(cells->size()) + " cells, not " + std::to_string(width * height));

  // Starting from base means that fonts and colours the file does not give keep base's values.
  ImportedWork out{{base, {}}, {}};
  Document& doc = out.work.doc;
  // Fonts: the array of up to eight, else the one of older files.
  const JsonValue* fonts = root.Find("FontDataArray");
  std::vector<const JsonValue*> fontValues;
  if (fonts && fonts->kind == JsonValue::Kind::Array)
    for (const JsonValue& f : fonts->items) fontValues.push_back(&f);
  else if (const JsonValue* one = root.Find("FontData"))
    fontValues.push_back(one);
  // An empty FontDataArray ends here too, as FontData is tried only when there is no such array.
  if (fontValues.empty()) return Fail("it holds no font (FontDataArray or FontData)");
  if (fontValues.size() > kMapFonts) out.notes.push_back("fonts past the eighth are not kept");
  for (std::size_t f = 0; f < fontValues.size() && f < kMapFonts; ++f) {
    const Result<Bytes> font = BytesOf(*fontValues[f], "font " + std::to_string(f + 1));
    if (!font.Ok()) return Fail(font.WhyNot());
    if (font->size() != 1024) return Fail("its font " + std::to_string(f + 1) + " holds " + std::to_string(font->size()) + " bytes, not 1024");
    doc.FontBank[f + 1] = DecodeFont(*font);
  }
  // Default colours: PF0, PF1, PF2, PF3, BAK.
  if (const JsonValue* color5 = root.Find("Color5")) {
    const Result<Bytes> colors = BytesOf(*color5, "Color5");
    if (!colors.Ok()) return Fail(colors.WhyNot());
    if (colors->size() < 5) return Fail("its Color5 holds fewer than five colours");
    const int registers[] = {kPf0, kPf1, kPf2, kPf3, kBak};
    for (int i = 0; i < 5; ++i) {
      doc.colors.ColorRegisters[std::size_t(registers[i])] = (*colors)[std::size_t(i)];
      doc.colors.DisplayColors[std::size_t(registers[i])] = ColorRefOfPixel(AtariColorOfNumber((*colors)[std::size_t(i)]));
    }
  }
  // Each line's font of each screen; a screen may use another's.
  Bytes lineFonts(std::size_t(mapW) * mapH * screenH, 0);
  if (const JsonValue* mapping = root.Find("FontLineMappingPerScreen")) {
    const Result<Bytes> read = BytesOf(*mapping, "FontLineMappingPerScreen");
    if (!read.Ok()) return Fail(read.WhyNot());
    // A short table leaves the rest at 0, which becomes font 1 below; extra values are ignored.
    std::copy_n(read->begin(), std::min(read->size(), lineFonts.size()), lineFonts.begin());
  }
  const JsonValue* references = root.Find("FontLineMappingReferences");
  // Gives the index of the screen whose line fonts apply, counted row by row. A reference under
  // the key "sx,sy" is followed once, not on to a further reference; one that is incomplete or
  // outside the grid is ignored, and the screen uses its own fonts.
  const auto screenOfFonts = [&](int sx, int sy) {
    if (references && references->kind == JsonValue::Kind::Object)
      if (const JsonValue* ref = references->Find(std::to_string(sx) + "," + std::to_string(sy))) {
        const JsonValue* x = ref->Find("X");
        const JsonValue* y = ref->Find("Y");
        if (x && y && x->IsNumber() && y->IsNumber() && x->number >= 0 && x->number < mapW && y->number >= 0 && y->number < mapH)
          return int(y->number) * mapW + int(x->number);
      }
    return sy * mapW + sx;
  };
  Bytes interrupts;
  std::size_t stride = 0;
  if (const JsonValue* dli = root.Find("DliData")) {
    const Result<Bytes> read = BytesOf(*dli, "DliData");
    if (!read.Ok()) return Fail(read.WhyNot());
    const std::size_t lines = std::size_t(mapW) * mapH * screenH;
    if (!read->empty()) {
      if (read->size() != 9 * lines && read->size() != 5 * lines)
        return Fail("its DliData holds " + std::to_string(read->size()) + " values, not 9 or 5 a line");
      interrupts = *read;
      // The number of values stored for a line, 9 or 5. It stays 0 when there are none, and the
      // row loop then skips the line colours.
      stride = read->size() / lines;
    }
  }

  AtariMap map = AtariMap::Blank(int(width), int(height));
  map.cells = *cells;
  bool bandsDiffer = false;
  const MapRow* last = nullptr;
  for (int r = 0; r < height; ++r) {
    const int sy = r / screenH, line = r % screenH;
    MapRow& row = map.rows[std::size_t(r)];
    row.mode = RowMode::Multicolor;
    const auto fontAt = [&](int sx) { return lineFonts[std::size_t(screenOfFonts(sx, sy)) * screenH + line] & 7; };
    row.font = uint8_t(fontAt(0) + 1);
    for (int sx = 1; sx < mapW; ++sx) bandsDiffer = bandsDiffer || fontAt(sx) != fontAt(0);
    // The pointer leads into map.rows, which must not be resized during this loop. Colours carry
    // on downwards, also from one band of screens to the next, until a line sets new ones.
    if (last) {
      row.ownColors = last->ownColors;
      row.registers = last->registers;
    }
    if (stride) {
      // Row 30 with 2 screens across, 24 lines each and a stride of 9: sy is 1 and line is 6, so
      // at is (2 * 24 + 6) * 9 = 486.
      const std::size_t at = (std::size_t(sy * mapW) * screenH + line) * stride;
      // 255 in a line's first value marks a line without an interrupt, which keeps the inherited
      // colours.
      if (interrupts[at] != kNoInterrupt) {
        row.ownColors = true;
        // PF0, PF1, PF2, PF3, BAK into COLBK, COLPF0..3.
        row.registers = {interrupts[at + 4], interrupts[at], interrupts[at + 1], interrupts[at + 2], interrupts[at + 3]};
      }
    }
    last = &row;
  }
  if (bandsDiffer) out.notes.push_back("its screens side by side use different fonts on a line: each row takes the leftmost screen's");
  out.work.maps.push_back({mapName, std::move(map)});
  return out;
}
