#include "render/LiteralPainting.h"

#include "color/AtariPalette.h"
#include <utility>

namespace {

constexpr Pixel kBlack = MakePixel(0, 0, 0);
constexpr Pixel kCrossGrey = MakePixel(170, 170, 170);

// Draws characters of the current font in the document's colours.
struct Literal {
  const Document& doc;
  const Session& session;

  // The view map with "Atari colours" takes every colour from the registers.
  bool atari = false;

  Pixel Color(int index) const {
    if (!atari) return doc.colors.DisplayPixel(index);
    const auto reg = [&](int i) { return doc.colors.ColorRegisters[std::size_t(i)]; };
    // The Atari draws hi-res set pixels in BAK's hue.
    if (index == kLum) return AtariColorOfNumber(HiResSetColorNumber(reg(kLum), reg(kBak)));
    return AtariColorOfNumber(reg(index));
  }
  // GFX: pair values 00 BAK, 01 PF0, 10 PF1, 11 PF2 (PF3 in the strip's inverse half).
  Pixel PairColor(int v, bool inverse = false) const {
    const Pixel colors[4] = {Color(kBak), Color(kPf0), Color(kPf1), Color(inverse ? kPf3 : kPf2)};
    return colors[v];
  }
  const Glyph& GlyphOf(int font, int code) const { return doc.FontBank[font][code]; }
  bool FontOk() const { return session.CurrentFont >= 0 && session.CurrentFont <= kFontCount; }
  bool Mask() const { return session.MaskDrawing(); }

  // Mask drawing of one pair: the same pair of the next font (fonts 1..8
  // have one) blended in under a grey X when it has colour, then the
  // current pair, see-through where it is BAK.
  void MaskPair(PixelBuffer& b, int code, int x, int y, int X, int Y, int W, int H) const {
    const int font = session.CurrentFont;
    if (font >= 1 && font <= 8) {
      const int v = GlyphOf(font + 1, code).Pair(x, y);
      b.BlendFill(X, Y, W, H, PairColor(v), 170);
      if (v != 0) {
        b.Line(X, Y, X + W, Y + H, kCrossGrey);
        b.Line(X, Y + H, X + W, Y, kCrossGrey);
      }
    }
    const int v = GlyphOf(font, code).Pair(x, y);
    if (v == 0)
      b.BlendFill(X, Y, W, H, Color(kBak), 17);
    else
      b.Fill(X, Y, W, H, PairColor(v));
  }

  // Character code of the current font at (left, top), each pixel scale x
  // scale; inverse: hi-res swaps LUM and BAK, GFX shows pair 11 in PF3.
  void DrawGlyph(PixelBuffer& b, int code, int left, int top, int scale, bool mask,
                 bool inverse = false) const {
    const Glyph& glyph = GlyphOf(session.CurrentFont, code);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        const int X = left + scale * x, Y = top + scale * y;
        if (!session.GfxMode)
          b.Fill(X, Y, scale, scale, glyph.At(x, y) != inverse ? Color(kLum) : Color(kBak));
        else if (x % 2 == 1)
          continue;
        else if (mask)
          MaskPair(b, code, x, y, X, Y, 2 * scale, scale);
        else
          b.Fill(X, Y, 2 * scale, scale, PairColor(glyph.Pair(x, y), inverse));
      }
  }

  // The code in cell n of the current set, -1 for an empty cell.
  int SetCode(int n) const {
    if (!IsSetNumber(session.CurrentSet) || !FontOk()) return -1;
    const int code = doc.SetTable[session.CurrentSet][n];
    return IsCharCode(code) ? code : -1;
  }
};

}  // namespace

// 32 x 8 characters, each pixel 2 x 2, 17 pixels apart: rows 0..3 hold
// codes 0..127, rows 4..7 the same codes inverse; grid lines in the gaps; a
// frame on the outermost pixels of the current character's two cells.
PixelBuffer LiteralFontStrip(const Document& doc, const Session& session) {
  const Literal l{doc, session};
  PixelBuffer b(543, 135, kBlack);
  if (!l.FontOk()) return b;
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 32; ++c) l.DrawGlyph(b, 32 * (r % 4) + c, 17 * c, 17 * r, 2, false, r >= 4);
  for (int r = 1; r <= 7; ++r) b.HLine(0, 17 * r, 543, MakePixel(48, 48, 48));
  for (int c = 1; c <= 31; ++c) b.VLine(17 * c, 0, 135, MakePixel(48, 48, 48));
  if (IsCharCode(session.CurrentChar))
    for (int r : {session.CurrentChar / 32, session.CurrentChar / 32 + 4}) {
      const int x = 17 * (session.CurrentChar % 32), y = 17 * r;
      for (int k = 0; k < 16; ++k)
        for (auto [px, py] : {std::pair{x + k, y}, {x + k, y + 15}, {x, y + k}, {x + 15, y + k}})
          b.SetPixel(px, py, MakePixel(255, 200, 0));
    }
  return b;
}

// The current set, 5 x 5 cells of 16 x 16, each pixel 2 x 2; lines between
// the cells.
PixelBuffer LiteralSetThumb(const Document& doc, const Session& session) {
  const Literal l{doc, session};
  PixelBuffer b(80, 80, kBlack);
  for (int n = 0; n < 25; ++n) {
    if (l.SetCode(n) < 0)
      b.Fill(16 * (n % 5), 16 * (n / 5), 16, 16, MakePixel(64, 64, 64));
    else
      l.DrawGlyph(b, l.SetCode(n), 16 * (n % 5), 16 * (n / 5), 2, false);
  }
  for (int k = 16; k <= 64; k += 16) b.HLine(0, k, 80, MakePixel(80, 80, 80));
  for (int k = 16; k <= 64; k += 16) b.VLine(k, 0, 80, MakePixel(80, 80, 80));
  return b;
}

// The current set, 5 x 5 tiles of 80 x 80, each pixel 10 x 10, in Mask
// drawing when that is on; the grid: a dot every 10 pixels, lines between
// the tiles.
PixelBuffer LiteralSetCanvas(const Document& doc, const Session& session) {
  const Literal l{doc, session};
  PixelBuffer b(400, 400, kBlack);
  for (int n = 0; n < 25; ++n)
    if (l.SetCode(n) < 0) b.Fill(80 * (n % 5), 80 * (n / 5), 80, 80, MakePixel(48, 48, 48));
  for (int n = 0; n < 25; ++n)
    if (l.SetCode(n) >= 0) l.DrawGlyph(b, l.SetCode(n), 80 * (n % 5), 80 * (n / 5), 10, l.Mask());
  if (session.EditorGrid) {
    for (int j = 1; j <= 39; ++j)
      for (int i = 0; i <= 39; ++i) b.SetPixel(10 * i, 10 * j, MakePixel(112, 112, 112));
    for (int y = 80; y <= 320; y += 80) b.HLine(0, y, 400, MakePixel(64, 64, 64));
    for (int x = 80; x <= 320; x += 80) b.VLine(x, 0, 400, MakePixel(64, 64, 64));
  }
  return b;
}

PixelBuffer LiteralSetTile(const Document& doc, const Session& session, int code, int left,
                           int top) {
  const Literal l{doc, session};
  PixelBuffer b(400, 400, kBlack);
  if (l.FontOk() && IsCharCode(code)) l.DrawGlyph(b, code, left, top, 10, l.Mask());
  return b;
}

// The current character, each pixel 30 x 30, in Mask drawing when that is
// on; a dot at the corners of the pixels inside.
PixelBuffer LiteralCharCanvas(const Document& doc, const Session& session) {
  const Literal l{doc, session};
  PixelBuffer b(240, 240, kBlack);
  if (l.FontOk() && IsCharCode(session.CurrentChar))
    l.DrawGlyph(b, session.CurrentChar, 0, 0, 30, l.Mask());
  for (int y = 1; y <= 7; ++y)
    for (int x = 0; x <= 7; ++x) b.SetPixel(30 * x, 30 * y, MakePixel(64, 64, 64));
  return b;
}

// The picked character, each pixel 8 x 8.
PixelBuffer LiteralCharPreview(const Document& doc, const Session& session) {
  const Literal l{doc, session};
  PixelBuffer b(64, 64, kBlack);
  if (l.FontOk() && IsCharCode(session.PickedChar)) l.DrawGlyph(b, session.PickedChar, 0, 0, 8, false);
  return b;
}

// 60 x 40 cells of 16 x 16, each pixel 2 x 2, black where a cell holds no
// character; the set preview over them, its empty cells see-through; the
// grid, lines between the cells, over all.
PixelBuffer LiteralViewMap(const Document& doc, const Session& session, int previewX,
                           int previewY) {
  const Literal l{doc, session, session.ViewAtariColors};
  PixelBuffer b(960, 640, kBlack);
  const bool fontOk = IsFontNumber(session.CurrentFont);
  // With "Atari colours" an empty cell shows the blank code, as on the Atari.
  const int blank =
      fontOk && session.ViewAtariColors ? DefaultBlankCode(doc.FontBank[session.CurrentFont]).code : -1;
  if (fontOk)
    for (int c = 0; c < kMapColumns; ++c)
      for (int r = 0; r < kMapRows; ++r) {
        const int code = IsCharCode(doc.ViewMap[c][r]) ? doc.ViewMap[c][r] : blank;
        if (IsCharCode(code)) l.DrawGlyph(b, code, 16 * c, 16 * r, 2, false);
      }
  if (session.GfxMode && fontOk && previewX != -1)
    for (int n = 0; n < 25; ++n)
      if (l.SetCode(n) >= 0)
        l.DrawGlyph(b, l.SetCode(n), previewX + 16 * (n % 5), previewY + 16 * (n / 5), 2, false);
  if (session.ViewGrid) {
    for (int y = 16; y < 640; y += 16) b.HLine(0, y, 960, MakePixel(48, 48, 48));
    for (int x = 16; x < 960; x += 16) b.VLine(x, 0, 640, MakePixel(48, 48, 48));
  }
  return b;
}
