/*
 * Reads and writes a character view editor's JSON files, in which cells, fonts and colours are
 * strings of hex digits. ReadAtrView checks version and mode, puts four fonts and six colours over
 * a copy of the base document, then makes one map from each page or, without pages, one from the
 * members at the top. HexOf and ViewOf do the length and font checks for both layouts.
 * WriteAtrView goes the other way for a single map and stores the view in both layouts, with its
 * colours in the order the reader expects.
 */
#include "files/AtrView.h"

#include <algorithm>
#include <cctype>

#include "color/AtariPalette.h"
#include "files/Json.h"

namespace {

constexpr int kDefaultWidth = 40, kDefaultHeight = 26;
constexpr int kViewFonts = 4;
// The colours after PF3 that the file keeps and nothing here uses.
constexpr const char* kTrailingColors = "161AB4BA";

// Gives 0..15, or -1 for any other character. The cast matters because tolower is undefined for
// most negative values, which a plain char may hold.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = char(std::tolower(static_cast<unsigned char>(c)));
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// The first count bytes of a hex member; fails naming it when it is missing,
// not a string, shorter, of odd length or not hex.
Result<Bytes> HexOf(const JsonValue& object, const char* name, std::size_t count) {
  const JsonValue* v = object.Find(name);
  if (!v || !v->IsString()) return Fail(std::string("its ") + name + " is missing or not a string");
  const std::string& t = v->text;
  if (t.size() % 2) return Fail(std::string("its ") + name + " has an odd number of hex digits");
  // With this test passed, 2 * i + 1 stays inside the text below. Digits past the first count
  // bytes are ignored and not checked.
  if (t.size() < 2 * count)
    return Fail(std::string("its ") + name + " holds " + std::to_string(t.size() / 2) + " bytes, fewer than " +
                std::to_string(count));
  Bytes out(count);
  for (std::size_t i = 0; i < count; ++i) {
    const int hi = HexDigit(t[2 * i]), lo = HexDigit(t[2 * i + 1]);
    if (hi < 0 || lo < 0) return Fail(std::string("its ") + name + " holds a digit that is not hex");
    out[i] = uint8_t(hi << 4 | lo);
  }
  return out;
}

// An int member: 0 or missing gives the default; a string is refused, as
// the editor that writes these files refuses it.
Result<int> IntOf(const JsonValue& object, const char* name, int fallback) {
  const JsonValue* v = object.Find(name);
  if (!v || v->kind == JsonValue::Kind::Null) return fallback;
  if (!v->IsNumber()) return Fail(std::string("its ") + name + " is not a number");
  if (v->number == 0) return fallback;
  // Testing the range first keeps the conversion to int defined for huge numbers.
  if (v->number < 1 || v->number > kAtariMapMaxSide || v->number != int(v->number))
    return Fail(std::string("its ") + name + " is not 1 to " + std::to_string(kAtariMapMaxSide));
  return int(v->number);
}

// A view of its own fonts, one byte a row (0 read as 1).
Result<AtariMap> ViewOf(const JsonValue& object, const char* cellsKey, const char* fontsKey, int w, int h, RowMode mode) {
  // The cells take w * h bytes and the fonts h bytes, so w and h must already be limited, as IntOf
  // does.
  const Result<Bytes> cells = HexOf(object, cellsKey, std::size_t(w) * h);
  if (!cells.Ok()) return Fail(cells.WhyNot());
  const Result<Bytes> fonts = HexOf(object, fontsKey, std::size_t(h));
  if (!fonts.Ok()) return Fail(fonts.WhyNot());
  AtariMap map = AtariMap::Blank(w, h);
  map.cells = *cells;
  for (int r = 0; r < h; ++r) {
    const int font = (*fonts)[std::size_t(r)];
    if (font > kViewFonts) return Fail("its row " + std::to_string(r) + " is in font " + std::to_string(font) + ", not 1 to 4");
    map.rows[std::size_t(r)].font = uint8_t(std::max(font, 1));
    map.rows[std::size_t(r)].mode = mode;
  }
  return map;
}

std::string Hex(const Bytes& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  for (uint8_t b : bytes) {
    out += digits[b >> 4];
    out += digits[b & 15];
  }
  return out;
}

// Escapes quotes and backslashes and drops control characters, which JSON does not allow raw in a
// string. The unsigned cast keeps bytes of 0x80 and up, which would count as negative, and be
// dropped, where char is signed.
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (static_cast<unsigned char>(c) >= 0x20) out += c;
  }
  return out + "\"";
}

}  // namespace

bool LooksLikeAtrView(std::string_view text) {
  std::size_t at = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  if (at >= text.size() || text[at] != '{') return false;
  const std::string head(text.substr(0, 4096));
  std::string lower(head);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return lower.find("\"coloredgfx\"") != std::string::npos || lower.find("\"fortybytes\"") != std::string::npos;
}

Result<ImportedWork> ReadAtrView(std::string_view text, const Document& base, const std::string& mapName) {
  const Result<JsonValue> json = ParseJson(text);
  if (!json.Ok()) return Fail("it is not JSON: " + json.WhyNot());
  const JsonValue& root = *json;
  if (root.kind != JsonValue::Kind::Object) return Fail("it is no view file: its JSON is not an object");
  const JsonValue* version = root.Find("Version");
  if (!version || !version->IsString()) return Fail("it is no view file: its Version is missing or not a string");
  // Text that does not start with a number gives 0 and so is refused below.
  const int number = std::atoi(version->text.c_str());
  if (number < 1911) return Fail("its version " + version->text + " is older than any whose view can be read");
  const JsonValue* gfx = root.Find("ColoredGfx");
  // A missing ColoredGfx, or one that is not a string, counts as hi-res.
  const std::string modeText = gfx && gfx->IsString() ? gfx->text : "0";
  if (modeText != "0" && modeText != "1")
    return Fail("its mode (ColoredGfx " + modeText + ") is " + (modeText == "2" ? "ANTIC 5" : modeText == "3" ? "GTIA mode 10" : "unknown") +
                "; maps here show ANTIC 2 and 4");
  const RowMode mode = modeText == "1" ? RowMode::Multicolor : RowMode::HiRes;

  ImportedWork out{{base, {}}, {}};
  Document& doc = out.work.doc;
  // Four fonts, or the old two, which also stand for fonts 3 and 4.
  const JsonValue* data = root.Find("Data");
  const std::size_t dataBytes = data && data->IsString() ? data->text.size() / 2 : 0;
  // Anything from 2048 to 4095 bytes is read as two fonts; less makes HexOf fail.
  const Result<Bytes> fonts = HexOf(root, "Data", dataBytes >= 4 * 1024 ? 4 * 1024 : 2 * 1024);
  if (!fonts.Ok()) return Fail(fonts.WhyNot());
  // The remainder repeats a short set: with 2048 bytes, fonts 1 to 4 take blocks 0, 1, 0, 1; with
  // 4096, blocks 0 to 3.
  for (int f = 0; f < kViewFonts; ++f)
    doc.FontBank[f + 1] = DecodeFont(ByteSpan(*fonts).subspan(std::size_t(f % (fonts->size() / 1024)) * 1024, 1024));
  const JsonValue* colorsText = root.Find("Colors");
  // Six colours are used either way; asking for ten only makes HexOf check the hex digits of the
  // other four too.
  const std::size_t colorCount = colorsText && colorsText->IsString() && colorsText->text.size() >= 20 ? 10 : 6;
  const Result<Bytes> colors = HexOf(root, "Colors", colorCount);
  if (!colors.Ok()) return Fail(colors.WhyNot());
  // WriteAtrView lists the same registers in the same order; change both together.
  const int registers[] = {kLum, kBak, kPf0, kPf1, kPf2, kPf3};
  for (int i = 0; i < 6; ++i) {
    doc.colors.ColorRegisters[std::size_t(registers[i])] = (*colors)[std::size_t(i)];
    doc.colors.DisplayColors[std::size_t(registers[i])] = ColorRefOfPixel(AtariColorOfNumber((*colors)[std::size_t(i)]));
  }

  const JsonValue* pages = root.Find("Pages");
  if (pages && pages->kind == JsonValue::Kind::Array && !pages->items.empty()) {
    for (const JsonValue& page : pages->items) {
      if (page.kind != JsonValue::Kind::Object) return Fail("a page of it is not an object");
      const Result<int> w = IntOf(page, "Width", kDefaultWidth), h = IntOf(page, "Height", kDefaultHeight);
      if (!w.Ok()) return Fail("a page: " + w.WhyNot());
      if (!h.Ok()) return Fail("a page: " + h.WhyNot());
      Result<AtariMap> map = ViewOf(page, "View", "SelectedFont", *w, *h, mode);
      if (!map.Ok()) return Fail("a page: " + map.WhyNot());
      const JsonValue* name = page.Find("Name");
      // The name is cut to the limit before CheckMapName sees it, so a long name is shortened and
      // not replaced for its length; a name that still fails gives way to mapName.
      std::string pageName = name && name->IsString() && !name->text.empty() ? name->text.substr(0, kMapNameMaxBytes) : mapName;
      if (!CheckMapName(pageName).Ok()) pageName = mapName;
      std::string unique = pageName;
      // Three pages named Level become Level, Level 2 and Level 3. Cutting 4 bytes off the limit
      // leaves room for the space and a number of up to three digits.
      for (int n = 2; std::any_of(out.work.maps.begin(), out.work.maps.end(), [&](const NamedMap& m) { return m.name == unique; }); ++n)
        unique = pageName.substr(0, kMapNameMaxBytes - 4) + " " + std::to_string(n);
      out.work.maps.push_back({unique, std::move(*map)});
    }
  } else {
    const Result<int> w = IntOf(root, "Width", number < 2007 ? 32 : kDefaultWidth);
    const Result<int> h = IntOf(root, "Height", kDefaultHeight);
    if (!w.Ok()) return Fail(w.WhyNot());
    if (!h.Ok()) return Fail(h.WhyNot());
    // Before version 2007 the cells are read as 32 a row, whatever Width says, though a bad Width
    // has already failed.
    Result<AtariMap> map = ViewOf(root, "Chars", "Lines", number < 2007 ? 32 : *w, *h, mode);
    if (!map.Ok()) return Fail(map.WhyNot());
    out.work.maps.push_back({mapName, std::move(*map)});
  }
  const JsonValue* tiles = root.Find("Tiles");
  if (tiles && tiles->kind == JsonValue::Kind::Array && !tiles->items.empty())
    out.notes.push_back("its " + std::to_string(tiles->items.size()) + " tiles are not kept");
  return out;
}

Result<AtrViewFile> WriteAtrView(const Document& doc, const AtariMap& map, const std::string& mapName) {
  AtrViewFile out;
  // The first row sets the mode the others must match, so the map needs at least one row.
  const RowMode mode = map.rows[0].mode;
  bool ownColors = false;
  Bytes cells = map.cells, fonts;
  for (int r = 0; r < map.height; ++r) {
    const MapRow& row = map.rows[std::size_t(r)];
    if (row.font > kViewFonts)
      return Fail("its row " + std::to_string(r) + " is in font " + std::to_string(row.font) +
                  ": a view file holds fonts 1 to 4");
    if (row.mode != mode) return Fail("its rows are hi-res and multicolour: a view file holds one mode");
    ownColors = ownColors || row.ownColors;
    fonts.push_back(row.font);
  }
  if (ownColors) out.notes.push_back("rows' own colours are not kept: the view shows the project's");
  Bytes colors;
  for (int k : {kLum, kBak, kPf0, kPf1, kPf2, kPf3}) colors.push_back(uint8_t(doc.colors.ColorRegisters[std::size_t(k)]));
  Bytes data;
  // All four fonts are written, used or not, so that ReadAtrView finds a full set and does not
  // repeat the first two.
  for (int f = 1; f <= kViewFonts; ++f) {
    const Bytes font = EncodeFont(doc.FontBank[f]);
    data.insert(data.end(), font.begin(), font.end());
  }
  const std::string w = std::to_string(map.width), h = std::to_string(map.height);
  // The view goes in twice, as Chars and Lines at the top and as the only page, which ReadAtrView
  // prefers. Six colours plus the fixed four make the ten it looks for. Only mapName needs Quoted:
  // the other values are hex, numbers or fixed text.
  out.json = "{\"Version\":\"2023\",\"ColoredGfx\":\"" + std::string(mode == RowMode::HiRes ? "0" : "1") +
             "\",\"Chars\":\"" + Hex(cells) + "\",\"Width\":" + w + ",\"Height\":" + h + ",\"Lines\":\"" + Hex(fonts) +
             "\",\"Colors\":\"" + Hex(colors) + kTrailingColors +
             "\",\"Fontname1\":\"Default.fnt\",\"Fontname2\":\"Default.fnt\",\"Fontname3\":\"Default.fnt\","
             "\"Fontname4\":\"Default.fnt\",\"Data\":\"" + Hex(data) + "\",\"FortyBytes\":\"1\",\"Pages\":[{\"Nr\":1,\"Name\":" +
             Quoted(mapName) + ",\"View\":\"" + Hex(cells) + "\",\"SelectedFont\":\"" + Hex(fonts) + "\",\"Width\":" + w +
             ",\"Height\":" + h + "}],\"Tiles\":[]}";
  return out;
}
