#pragma once
// The canvases drawn the slow, literal way: one rectangle per character pixel
// or pair, blends pixel by pixel, grid drawn last. The painters must give the
// same pictures, pixel for pixel.
#include <string>

#include "document/Document.h"
#include "document/Session.h"
#include "pixels/PixelBuffer.h"

PixelBuffer LiteralCharCanvas(const Document& doc, const Session& session);
PixelBuffer LiteralSetCanvas(const Document& doc, const Session& session);
// The set canvas after a fill of black and one tile drawn at (left, top).
PixelBuffer LiteralSetTile(const Document& doc, const Session& session, int code, int left,
                           int top);
PixelBuffer LiteralFontStrip(const Document& doc, const Session& session);
PixelBuffer LiteralSetThumb(const Document& doc, const Session& session);
PixelBuffer LiteralCharPreview(const Document& doc, const Session& session);

// "" when both are the same size and every pixel matches; else the first
// difference and how many pixels differ.
std::string FirstDifference(const PixelBuffer& actual, const PixelBuffer& expected);

// Colour names of the tests, in the given colours.
Pixel Lum(const Colors& colors);
Pixel Bak(const Colors& colors);
Pixel Pf(const Colors& colors, int n);  // PF0..PF3
constexpr Pixel kBlack = MakePixel(0, 0, 0);
