/*
 * Brings the canvases in line with the document and session. Code that edits marks its changes in
 * ed.changes; PaintChanges has Affected work out which rows and cells show them, repaints those,
 * tells the Ui which canvases were painted and clears the record. RepaintAll takes the same path
 * after marking everything. PaintAllSwatches and DrawViewMap paint at once, without looking at the
 * record.
 */
#include "app/Repaint.h"

#include "app/Ui.h"
#include "render/Canvases.h"
#include "view/ViewMapPaint.h"

namespace {

using Painter = void (*)(const Document&, const Session&, PixelBuffer&);

Painter PainterOf(Canvas c) {
  switch (c) {
    case Canvas::FontStrip: return PaintFontStrip;
    case Canvas::SetThumb: return PaintSetThumb;
    case Canvas::SetCanvas: return PaintSetCanvas;
    case Canvas::CharCanvas: return PaintCharCanvas;
    case Canvas::CharPreview: return PaintCharPreview;
    // The view map and the swatches have no painter of this form; PaintWholeCanvas deals with them
    // after the null.
    default: return nullptr;
  }
}

// In the order of the colour numbers from kLum to kPf3, because PaintWholeCanvas finds a swatch's
// colour by its place here.
constexpr Canvas kSwatches[] = {Canvas::LumSwatch, Canvas::BakSwatch, Canvas::Pf0Swatch,
                                Canvas::Pf1Swatch, Canvas::Pf2Swatch, Canvas::Pf3Swatch};

int PreviewX(const Editor& ed) {
  // -1 tells the view map's painters that there is no set preview.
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
  if (c == Canvas::ViewMap) return PaintViewMap(ed.doc, ed.session, buf, PreviewX(ed), PreviewY(ed));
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

// Which parts of each canvas show a change: the characters of the current
// font (and in Mask drawing of the next, which shows under it) that changed,
// and the current set.
struct Affected {
  Affected(const Editor& ed) : s(ed.session), ch(ed.changes), doc(ed.doc) {}

  // The range tests come before the lookup, since an empty cell holds -1 and would index outside
  // the table.
  bool Shown(int code) const {
    return IsFontNumber(s.CurrentFont) && IsCharCode(code) && ch.glyphs[s.CurrentFont][code];
  }
  // In Mask drawing a change to the same character of the next font counts as well; the last font
  // has no next one, which IsFontNumber catches.
  bool ShownMasked(int code) const {
    const int next = s.CurrentFont + 1;
    return Shown(code) || (s.MaskDrawing() && IsFontNumber(next) && IsCharCode(code) &&
                           ch.glyphs[next][code]);
  }
  bool Whole(Canvas c) const { return ch.whole[static_cast<int>(c)]; }
  bool Swatches() const {
    for (Canvas c : kSwatches)
      if (Whole(c)) return true;
    return false;
  }
  bool SetChanged() const { return IsSetNumber(s.CurrentSet) && ch.sets[s.CurrentSet]; }
  // Without a valid current set each cell reads as -1, which Shown turns down.
  int SetCode(int n) const { return IsSetNumber(s.CurrentSet) ? doc.SetTable[s.CurrentSet][n] : -1; }

  // Bit r: strip row r.
  unsigned StripRows() const {
    unsigned rows = 0;
    // 0x11 has two bits four apart, so a character marks its own row and the one four below: row 2
    // gives 0x44, which is rows 2 and 6.
    for (int code = 0; code < kCharCount; ++code)
      if (Shown(code)) rows |= 0x11u << (code / kFontStripGeometry.columns);
    return rows;
  }
  bool Thumb() const {
    if (SetChanged()) return true;
    for (int n = 0; n < kSetCells; ++n)
      if (Shown(SetCode(n))) return true;
    return false;
  }
  // Bit r: tile row r.
  unsigned TileRows() const {
    // A change of the set can have altered any tile, so every row bit is set.
    if (SetChanged()) return ~0u;
    unsigned rows = 0;
    for (int n = 0; n < kSetCells; ++n)
      if (ShownMasked(SetCode(n))) rows |= 1u << (n / kSetCanvasGeometry.columns);
    return rows;
  }
  // Adds to the cells marked directly those that hold a changed character, and those under the set
  // preview when something in the previewed set changed.
  MapCellSet MapCells(int previewColumn, int previewRow) const {
    MapCellSet cells = ch.mapCells;
    for (int c = 0; c < kMapColumns; ++c)
      for (int r = 0; r < kMapRows; ++r)
        if (Shown(doc.ViewMap[c][r])) cells.set(MapCellIndex(c, r));
    if (previewColumn >= 0) {
      bool previewChanged = SetChanged();
      for (int n = 0; n < kSetCells; ++n) previewChanged = previewChanged || Shown(SetCode(n));
      if (previewChanged)
        for (int n = 0; n < kSetCells; ++n) {
          // Cell n of the set lies n % 5 columns and n / 5 rows from the preview's corner: cell 7
          // is two right and one down. Near the right or bottom edge part of the preview falls off
          // the map and is skipped.
          const int c = previewColumn + n % 5, r = previewRow + n / 5;
          if (c < kMapColumns && r < kMapRows) cells.set(MapCellIndex(c, r));
        }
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
  auto painted = [&](Canvas c) { ed.ui.CanvasPainted(c); };

  // A canvas marked whole is painted in full and its rows are not worked out; otherwise only the
  // affected rows are redrawn over what the buffer already holds.
  if (a.Whole(Canvas::FontStrip)) {
    Paint(ed, Canvas::FontStrip);
  } else if (const unsigned rows = a.StripRows()) {
    PaintFontStripRows(doc, s, ed.CanvasBuffer(Canvas::FontStrip), rows);
    painted(Canvas::FontStrip);
  }
  if (a.Whole(Canvas::SetThumb) || a.Thumb()) Paint(ed, Canvas::SetThumb);
  if (a.Whole(Canvas::SetCanvas)) {
    Paint(ed, Canvas::SetCanvas);
  } else if (const unsigned rows = a.TileRows()) {
    PaintSetCanvasRows(doc, s, ed.CanvasBuffer(Canvas::SetCanvas), rows);
    painted(Canvas::SetCanvas);
  }
  if (a.Whole(Canvas::CharCanvas) || a.ShownMasked(s.CurrentChar)) Paint(ed, Canvas::CharCanvas);
  if (a.Whole(Canvas::CharPreview) || a.Shown(s.PickedChar)) Paint(ed, Canvas::CharPreview);
  if (a.Swatches()) PaintAllSwatches(ed);
  if (ed.changes.indicators) UpdateButtonIndicators(ed);
  // While the view editor is closed its changes are dropped with the rest of the record;
  // OpenViewEditor draws the full map.
  if (s.ViewEditorOpen) {
    if (a.Whole(Canvas::ViewMap)) {
      Paint(ed, Canvas::ViewMap);
    } else if (const MapCellSet cells = a.MapCells(ed.previewColumn, ed.previewRow); cells.any()) {
      PaintViewMapCells(doc, s, ed.CanvasBuffer(Canvas::ViewMap), PreviewX(ed), PreviewY(ed), cells);
      painted(Canvas::ViewMap);
    }
  }
  // Must come last, as the Affected above reads this record by reference.
  ed.changes = Changes{};
}

void RepaintAll(Editor& ed) {
  // Marking everything also covers the button indicators, and the view map stays subject to the
  // open test in PaintChanges.
  ed.changes.Everything();
  PaintChanges(ed);
}

void DrawViewMap(Editor& ed) { Paint(ed, Canvas::ViewMap); }

// Takes the preview in pixels and does not store it: a later PaintChanges goes by ed.previewColumn
// and ed.previewRow again.
void DrawViewMap(Editor& ed, int previewX, int previewY) {
  PaintViewMap(ed.doc, ed.session, ed.CanvasBuffer(Canvas::ViewMap), previewX, previewY);
  ed.ui.CanvasPainted(Canvas::ViewMap);
}
