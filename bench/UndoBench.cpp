// Undo and redo against a full repaint: a step of the history costs its
// change (its bytes turned back) and the one RepaintAll that shows it.
#include <benchmark/benchmark.h>

#include "app/core/Editor.h"
#include "app/history/History.h"
#include "app/core/Repaint.h"
#include "app/core/Ui.h"
#include "app/history/Undo.h"

namespace {

enum Change { kOneGlyph, kAllSets, kWholeMap };

// An editor with the view editor open and one step of the given size to take
// back and do again: one glyph, the largest step a file load makes (all the
// sets) and a whole map cleared.
struct EditorWithAStep {
  explicit EditorWithAStep(Change change) {
    ed.session.ViewEditorOpen = true;
    ed.session.CurrentChar = 33;
    for (int c = 0; c < kMapColumns; ++c)
      for (int r = 0; r < kMapRows; ++r) ed.doc.ViewMap[c][r] = (c + r) % kCharCount;
    StartHistory(ed);
    switch (change) {
      case kOneGlyph: ed.doc.FontBank[1][33].rows[3] ^= 0xFF; break;
      case kAllSets:
        for (SetCells& set : ed.doc.SetTable) set.fill(7);
        break;
      case kWholeMap:
        for (auto& column : ed.doc.ViewMap) column.fill(-1);
        break;
    }
    RecordChanges(ed, Event::KeyUp());
  }
  QuietUi ui;
  Editor ed{ui};
};

// One undo and one redo a turn, each painted as its event would: twice the
// step and twice the repaint.
void BM_UndoRedo(benchmark::State& state, Change change) {
  EditorWithAStep editor(change);
  for (auto _ : state) {
    Undo(editor.ed);
    PaintChanges(editor.ed);
    Redo(editor.ed);
    PaintChanges(editor.ed);
  }
  state.SetItemsProcessed(2 * state.iterations());
}

// The repaint and swatches each undo or redo draws, for comparison.
void BM_RepaintWithSwatches(benchmark::State& state) {
  EditorWithAStep editor(kOneGlyph);
  for (auto _ : state) RepaintAll(editor.ed);
  state.SetItemsProcessed(state.iterations());
}

// A stroke of one cell on a 1024 x 1024 map made a step and taken back: the
// cost of what changed, however large the map.
void BM_RecordOneCellOfALargeMap(benchmark::State& state) {
  History history;
  Document doc;
  AtariMap map = AtariMap::Blank(kAtariMapMaxSide, kAtariMapMaxSide);
  history.Reset(doc);
  for (auto _ : state) {
    const std::vector<MapEdit> stamp{StampCell(map, 300, 600, uint8_t(map.At(300, 600) ^ 1))};
    history.NoteMapEdits(map, stamp);
    history.Record(doc, map, {});
    history.Undo(doc, map);
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_RecordOneCellOfALargeMap);
BENCHMARK_CAPTURE(BM_UndoRedo, OneGlyph, kOneGlyph);
BENCHMARK_CAPTURE(BM_UndoRedo, AllSets, kAllSets);
BENCHMARK_CAPTURE(BM_UndoRedo, WholeMap, kWholeMap);
BENCHMARK(BM_RepaintWithSwatches);
