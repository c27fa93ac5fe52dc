/*
 * Drives a dialog that reduces how many characters the current font uses, with pictures from
 * before and after. SetBudget makes a plan, lets ChoosePreview pick the map to show, then carries
 * the plan out on copies for the after picture, so the document is unchanged until Accept. Accept
 * applies the plan through RewriteCurrentFont and reports the result. Both pictures depend on
 * previewMap_, which is a map's index, or -1 for the view map.
 */
#include "app/main/ReduceDialog.h"

#include <algorithm>
#include <utility>

#include "app/core/Ui.h"
#include "app/core/UsageCounts.h"
#include "app/main/BudgetCommands.h"
#include "map/MapPaint.h"
#include "render/CanvasGeometry.h"
#include "view/ViewMapPaint.h"

namespace {

bool ShowsFont(const AtariMap& map, int font) {
  return std::any_of(map.rows.begin(), map.rows.end(), [font](const MapRow& row) { return row.font == font; });
}

RowMode ViewMode(const Editor& ed) { return ed.session.GfxMode ? RowMode::Multicolor : RowMode::HiRes; }

std::string Count(int64_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

ReduceDialog::ReduceDialog(Editor& ed) : ed_(ed), font_(ed.session.CurrentFont) {
  if (IsFontNumber(font_))
    for (const CharCount& n : UsageNow(ed)[std::size_t(font_)].chars) used_ += n.count > 0;
  // Starts one below the present use, so a font using 90 characters opens at 89, if the limits
  // allow it, and the first plan has something to merge.
  SetBudget(std::max(used_ - 1, kReduceBudgetMin));
}

// The open map when the plan changes it, else what it changes most, else
// the open map when it shows the font at all, else the view map.
void ReduceDialog::ChoosePreview() {
  const MapEditorState& m = ed_.mapEditor;
  int chosen = -1;
  // A map must change strictly more than the view map to be chosen: with 40 view pixels, maps at
  // 40 and 55 give the second, while 40 and 30 give the view map.
  int64_t most = plan_.viewPixels;
  if (m.current < int(plan_.mapPixels.size()) && plan_.mapPixels[std::size_t(m.current)] > 0) {
    chosen = m.current;
  } else {
    for (std::size_t i = 0; i < plan_.mapPixels.size(); ++i)
      if (plan_.mapPixels[i] > most) {
        most = plan_.mapPixels[i];
        chosen = int(i);
      }
    if (chosen < 0 && most == 0 && ShowsFont(m.map, font_)) chosen = m.current;
  }
  // An empty name means nothing has been painted yet, so the first call goes on even if the index
  // already matches.
  if (chosen == previewMap_ && !previewName_.empty()) return;
  previewMap_ = chosen;
  if (previewMap_ >= 0) {
    const bool open = previewMap_ == m.current;
    const ListedMap& listed = m.maps[std::size_t(previewMap_)];
    // The open map's scroll position is held in the editor state, that of the others in their list
    // entries.
    previewColumn_ = open ? m.firstColumn : listed.firstColumn;
    previewRow_ = open ? m.firstRow : listed.firstRow;
    previewName_ = listed.name + ", from column " + std::to_string(previewColumn_) + ", row " +
                   std::to_string(previewRow_);
  } else {
    previewName_ = "View map";
  }
  PaintPreview(ed_.doc, EveryMap(std::as_const(ed_.mapEditor)), before_);
}

void ReduceDialog::PaintPreview(const Document& doc, const std::vector<const AtariMap*>& maps,
                                PixelBuffer& buf) const {
  if (previewMap_ < 0) {
    buf.Resize(kViewMapGeometry.Width(), kViewMapGeometry.Height());
    // Works on a copy, so the canvas position and size can be overridden without disturbing the
    // real session.
    Session session = ed_.session;
    session.ViewCanvasLeft = session.ViewCanvasTop = 0;
    session.ViewCanvasWidth = session.ViewCanvasHeight = 1 << 16;
    PaintViewMap(doc, session, buf, -1, 0);
    return;
  }
  const AtariMap& map = *maps[std::size_t(previewMap_)];
  // Limits the picture to what remains right of the first column: 40 columns from column 30 leave
  // at most 10, and a start beyond the edge gives 0, not a negative size.
  const int columns = std::clamp(map.width - previewColumn_, 0, kPreviewColumns);
  const int rows = std::clamp(map.height - previewRow_, 0, kPreviewRows);
  buf.Resize(8 * columns, 8 * rows);
  MapPaintOptions o;
  o.zoom = 1;
  o.firstColumn = previewColumn_;
  o.firstRow = previewRow_;
  if (columns > 0 && rows > 0) PaintAtariMap(map, doc, o, buf);
}

void ReduceDialog::SetBudget(int budget) {
  budget_ = std::clamp(budget, kReduceBudgetMin, kReduceBudgetMax);
  std::vector<const AtariMap*> maps = EveryMap(std::as_const(ed_.mapEditor));
  plan_ = PlanReduce(ed_.doc, maps, font_, ed_.session.CurrentFont, ViewMode(ed_), budget_);
  ChoosePreview();
  // The after picture: the plan carried out on copies of the document and
  // of the map previewed.
  Document doc = ed_.doc;
  // Only the previewed map is copied and rewritten, as no other is painted.
  AtariMap copy = previewMap_ >= 0 ? *maps[std::size_t(previewMap_)] : AtariMap{};
  std::vector<AtariMap*> rewritten;
  if (previewMap_ >= 0) rewritten.push_back(&copy);
  ApplyReduce(doc, rewritten, plan_);
  // The copy takes the live map's place in the list, so PaintPreview draws the rewritten cells.
  if (previewMap_ >= 0) maps[std::size_t(previewMap_)] = &copy;
  PaintPreview(doc, maps, after_);
}

std::string ReduceDialog::Summary() const {
  const std::string uses = "Font " + std::to_string(font_) + " uses " + Count(used_, "character", "characters");
  if (!plan_.Merges()) return uses + ": at most " + std::to_string(budget_) + " is met already.";
  return uses + "; " + std::to_string(plan_.usedAfter) + " after, " +
         Count(plan_.pixelsChanged, "pixel", "pixels") + " drawn differently.";
}

void ReduceDialog::Accept() {
  open_ = false;
  // With nothing to merge, the dialog closes without touching the document or setting accepted_.
  if (!plan_.Merges()) return;
  accepted_ = true;
  // The lambda and the message below both use this copy, so they agree even if plan_ changes
  // meanwhile.
  const ReducePlan plan = plan_;
  const int freed = RewriteCurrentFont(
      ed_, [&plan](Document& doc, std::span<AtariMap* const> maps, int, int) { return ApplyReduce(doc, maps, plan); });
  ed_.ui.Message(kTitle,
                 "Font " + std::to_string(font_) + " now uses " + Count(plan.usedAfter, "character", "characters") +
                     ": " + Count(freed, "character", "characters") + " freed, " +
                     Count(plan.pixelsChanged, "pixel", "pixels") + " drawn differently.",
                 MessageButtons::Ok);
}

void ReduceCurrentFont(Editor& ed) {
  if (!IsFontNumber(ed.session.CurrentFont)) return;
  ReduceDialog dialog(ed);
  ed.ui.RunReduceDialog(dialog);
}
