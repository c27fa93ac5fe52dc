#pragma once
// The painters of the main window's canvases: each paints its whole canvas
// into a buffer of its drawing area's size from the document and session.
#include <array>
#include <cstdint>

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
// The frame round the current character in both halves of the strip: the
// outermost screen pixels of its cells.
constexpr Pixel kCurrentFrame = MakePixel(255, 200, 0);

void PaintFontStrip(const Document& doc, const Session& session, PixelBuffer& buf);
// For a repaint of what changed: bit y of rows[r] is row y of the characters
// of strip row r (0..7); a row of characters whole (0xFF) includes the gap below.
using StripRowMask = std::array<uint8_t, kFontStripGeometry.rows>;
void PaintFontStripRows(const Document& doc, const Session& session, PixelBuffer& buf,
                        const StripRowMask& rows);
void PaintSetThumb(const Document& doc, const Session& session, PixelBuffer& buf);
// Any set painted as the thumbnail paints the current one.
void PaintSetPicture(const Document& doc, const Session& session, int set, PixelBuffer& buf);
void PaintSetCanvas(const Document& doc, const Session& session, PixelBuffer& buf);
// The same for bit y of rows[r]: row y of the characters of tile row r (0..4).
using TileRowMask = std::array<uint8_t, kSetCanvasGeometry.rows>;
void PaintSetCanvasRows(const Document& doc, const Session& session, PixelBuffer& buf,
                        const TileRowMask& rows);
void PaintCharCanvas(const Document& doc, const Session& session, PixelBuffer& buf);
// The same for the character's rows in rows (bit y: row y).
void PaintCharCanvasRows(const Document& doc, const Session& session, PixelBuffer& buf,
                         uint8_t rows);
void PaintCharPreview(const Document& doc, const Session& session, PixelBuffer& buf);

// One tile of the set canvas as the set canvas paints it, character code of
// the current font at (left, top) over what buf holds, clipped to buf.
void PaintSetTile(const Document& doc, const Session& session, PixelBuffer& buf, int code,
                  int left, int top);
