/*
 * Brings the canvas buffers up to date after an event, repainting as little as the recorded
 * changes allow. Affected turns ed.changes into row masks and cell sets; PaintChanges tests each
 * canvas against them, paints it whole or in part and then tells the UI. It goes on to
 * PaintMapChanges for the map window and clears the changes last, so an event's edits must be
 * recorded before it runs. RepaintAll takes the same path with everything marked, while
 * DrawViewMap paints the view map at once and leaves the changes alone.
 */
#include "app/core/Repaint.h"

#include <algorithm>

#include "app/core/MapRepaint.h"
#include "app/core/Ui.h"
#include "render/Canvases.h"
#include "view/ViewMapPaint.h"

namespace {

using Painter = void (*)(const Document&, const Session&, PixelBuffer&);

// Gives nullptr for the canvases that need more than the document and the session;
// PaintWholeCanvas handles those itself.
Painter PainterOf(Canvas c) {
  switch (c) {
    case Canvas::FontStrip: return PaintFontStrip;
    case Canvas::SetThumb: return PaintSetThumb;
    case Canvas::SetCanvas: return PaintSetCanvas;
    case Canvas::CharCanvas: return PaintCharCanvas;
    case Canvas::CharPreview: return PaintCharPreview;
    default: return nullptr;
  }
}

// The order must follow the colour numbers from kLum to kPf3: PaintWholeCanvas takes entry k -
// kLum as the swatch of colour k.
constexpr Canvas kSwatches[] = {Canvas::LumSwatch, Canvas::BakSwatch, Canvas::Pf0Swatch,
                                Canvas::Pf1Swatch, Canvas::Pf2Swatch, Canvas::Pf3Swatch};

int PreviewX(const Editor& ed) {
  return ed.previewColumn < 0 ? -1 : kViewMapGeometry.CellLeft(ed.previewColumn);
}
int PreviewY(const Editor& ed) { return kViewMapGeometry.CellTop(ed.previewRow); }

void Paint(Editor& ed, Canvas c) {
  PaintWholeCanvas(ed, c, ed.CanvasBuffer(c));
  ed.ui.CanvasPainted(c);
}

}  // namespace

void PaintWholeCanvas(const Editor& ed, Canvas c, PixelBuffer& buf) {
  if (Painter paint = PainterOf(c)) return paint(ed.doc, ed.session, buf);
  if (c == Canvas::ViewMap) {
    PaintViewMap(ed.doc, ed.session, buf, PreviewX(ed), PreviewY(ed), ed.palette.colors);
    // Drawn after the map, which would otherwise paint over the outline.
    if (ed.viewMarkColumn >= 0) OutlineViewMapCell(buf, ed.viewMarkColumn, ed.viewMarkRow);
    return;
  }
  if (c == Canvas::AnimCanvas) {
    // With no valid set to show, the animation canvas turns black rather than keeping the last
    // picture.
    if (!IsSetNumber(ed.anim.shown)) return buf.Fill(0, 0, kThumbSize, kThumbSize, MakePixel(0, 0, 0));
    return PaintSetPicture(ed.doc, ed.session, ed.anim.shown, buf);
  }
  for (int k = kLum; k <= kPf3; ++k)
    if (kSwatches[k - kLum] == c) buf.Fill(0, 0, kSwatchWidth, kSwatchHeight, ed.doc.colors.DisplayPixel(k));
}

void PaintAllSwatches(Editor& ed) {
  for (Canvas swatch : kSwatches) Paint(ed, swatch);
}

void UpdateButtonIndicators(Editor& ed) {
  // Only drawing colours LUM..PF2 are shown; any other value leaves the box as it is.
  auto drawable = [](int index) { return index >= kLum && index <= kPf2; };
  const Session& s = ed.session;
  if (drawable(s.LeftColor))
    ed.ui.SetBackground(Gadget::LeftIndicator, ed.doc.colors.DisplayPixel(s.LeftColor));
  if (drawable(s.RightColor))
    ed.ui.SetBackground(Gadget::RightIndicator, ed.doc.colors.DisplayPixel(s.RightColor));
}

namespace {

// Which parts of each canvas show a change: the rows of the characters of
// the current font (and in Mask drawing of the next, which shows under it)
// that changed, and the current set.
struct Affected {
  // Holds references, not copies, so its answers change once PaintChanges resets ed.changes.
  explicit Affected(const Editor& ed) : s(ed.session), ch(ed.changes), doc(ed.doc) {}

  // Bit y: row y of the character shows a change.
  uint8_t Rows(int code) const {
    // A code out of range, such as the -1 SetCode gives for an invalid set, counts as unchanged.
    return IsFontNumber(s.CurrentFont) && IsCharCode(code) ? ch.glyphRows[s.CurrentFont][code] : 0;
  }
  uint8_t RowsMasked(int code) const {
    const int next = s.CurrentFont + 1;
    const bool under = s.MaskDrawing() && IsFontNumber(next) && IsCharCode(code);
    // Joins both fonts' changes: 0x01 in this one and 0x80 in the next give 0x81, so rows 0 and 7
    // are painted.
    return Rows(code) | (under ? ch.glyphRows[next][code] : 0);
  }
  bool Whole(Canvas c) const { return ch.whole[static_cast<int>(c)]; }
  bool Swatches() const {
    for (Canvas c : kSwatches)
      if (Whole(c)) return true;
    return false;
  }
  bool SetChanged() const { return SetChanged(s.CurrentSet); }
  bool SetChanged(int set) const { return IsSetNumber(set) && ch.sets[set]; }
  int SetCode(int n) const { return SetCode(s.CurrentSet, n); }
  int SetCode(int set, int n) const { return IsSetNumber(set) ? doc.SetTable[set][n] : -1; }
  bool SetGlyphsChanged() const { return SetGlyphsChanged(s.CurrentSet); }
  bool SetGlyphsChanged(int set) const {
    for (int n = 0; n < kSetCells; ++n)
      if (Rows(SetCode(set, n)) != 0) return true;
    return false;
  }

  // framed: the character the frame was painted round; its cells and the
  // current character's are painted again when the two differ.
  StripRowMask StripRows(int framed) const {
    StripRowMask rows{};
    auto mark = [&](int code, uint8_t changed) {
      const int r = code / kFontStripGeometry.columns;
      // Characters that share a strip row add their bits to one mask. With 32 columns, code 70
      // marks row 2 and, in the inverse block, row 6.
      rows[r] |= changed;
      rows[r + 4] |= changed;  // the inverse block
    };
    for (int code = 0; code < kCharCount; ++code) mark(code, Rows(code));
    if (framed != s.CurrentChar)
      for (int code : {framed, s.CurrentChar})
        if (IsCharCode(code)) mark(code, 0xFF);
    return rows;
  }
  TileRowMask TileRows() const {
    TileRowMask rows{};
    for (int n = 0; n < kSetCells; ++n)
      rows[n / kSetCanvasGeometry.columns] |= SetChanged() ? 0xFF : RowsMasked(SetCode(n));
    return rows;
  }
  // With "Atari colours", whether the empty cells, which show the blank
  // code's glyph, may look different. A change of which code is blank shows
  // only when the glyph of the new one changed (it became empty) or when no
  // glyph is empty any more (the blank is code 0 then, drawn).
  bool BlankChanged() const {
    if (!s.ViewAtariColors || !IsFontNumber(s.CurrentFont)) return false;
    const BlankCode blank = DefaultBlankCode(doc.FontBank[s.CurrentFont]);
    if (Rows(blank.code) != 0) return true;
    if (blank.emptyGlyph) return false;
    // Filling the last empty glyph makes code 0 the blank although code 0 itself did not change,
    // so a change to any glyph counts here.
    for (int code = 0; code < kCharCount; ++code)
      if (Rows(code) != 0) return true;
    return false;
  }
  MapCellSet MapCells(int previewColumn, int previewRow) const {
    MapCellSet cells = ch.mapCells;
    // Worked out once before the loops, since it may look through all the codes.
    const bool blankChanged = BlankChanged();
    for (int c = 0; c < kMapColumns; ++c)
      for (int r = 0; r < kMapRows; ++r) {
        const int code = doc.ViewMap[c][r];
        if (Rows(code) != 0 || (blankChanged && !IsCharCode(code))) cells.set(MapCellIndex(c, r));
      }
    // The preview shows the current set over the map, so a change to that set or its glyphs
    // touches the cells beneath it, whatever the map holds there.
    if (previewColumn >= 0 && (SetChanged() || SetGlyphsChanged()))
      for (int n = 0; n < kSetCells; ++n) {
        // Cell 13 of the set lies 3 across and 2 down; cells past the right or bottom edge are
        // left out.
        const int c = previewColumn + n % 5, r = previewRow + n / 5;
        if (c < kMapColumns && r < kMapRows) cells.set(MapCellIndex(c, r));
      }
    return cells;
  }

  const Session& s;
  const Changes& ch;
  const Document& doc;
};

}  // namespace

void PaintChanges(Editor& ed) {
  const Affected a(ed);
  const Session& s = ed.session;
  Document& doc = ed.doc;
  auto any = [](const auto& rows) {
    return std::any_of(rows.begin(), rows.end(), [](uint8_t m) { return m != 0; });
  };

  if (a.Whole(Canvas::FontStrip)) {
    Paint(ed, Canvas::FontStrip);
  } else if (const StripRowMask rows = a.StripRows(ed.framedChar); any(rows)) {
    PaintFontStripRows(doc, s, ed.CanvasBuffer(Canvas::FontStrip), rows);
    ed.ui.CanvasPainted(Canvas::FontStrip);
  }
  // Noted after StripRows has compared the old value; set any earlier, the old frame would stay on
  // the strip.
  ed.framedChar = s.CurrentChar;
  if (a.Whole(Canvas::SetThumb) || a.SetChanged() || a.SetGlyphsChanged()) Paint(ed, Canvas::SetThumb);
  const int shown = ed.anim.shown;
  if (a.Whole(Canvas::AnimCanvas) || a.SetChanged(shown) || a.SetGlyphsChanged(shown))
    Paint(ed, Canvas::AnimCanvas);
  if (a.Whole(Canvas::SetCanvas)) {
    Paint(ed, Canvas::SetCanvas);
  } else if (const TileRowMask rows = a.TileRows(); any(rows)) {
    PaintSetCanvasRows(doc, s, ed.CanvasBuffer(Canvas::SetCanvas), rows);
    ed.ui.CanvasPainted(Canvas::SetCanvas);
  }
  if (a.Whole(Canvas::CharCanvas)) {
    Paint(ed, Canvas::CharCanvas);
  } else if (const uint8_t rows = a.RowsMasked(s.CurrentChar)) {
    PaintCharCanvasRows(doc, s, ed.CanvasBuffer(Canvas::CharCanvas), rows);
    ed.ui.CanvasPainted(Canvas::CharCanvas);
  }
  // Follows PickedChar, not CurrentChar, and the current font alone, without the font under it in
  // Mask drawing.
  if (a.Whole(Canvas::CharPreview) || a.Rows(s.PickedChar) != 0) Paint(ed, Canvas::CharPreview);
  if (a.Swatches()) PaintAllSwatches(ed);
  if (ed.changes.indicators) UpdateButtonIndicators(ed);
  // Changes made while the view editor is closed are still cleared below, so its canvas needs a
  // whole paint when it opens.
  if (s.ViewEditorOpen) {
    MapCellSet cells = a.MapCells(ed.previewColumn, ed.previewRow);
    // A moved mark touches two cells: the one it left, to remove the outline, and the one it is on
    // now, to draw it.
    if (ed.viewMarkPaintedColumn != ed.viewMarkColumn || ed.viewMarkPaintedRow != ed.viewMarkRow) {
      if (ed.viewMarkPaintedColumn >= 0) cells.set(MapCellIndex(ed.viewMarkPaintedColumn, ed.viewMarkPaintedRow));
      if (ed.viewMarkColumn >= 0) cells.set(MapCellIndex(ed.viewMarkColumn, ed.viewMarkRow));
    }
    if (a.Whole(Canvas::ViewMap)) {
      Paint(ed, Canvas::ViewMap);
    } else if (cells.any()) {
      PixelBuffer& buf = ed.CanvasBuffer(Canvas::ViewMap);
      PaintViewMapCells(doc, s, buf, PreviewX(ed), PreviewY(ed), cells, ed.palette.colors);
      // Repainting the marked cell removes its outline; if the cell was not repainted, the outline
      // is still in the buffer.
      if (ed.viewMarkColumn >= 0 && cells.test(MapCellIndex(ed.viewMarkColumn, ed.viewMarkRow)))
        OutlineViewMapCell(buf, ed.viewMarkColumn, ed.viewMarkRow);
      ed.ui.CanvasPainted(Canvas::ViewMap);
    }
    ed.viewMarkPaintedColumn = ed.viewMarkColumn;
    ed.viewMarkPaintedRow = ed.viewMarkRow;
  }
  // Reads ed.changes too, so it has to come before the reset.
  PaintMapChanges(ed);
  ed.changes = Changes{};
}

void RepaintAll(Editor& ed) {
  ed.changes.Everything();
  PaintChanges(ed);
}

void DrawViewMap(Editor& ed) { Paint(ed, Canvas::ViewMap); }

// Takes the preview's place in pixels from the caller instead of the editor's preview cell, and
// draws no mark outline.
void DrawViewMap(Editor& ed, int previewX, int previewY) {
  PaintViewMap(ed.doc, ed.session, ed.CanvasBuffer(Canvas::ViewMap), previewX, previewY,
               ed.palette.colors);
  ed.ui.CanvasPainted(Canvas::ViewMap);
}
