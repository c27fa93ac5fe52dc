#pragma once
#include <array>
#include <cstdint>

// One clickable rectangle of a canvas. Both edges are inclusive, so a region
// covers (Width + 1) x (Height + 1) pixels and grid neighbours share a border.
struct HitRegion {
  int32_t Left;
  int32_t Top;
  int32_t Width;
  int32_t Height;
  int32_t Col;
  int32_t Row;
};

// Index ranges of the table, one per canvas.
constexpr int kStripFirst = 0, kStripLast = 255;         // 128..255: the inverse block
constexpr int kEditorFirst = 500, kEditorLast = 563;
constexpr int kTileFirst = 600, kTileLast = 624;
constexpr int kSetPixelFirst = 1000, kSetPixelLast = 2599;
constexpr int kThumbFirst = 3000, kThumbLast = 3024;
constexpr int kMapFirst = 5000, kMapLast = 7399;

// The clickable cells of every canvas, built once before the program runs and
// never changed. Entries outside the ranges above stay zero.
extern const std::array<HitRegion, 8001> HitRegionTable;

// First index in first..last whose region holds (x, y), or -1. The lowest index
// wins, so a point on a shared border belongs to the cell above or to the left.
int FindHitRegion(int first, int last, int x, int y);
