#pragma once
// What every canvas looks like, said the plain way: a rectangle per character
// pixel or pair, blends pixel by pixel, the grid drawn last over all. Change a
// canvas's look here first; the painters of Canvases.h and the view map's,
// which are built for speed, must give these pictures pixel for pixel, with
// every set of kernels.
#include "document/Document.h"
#include "document/Session.h"
#include "pixels/PixelBuffer.h"

PixelBuffer LiteralFontStrip(const Document& doc, const Session& session);
PixelBuffer LiteralSetThumb(const Document& doc, const Session& session);
PixelBuffer LiteralSetCanvas(const Document& doc, const Session& session);
PixelBuffer LiteralCharCanvas(const Document& doc, const Session& session);
PixelBuffer LiteralCharPreview(const Document& doc, const Session& session);
// The set canvas after a fill of black and one tile drawn at (left, top).
PixelBuffer LiteralSetTile(const Document& doc, const Session& session, int code, int left,
                           int top);
// The view editor's map; previewX != -1 puts the current set over it, its
// top-left cell at (previewX, previewY), in GFX mode. With "Atari colours"
// the registers' colours as the Atari shows them, empty cells the blank code.
PixelBuffer LiteralViewMap(const Document& doc, const Session& session, int previewX,
                           int previewY);
