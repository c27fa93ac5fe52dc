#include "LiteralPainting.h"

#include <sstream>

#include "render/Canvases.h"

Pixel Lum(const Colors& colors) { return colors.DisplayPixel(kLum); }
Pixel Bak(const Colors& colors) { return colors.DisplayPixel(kBak); }
Pixel Pf(const Colors& colors, int n) { return colors.DisplayPixel(kPf0 + n); }

namespace {

void Blend(PixelBuffer& b, int x, int y, int w, int h, Pixel c, int alpha) {
  for (int py = y; py < y + h; ++py)
    for (int px = x; px < x + w; ++px) {
      if (!b.Contains(px, py)) continue;
      const Pixel u = b.At(px, py);
      auto ch = [&](int under, int over) { return (over * alpha + under * (255 - alpha) + 127) / 255; };
      b.SetPixel(px, py, MakePixel(ch(PixelRed(u), PixelRed(c)), ch(PixelGreen(u), PixelGreen(c)),
                                   ch(PixelBlue(u), PixelBlue(c))));
    }
}

// Draws characters of the current font in the document's colours.
struct Literal {
  const Document& doc;
  const Session& session;

  Pixel PairColor(int v, bool inverse = false) const {
    const Colors& c = doc.colors;
    const Pixel colors[4] = {Bak(c), Pf(c, 0), Pf(c, 1), inverse ? Pf(c, 3) : Pf(c, 2)};
    return colors[v];
  }
  int PairValue(int font, int code, int x, int y) const { return doc.FontBank[font][code].Pair(x, y); }

  void MaskPair(PixelBuffer& b, int code, int x, int y, int X, int Y, int W, int H) const {
    const int font = session.CurrentFont;
    if (font >= 1 && font <= 8) {
      const int v = PairValue(font + 1, code, x, y);
      Blend(b, X, Y, W, H, PairColor(v), 170);
      if (v != 0) {
        b.Line(X, Y, X + W, Y + H, MakePixel(170, 170, 170));
        b.Line(X, Y + H, X + W, Y, MakePixel(170, 170, 170));
      }
    }
    const int v = PairValue(font, code, x, y);
    if (v == 0)
      Blend(b, X, Y, W, H, Bak(doc.colors), 17);
    else
      Blend(b, X, Y, W, H, PairColor(v), 255);
  }

  // Character code of the current font at (left, top), each pixel scale x scale.
  void DrawGlyph(PixelBuffer& b, int code, int left, int top, int scale, bool mask,
                 bool inverse = false) const {
    const int font = session.CurrentFont;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        const int X = left + scale * x, Y = top + scale * y;
        if (!session.GfxMode) {
          const bool set = doc.FontBank[font][code].At(x, y);
          b.Fill(X, Y, scale, scale, set != inverse ? Lum(doc.colors) : Bak(doc.colors));
        } else if (x % 2 == 0) {
          if (mask)
            MaskPair(b, code, x, y, X, Y, 2 * scale, scale);
          else
            b.Fill(X, Y, 2 * scale, scale, PairColor(PairValue(font, code, x, y), inverse));
        }
      }
  }

  bool Mask() const { return session.GfxMode && session.Display == DisplayMode::Mask; }
};

}  // namespace

PixelBuffer LiteralCharCanvas(const Document& doc, const Session& session) {
  const Literal l{doc, session};
  PixelBuffer b(240, 240, MakePixel(9, 9, 9));
  b.Fill(0, 0, 240, 240, kBlack);
  if (session.CurrentChar != -1) l.DrawGlyph(b, session.CurrentChar, 0, 0, 30, l.Mask());
  for (int y = 1; y <= 7; ++y)
    for (int x = 0; x <= 7; ++x) b.SetPixel(30 * x, 30 * y, MakePixel(64, 64, 64));
  return b;
}

PixelBuffer LiteralSetCanvas(const Document& doc, const Session& session) {
  const Literal l{doc, session};
  PixelBuffer b(400, 400, MakePixel(9, 9, 9));
  b.Fill(0, 0, 400, 400, kBlack);
  const SetCells& cells = doc.SetTable[session.CurrentSet];
  for (int n = 0; n < 25; ++n)
    if (cells[n] == -1) b.Fill(80 * (n % 5), 80 * (n / 5), 80, 80, MakePixel(48, 48, 48));
  for (int n = 0; n < 25; ++n)
    if (cells[n] != -1) l.DrawGlyph(b, cells[n], 80 * (n % 5), 80 * (n / 5), 10, l.Mask());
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
  l.DrawGlyph(b, code, left, top, 10, l.Mask());
  return b;
}

PixelBuffer LiteralFontStrip(const Document& doc, const Session& session) {
  const Literal l{doc, session};
  const Font& font = doc.FontBank[session.CurrentFont];
  PixelBuffer b(543, 135, MakePixel(9, 9, 9));
  b.Fill(0, 0, 570, 135, kBlack);
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 32; ++c) {
      const int code = 32 * (r % 4) + c;
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
          const int X = 17 * c + 2 * x, Y = 17 * r + 2 * y;
          if (!session.GfxMode)
            b.Fill(X, Y, 2, 2, font[code].At(x, y) != (r >= 4) ? Lum(doc.colors) : Bak(doc.colors));
          else if (x % 2 == 0)
            b.Fill(X, Y, 4, 2, l.PairColor(font[code].Pair(x, y), r >= 4));
        }
    }
  for (int r = 1; r <= 7; ++r) b.HLine(0, 17 * r, 570, MakePixel(48, 48, 48));
  for (int c = 1; c <= 31; ++c) b.VLine(17 * c, 0, 140, MakePixel(48, 48, 48));
  return b;
}

PixelBuffer LiteralSetThumb(const Document& doc, const Session& session) {
  const Literal l{doc, session};
  PixelBuffer b(80, 80, MakePixel(9, 9, 9));
  b.Fill(0, 0, 120, 120, kBlack);
  const SetCells& cells = doc.SetTable[session.CurrentSet];
  for (int n = 0; n < 25; ++n)
    if (cells[n] == -1) b.Fill(16 * (n % 5), 16 * (n / 5), 16, 16, MakePixel(64, 64, 64));
  for (int n = 0; n < 25; ++n)
    if (cells[n] != -1) l.DrawGlyph(b, cells[n], 16 * (n % 5), 16 * (n / 5), 2, false);
  for (int k = 16; k <= 64; k += 16) b.HLine(0, k, 120, MakePixel(80, 80, 80));
  for (int k = 16; k <= 64; k += 16) b.VLine(k, 0, 120, MakePixel(80, 80, 80));
  return b;
}

PixelBuffer LiteralCharPreview(const Document& doc, const Session& session) {
  const Literal l{doc, session};
  PixelBuffer b(64, 64, MakePixel(9, 9, 9));
  b.Fill(0, 0, 64, 64, kBlack);
  l.DrawGlyph(b, session.PickedChar, 0, 0, 8, false);
  return b;
}

std::string FirstDifference(const PixelBuffer& actual, const PixelBuffer& expected) {
  if (actual.Width() != expected.Width() || actual.Height() != expected.Height())
    return "sizes differ";
  int count = 0;
  std::ostringstream first;
  for (int y = 0; y < actual.Height(); ++y)
    for (int x = 0; x < actual.Width(); ++x)
      if (actual.At(x, y) != expected.At(x, y) && count++ == 0)
        first << "(" << x << "," << y << ") is " << std::hex << actual.At(x, y) << " not "
              << expected.At(x, y) << std::dec;
  if (count == 0) return "";
  return first.str() + ", " + std::to_string(count) + " pixels differ";
}
