#pragma once
// Characters > Reduce to N characters...: the current font's most alike
// characters merged until at most N are used, across every map, the view map
// and the sets. The dialog shows the open map (or the view map) before and
// after and how many pixels change before anything is done; OK makes it one
// step of the history.
#include <string>
#include <vector>

#include "app/core/Editor.h"
#include "map/CharReduce.h"
#include "pixels/PixelBuffer.h"

constexpr int kReduceMenuId = 46;

class ReduceDialog {
 public:
  static constexpr const char* kTitle = "Reduce to N characters";
  // The preview shows at most this many cells of the map, from its view's
  // top-left cell, at zoom 1.
  static constexpr int kPreviewColumns = 64, kPreviewRows = 40;

  // Opens with a budget one below the characters used (nothing to do when
  // the font uses one or none).
  explicit ReduceDialog(Editor& ed);

  int Font() const { return font_; }
  int Budget() const { return budget_; }
  int Used() const { return used_; }
  // A new budget (clamped to 1..128): the plan and the after picture anew.
  void SetBudget(int budget);
  const ReducePlan& Plan() const { return plan_; }
  // "Font 2 uses 87 characters; 64 after, 1234 pixels drawn differently
  // (312 in what the preview shows)."
  std::string Summary() const;
  const PixelBuffer& Before() const { return before_; }
  const PixelBuffer& After() const { return after_; }
  // What the preview shows: "Level 1, from column 0, row 0" or "View map";
  // where the plan changes pixels, so it may change with the budget.
  const std::string& PreviewName() const { return previewName_; }

  // OK: the plan carried out as one step; the editor says what it freed.
  // Cancel (or the close box) changes nothing.
  void Accept();
  void Cancel() { open_ = false; }
  bool IsOpen() const { return open_; }
  bool Accepted() const { return accepted_; }

 private:
  void ChoosePreview();
  void PaintPreview(const Document& doc, const std::vector<const AtariMap*>& maps, PixelBuffer& buf) const;

  Editor& ed_;
  int font_;
  int used_ = 0;
  int budget_ = kReduceBudgetMax;
  ReducePlan plan_;
  PixelBuffer before_, after_;
  std::string previewName_;
  int previewMap_ = -1;  // the map previewed, by index; -1: the view map
  int previewColumn_ = 0, previewRow_ = 0;
  bool open_ = true, accepted_ = false;
};

// Runs the dialog (the Ui shows it) and, when accepted, reduces.
void ReduceCurrentFont(Editor& ed);
