#pragma once
// Maps and documents of random contents for the map tests.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "document/AtariMap.h"
#include "document/Document.h"
#include "map/MapPaint.h"
#include "pixels/PixelBuffer.h"

// Rows of any font, mode and registers, with or without colours of their
// own, and cells of any byte.
inline AtariMap RandomMap(std::mt19937& random, int width, int height) {
  AtariMap map = AtariMap::Blank(width, height);
  for (MapRow& row : map.rows) {
    row = MapRow{uint8_t(1 + random() % kFontCount), random() % 2 ? RowMode::HiRes : RowMode::Multicolor,
                 random() % 2 == 0, {}};
    for (uint8_t& r : row.registers) r = uint8_t(random());
  }
  for (uint8_t& cell : map.cells) cell = uint8_t(random());
  return map;
}

// Every font drawn at random, the colour registers too.
// The maps as the budget's functions take them.
inline std::vector<AtariMap*> MapPointers(std::vector<AtariMap>& maps) {
  std::vector<AtariMap*> p;
  for (AtariMap& m : maps) p.push_back(&m);
  return p;
}
inline std::vector<const AtariMap*> ReadableMaps(const std::vector<AtariMap>& maps) {
  std::vector<const AtariMap*> p;
  for (const AtariMap& m : maps) p.push_back(&m);
  return p;
}

inline Document RandomDocument(std::mt19937& random) {
  Document doc;
  for (int f = 1; f <= kFontCount; ++f)
    for (Glyph& g : doc.FontBank[f])
      for (uint8_t& row : g.rows) row = uint8_t(random());
  for (int k = kLum; k <= kPf3; ++k) doc.colors.ColorRegisters[k] = int32_t(random() % 256);
  return doc;
}

// The two pictures hold the same pixels; else where they first differ.
inline ::testing::AssertionResult SamePixels(const PixelBuffer& a, const PixelBuffer& b) {
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Row(y)[x] != b.Row(y)[x])
        return ::testing::AssertionFailure() << "first difference at " << x << ", " << y;
  return ::testing::AssertionSuccess();
}

// The whole map as the editor paints it at zoom 1, without marks.
inline PixelBuffer ZoomOnePicture(const AtariMap& map, const Document& doc) {
  MapPaintOptions o;
  o.zoom = 1;
  PixelBuffer buf(8 * map.width, 8 * map.height);
  PaintAtariMap(map, doc, o, buf);
  return buf;
}
