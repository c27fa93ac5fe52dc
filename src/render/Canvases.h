#pragma once
// The painters of the main window's canvases: each paints its whole canvas
// into a buffer of its drawing area's size from the document and session.
#include "document/Document.h"
#include "document/Session.h"
#include "pixels/PixelBuffer.h"

// Drawing areas, inside each canvas's border.
constexpr int kStripWidth = 543, kStripHeight = 135;
constexpr int kThumbSize = 80;
constexpr int kSetCanvasSize = 400;
constexpr int kCharCanvasSize = 240;
constexpr int kPreviewSize = 64;
constexpr int kSwatchWidth = 26, kSwatchHeight = 16;

void PaintFontStrip(const Document& doc, const Session& session, PixelBuffer& buf);
void PaintSetThumb(const Document& doc, const Session& session, PixelBuffer& buf);
void PaintSetCanvas(const Document& doc, const Session& session, PixelBuffer& buf);
void PaintCharCanvas(const Document& doc, const Session& session, PixelBuffer& buf);
void PaintCharPreview(const Document& doc, const Session& session, PixelBuffer& buf);

// One tile of the set canvas as the set canvas paints it, character code of
// the current font at (left, top) over what buf holds, clipped to buf.
void PaintSetTile(const Document& doc, const Session& session, PixelBuffer& buf, int code,
                  int left, int top);
