#include "picture/PictureImport.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_map>

namespace {

std::string SizeText(int w, int h) { return std::to_string(w) + " x " + std::to_string(h); }

int Brightness(Pixel p) { return 299 * PixelRed(p) + 587 * PixelGreen(p) + 114 * PixelBlue(p); }

// Hi-res: which side of the midpoint between the picture's darkest and
// lightest colours a set pixel is on. That is the light side unless LUM is
// painted darker than BAK, so a picture exported in such colours reads back.
class HiResRule {
 public:
  HiResRule(const PixelBuffer& picture, const Colors& colors) {
    int darkest = std::numeric_limits<int>::max(), lightest = -1;
    for (int y = 0; y < picture.Height(); ++y) {
      const Pixel* row = picture.Row(y);
      for (int x = 0; x < picture.Width(); ++x) {
        const int b = Brightness(row[x]);
        darkest = std::min(darkest, b);
        lightest = std::max(lightest, b);
      }
    }
    twiceMidpoint_ = darkest + lightest;
    lightIsSet_ = Brightness(colors.DisplayPixel(kLum)) >= Brightness(colors.DisplayPixel(kBak));
  }
  bool IsSet(Pixel p) const {
    const int twice = 2 * Brightness(p);
    return lightIsSet_ ? twice > twiceMidpoint_ : twice < twiceMidpoint_;
  }

 private:
  int twiceMidpoint_ = 0;
  bool lightIsSet_ = true;
};

// GFX: the pair value whose colour (BAK, PF0, PF1, PF2) is nearest to the
// pair's two picture pixels, the first of equals.
class GfxRule {
 public:
  explicit GfxRule(const Colors& colors) {
    const int registers[4] = {kBak, kPf0, kPf1, kPf2};
    for (int i = 0; i < 4; ++i) colors_[i] = colors.DisplayPixel(registers[i]);
  }
  int PairValue(Pixel left, Pixel right) const {
    int best = 0;
    int64_t bestDistance = std::numeric_limits<int64_t>::max();
    for (int i = 0; i < 4; ++i) {
      const int64_t d = Distance(left, colors_[i]) + Distance(right, colors_[i]);
      if (d < bestDistance) {
        bestDistance = d;
        best = i;
      }
    }
    return best;
  }

 private:
  static int64_t Distance(Pixel a, Pixel b) {
    const int dr = PixelRed(a) - PixelRed(b), dg = PixelGreen(a) - PixelGreen(b),
              db = PixelBlue(a) - PixelBlue(b);
    return int64_t(dr) * dr + int64_t(dg) * dg + int64_t(db) * db;
  }
  Pixel colors_[4];
};

std::string SheetSizes() {
  std::string whole, upper;
  for (int s = 1; s <= 4; ++s) {
    const char* sep = s == 1 ? "" : s == 4 ? " or " : ", ";
    whole += sep + SizeText(256 * s, 64 * s);
    upper += sep + SizeText(256 * s, 32 * s);
  }
  return "a font picture is " + whole + " pixels (scale 1 to 4), or the upper half of one: " + upper;
}

// Picture pixels of one character pixel (hi-res) or one pixel pair (GFX).
struct CellGeometry {
  int pixelWidth = 1;  // picture pixels across one character pixel
  int pixelHeight = 1;
};

// The character of the 8 x 8 cell whose top-left corner is (left, top),
// each character pixel read at the centre of its picture pixels.
template <class Read>
Glyph ReadCell(int left, int top, const CellGeometry& g, bool gfx, const HiResRule* hires,
               const GfxRule& colours, Read at) {
  Glyph glyph;
  const int cx = g.pixelWidth / 2, cy = g.pixelHeight / 2;
  for (int y = 0; y < 8; ++y) {
    const int py = top + g.pixelHeight * y + cy;
    if (gfx) {
      for (int x = 0; x < 8; x += 2)
        glyph.SetPair(x, y, colours.PairValue(at(left + g.pixelWidth * x + cx, py),
                                              at(left + g.pixelWidth * (x + 1) + cx, py)));
    } else {
      for (int x = 0; x < 8; ++x) glyph.Set(x, y, hires->IsSet(at(left + g.pixelWidth * x + cx, py)));
    }
  }
  return glyph;
}

// Bits set, in plain arithmetic: without a processor-specific build,
// std::popcount is a library call, and the merge makes millions of them.
inline int CountBits(uint64_t v) {
  v -= (v >> 1) & 0x5555555555555555ull;
  v = (v & 0x3333333333333333ull) + ((v >> 2) & 0x3333333333333333ull);
  v = (v + (v >> 4)) & 0x0F0F0F0F0F0F0F0Full;
  return int((v * 0x0101010101010101ull) >> 56);
}

// Pixels that differ between two characters: bits in hi-res, pairs in GFX.
inline int Difference(uint64_t a, uint64_t b, bool gfx) {
  uint64_t d = a ^ b;
  if (gfx) d = (d | d >> 1) & 0x5555555555555555ull;
  return CountBits(d);
}

// Merges the characters until at most kMaxScreenCharacters remain: each time
// the two most alike of those left, the one on fewer cells into the other (the
// later one when both are on as many). A character keeps its own picture
// while others merge into it, so the differences never need working out again.
// Returns, for each character, the one it became.
std::vector<int> MergeCharacters(const std::vector<Glyph>& glyphs, std::vector<int> uses, bool gfx) {
  const std::size_t n = glyphs.size();
  // Every difference once, a byte each: 5.8 MB for the 2400 cells of a whole map.
  std::vector<uint8_t> difference(n * n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    const uint64_t a = glyphs[i].Bits();
    uint8_t* row = &difference[i * n];
    for (std::size_t j = 0; j < n; ++j) row[j] = uint8_t(Difference(a, glyphs[j].Bits(), gfx));
  }
  std::vector<int> into(n), nearest(n);
  std::vector<uint8_t> nearestDifference(n);
  std::vector<int> left(n);  // the characters not merged yet, in code order
  for (std::size_t i = 0; i < n; ++i) into[i] = left[i] = int(i);
  auto findNearest = [&](int i) {
    const uint8_t* row = &difference[std::size_t(i) * n];
    int best = -1;
    uint8_t bestDifference = 255;
    for (const int j : left)
      if (j != i && row[j] < bestDifference) {
        bestDifference = row[j];
        best = j;
      }
    nearest[i] = best;
    nearestDifference[i] = bestDifference;
  };
  for (std::size_t i = 0; i < n; ++i) findNearest(int(i));
  while (left.size() > std::size_t(kMaxScreenCharacters)) {
    int a = left[0];
    for (const int i : left)
      if (nearestDifference[i] < nearestDifference[a]) a = i;
    int keep = std::min(a, nearest[a]), gone = std::max(a, nearest[a]);
    if (uses[gone] > uses[keep]) std::swap(keep, gone);
    left.erase(std::lower_bound(left.begin(), left.end(), gone));
    into[gone] = keep;
    uses[keep] += uses[gone];
    for (const int i : left)
      if (nearest[i] == gone) findNearest(i);
  }
  for (std::size_t i = 0; i < n; ++i) {
    int root = int(i);
    while (into[root] != root) root = into[root];
    into[i] = root;
  }
  return into;
}

std::string ScreenSizes(bool gfx) {
  if (!gfx)
    return "a hi-res screen picture is cut into cells of 8 x 8 pixels: its width and height "
           "must be multiples of 8, at most " +
           SizeText(8 * kMapColumns, 8 * kMapRows) + " pixels (" + SizeText(kMapColumns, kMapRows) +
           " cells)";
  return "a GFX screen picture is cut into cells of 4 x 8 pixels (one pixel a pixel pair) or "
         "8 x 8 (two pixels a pair): its width must be a multiple of 4, at most " +
         std::to_string(4 * kMapColumns) + ", or of 8, at most " + std::to_string(8 * kMapColumns) +
         ", and its height a multiple of 8, at most " + std::to_string(8 * kMapRows) + " (" +
         SizeText(kMapColumns, kMapRows) + " cells)";
}

// Whether every pixel at an even column equals its right-hand neighbour.
bool PixelsComeInTwos(const PixelBuffer& picture) {
  for (int y = 0; y < picture.Height(); ++y) {
    const Pixel* row = picture.Row(y);
    for (int x = 0; x + 1 < picture.Width(); x += 2)
      if (row[x] != row[x + 1]) return false;
  }
  return true;
}

// Picture pixels across a character's pixel pair in GFX (1 or 2), or 0 when
// the width fits neither.
int GfxPairWidth(const PixelBuffer& picture) {
  const int w = picture.Width();
  const bool asTwos = w % 8 == 0 && w / 8 <= kMapColumns;
  const bool asOnes = w % 4 == 0 && w / 4 <= kMapColumns;
  if (asTwos && (!asOnes || PixelsComeInTwos(picture))) return 2;
  return asOnes ? 1 : 0;
}

// The characters of a picture drawn s picture pixels a character pixel, the
// cell of character c at (8 s (c % 32), 8 s (c / 32)).
template <std::size_t N>
std::array<Glyph, N> ReadScaledCells(const PixelBuffer& picture, const Colors& colors, bool gfx, int s) {
  std::array<Glyph, N> glyphs{};
  const GfxRule colours(colors);
  const std::optional<HiResRule> hires =
      gfx ? std::nullopt : std::optional<HiResRule>(HiResRule(picture, colors));
  const CellGeometry geometry{s, s};
  auto at = [&picture](int x, int y) { return picture.Row(y)[x]; };
  for (std::size_t c = 0; c < N; ++c)
    glyphs[c] = ReadCell(8 * s * int(c % 32), 8 * s * int(c / 32), geometry, gfx,
                         hires ? &*hires : nullptr, colours, at);
  return glyphs;
}

}  // namespace

Result<Font> FontOfSheet(const PixelBuffer& picture, const Colors& colors, bool gfx) {
  const int w = picture.Width(), h = picture.Height();
  const int s = w / 256;
  if (w % 256 != 0 || s < 1 || s > 4 || (h != 64 * s && h != 32 * s))
    return Fail("The picture is " + SizeText(w, h) + " pixels; " + SheetSizes() + ".");
  return ReadScaledCells<kCharCount>(picture, colors, gfx, s);
}

Result<Glyph> GlyphOfPicture(const PixelBuffer& picture, const Colors& colors, bool gfx) {
  const int w = picture.Width(), h = picture.Height();
  const int s = w / 8;
  if (w % 8 != 0 || s < 1 || s > 4 || h != w)
    return Fail("The picture is " + SizeText(w, h) +
                " pixels; a character is 8 x 8, 16 x 16, 24 x 24 or 32 x 32 pixels (scale 1 to 4).");
  return ReadScaledCells<1>(picture, colors, gfx, s)[0];
}

std::string ScreenImport::TooManyCells() const {
  if (glyphs.size() <= std::size_t(kMaxScreenCharacters)) return "";
  return "The picture has " + std::to_string(glyphs.size()) + " different cells; a font holds " +
         std::to_string(kMaxScreenCharacters) + " characters.";
}

std::string ScreenImport::MergeReport() const {
  if (differentCells <= kMaxScreenCharacters) return "";
  return "The picture has " + std::to_string(differentCells) +
         " different cells; the most alike were merged into " +
         std::to_string(kMaxScreenCharacters) + " characters, which changed " +
         std::to_string(changedCells) + " of its " + std::to_string(columns * rows) + " cells.";
}

Result<ScreenImport> ScreenOfPicture(const PixelBuffer& picture, const Colors& colors, bool gfx,
                                     bool merge) {
  ScreenImport result;
  const int w = picture.Width(), h = picture.Height();
  const int pairWidth = gfx ? GfxPairWidth(picture) : 1;
  const int cellWidth = gfx ? 4 * pairWidth : 8;
  if (pairWidth == 0 || w == 0 || h == 0 || w % cellWidth != 0 || h % 8 != 0 ||
      w / cellWidth > kMapColumns || h / 8 > kMapRows)
    return Fail("The picture is " + SizeText(w, h) + " pixels; " + ScreenSizes(gfx) + ".");
  result.pixelsPerPair = pairWidth;
  result.columns = w / cellWidth;
  result.rows = h / 8;
  const GfxRule colours(colors);
  const std::optional<HiResRule> hires =
      gfx ? std::nullopt : std::optional<HiResRule>(HiResRule(picture, colors));
  // A GFX picture of one pixel a pair is read as if each pixel were two.
  const bool widen = gfx && pairWidth == 1;
  const CellGeometry geometry{1, 1};
  auto at = [&picture, widen](int x, int y) { return picture.Row(y)[widen ? x / 2 : x]; };

  std::unordered_map<uint64_t, int> codeOf;
  std::vector<int> uses;
  result.cells.reserve(std::size_t(result.columns) * result.rows);
  for (int row = 0; row < result.rows; ++row)
    for (int column = 0; column < result.columns; ++column) {
      const int left = 8 * column;
      const Glyph glyph = ReadCell(left, 8 * row, geometry, gfx, hires ? &*hires : nullptr, colours, at);
      const auto [it, added] = codeOf.try_emplace(glyph.Bits(), int(result.glyphs.size()));
      if (added) {
        result.glyphs.push_back(glyph);
        uses.push_back(0);
      }
      ++uses[it->second];
      result.cells.push_back(it->second);
    }
  result.differentCells = int(result.glyphs.size());
  if (result.differentCells <= kMaxScreenCharacters || !merge) return result;

  const std::vector<int> into = MergeCharacters(result.glyphs, uses, gfx);
  std::vector<int> code(result.glyphs.size(), -1);
  std::vector<Glyph> kept;
  for (std::size_t i = 0; i < into.size(); ++i)
    if (into[i] == int(i)) {
      code[i] = int(kept.size());
      kept.push_back(result.glyphs[i]);
    }
  for (int& cell : result.cells) {
    if (into[cell] != cell) ++result.changedCells;
    cell = code[into[cell]];
  }
  result.glyphs = std::move(kept);
  return result;
}

void PlaceScreen(const ScreenImport& screen, Font& font, MapCells& map) {
  if (!screen.TooManyCells().empty()) return;
  for (std::size_t c = 0; c < screen.glyphs.size() && c < font.size(); ++c) font[c] = screen.glyphs[c];
  for (int row = 0; row < screen.rows; ++row)
    for (int column = 0; column < screen.columns; ++column)
      map[column][row] = screen.cells[std::size_t(row) * screen.columns + column];
}
