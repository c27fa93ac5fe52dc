#pragma once
// The painters of the main window's canvases: each paints its whole canvas
// into a buffer of its drawing area's size from the document and session.
#include "document/Document.h"
#include "document/Session.h"
#include "pixels/PixelBuffer.h"
#include "render/CanvasGeometry.h"

// Drawing areas, inside each canvas's border.
constexpr int kStripWidth = kFontStripGeometry.Width(), kStripHeight = kFontStripGeometry.Height();
constexpr int kThumbSize = kSetThumbGeometry.Width();
constexpr int kSetCanvasSize = kSetCanvasGeometry.Width();
constexpr int kCharCanvasSize = kCharCanvasGeometry.Width();
constexpr int kPreviewSize = kCharPreviewGeometry.Width();
constexpr int kSwatchWidth = 26, kSwatchHeight = 16;

void PaintFontStrip(const Document& doc, const Session& session, PixelBuffer& buf);
// Only the strip rows whose bits are set in rows (bit r: strip row r, 0..7).
void PaintFontStripRows(const Document& doc, const Session& session, PixelBuffer& buf,
                        unsigned rows);
void PaintSetThumb(const Document& doc, const Session& session, PixelBuffer& buf);
void PaintSetCanvas(const Document& doc, const Session& session, PixelBuffer& buf);
// Only the tile rows whose bits are set in tileRows (bit r: tile row r, 0..4).
void PaintSetCanvasRows(const Document& doc, const Session& session, PixelBuffer& buf,
                        unsigned tileRows);
void PaintCharCanvas(const Document& doc, const Session& session, PixelBuffer& buf);
void PaintCharPreview(const Document& doc, const Session& session, PixelBuffer& buf);

// One tile of the set canvas as the set canvas paints it, character code of
// the current font at (left, top) over what buf holds, clipped to buf.
void PaintSetTile(const Document& doc, const Session& session, PixelBuffer& buf, int code,
                  int left, int top);
