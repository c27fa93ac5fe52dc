// Characters > Merge duplicates and Compact font in the editor: every map of the
// workspace, the view map and the sets keep showing what they showed, the
// message says how many characters, and one undo takes it all back.
#include <gtest/gtest.h>

#include <random>

#include "app/core/Current.h"
#include "app/history/Undo.h"
#include "app/main/BudgetCommands.h"
#include "app/main/ReduceDialog.h"
#include "app/usage/UsageWindow.h"
#include "app/core/Repaint.h"
#include "render/Canvases.h"
#include "view/ViewMapPaint.h"
#include "app/map/MapEditor.h"
#include "app/map/MapList.h"
#include "map/CharUsage.h"
#include "map/MapTestKit.h"
#include "support/ScriptedUi.h"

namespace {

// Exercises the commands that free, move and reduce the characters of a font, and the usage window
// and strip shading that report on them. The fixture fills font 1 with glyphs that differ except
// for two planted twins, and builds two maps, a view map cell and a set cell that use them. Since
// the commands rewrite codes, the tests compare the rendered pictures before and after, and check
// undo by comparing whole workspaces. Usage numbers are held against a plain count made cell by
// cell.
class BudgetCommandsTest : public ::testing::Test {
 protected:
  BudgetCommandsTest() {
    // A fixed seed, so the generator gives the same sequence of numbers in each run.
    std::mt19937 random(34);
    Font& font = editor.doc.FontBank[1];
    // The first row holds the code itself, so no two glyphs are alike until 70 and 71 are made
    // copies of 20.
    for (int c = 0; c < kCharCount; ++c) font[c].rows = {uint8_t(c), uint8_t(random()), 0, 0, 0, 0, 0, 0};
    font[0] = Glyph{};
    font[70] = font[20];
    font[71] = font[20];
    std::vector<NamedMap> maps;
    for (int k = 0; k < 2; ++k) {
      AtariMap map = AtariMap::Blank(30, 10);
      // Codes stay below 80, with or without the inverse bit, so 100, 120 and 127 are unused until
      // a test stamps one.
      for (uint8_t& cell : map.cells) cell = uint8_t((random() % 2 ? 0x80 : 0) | (random() % 80));
      map.rows[3].font = 2;  // another font's row: left alone
      maps.push_back({"Level " + std::to_string(k + 1), std::move(map)});
    }
    AdoptMaps(editor.ed, std::move(maps));
    editor.Main(Event::Press(Gadget::MapEditorButton));
    // One twin is used in the view map and the other in a set, so a merge that rewrote the maps
    // alone would be noticed.
    editor.doc.ViewMap[2][2] = 71;
    editor.doc.SetTable[1][0] = 70;
    editor.session.CurrentFont = 1;
    // Comes last, so that undo in the tests goes back to this state and not into the setup.
    StartHistory(editor.ed);
  }
  // One picture for each map of the workspace. Codes may change as long as these stay the same.
  std::vector<PixelBuffer> Pictures() {
    std::vector<PixelBuffer> p;
    for (const NamedMap& named : WorkspaceOf(editor.ed).maps) p.push_back(ZoomOnePicture(named.map, editor.doc));
    return p;
  }
  bool SamePictures(const std::vector<PixelBuffer>& a, const std::vector<PixelBuffer>& b) {
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i].Width() != b[i].Width() || a[i].Height() != b[i].Height() || !SamePixels(a[i], b[i])) return false;
    return a.size() == b.size();
  }
  // Every use of code in font 1, counted cell by cell: the maps' rows of
  // font 1, the view map and the sets.
  int LiteralCount(int code) {
    // The maps carry the inverse flag in bit 7, so 0x46 and 0xC6 both count as character 70. The
    // view map and the sets hold plain codes with -1 for an empty cell, and are compared unmasked.
    int n = 0;
    for (const NamedMap& named : WorkspaceOf(editor.ed).maps)
      for (int r = 0; r < named.map.height; ++r)
        for (int c = 0; c < named.map.width; ++c)
          n += named.map.rows[r].font == 1 && (named.map.At(c, r) & 0x7F) == code;
    for (const auto& column : editor.doc.ViewMap)
      for (int32_t cell : column) n += cell == code;
    // Sets are numbered from 1, so entry 0 of the table is left out.
    for (int set = 1; set <= kSetCount; ++set)
      for (int32_t cell : editor.doc.SetTable[set]) n += cell == code;
    return n;
  }
  int UsedCharacters() {
    const Workspace now = WorkspaceOf(editor.ed);
    std::vector<const AtariMap*> maps;
    // The pointers lead into the local workspace, which therefore has to live until the count is
    // done.
    for (const NamedMap& named : now.maps) maps.push_back(&named.map);
    int used = 0;
    const UsageTable table = CountUsage(now.doc, maps, 1);
    for (const CharCount& n : table[1].chars) used += n.count > 0;
    return used;
  }
  FreshEditor editor;
  ScriptedUi& ui = editor.ui;
};

Event StripHover(int code) {
  // The strip has 32 codes to a row at a pitch of 17 pixels. Code 100 is column 4 of row 3, so the
  // pointer goes to 73, 56.
  return Event::Mouse(Gadget::FontStrip, CanvasEventType::Move, 17 * (code % 32) + 5, 17 * (code / 32) + 5, 0);
}

TEST_F(BudgetCommandsTest, MergeFreesTheTwinsAndOneUndoTakesItBack) {
  const Workspace before = WorkspaceOf(editor.ed);
  const std::vector<PixelBuffer> pictures = Pictures();
  editor.Main(Event::Menu(kMergeDuplicatesMenuId));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "Merge duplicates");
  // The two freed are 70 and 71, whose uses now go to 20, the lowest of the three.
  EXPECT_EQ(ui.messages[0].text.rfind("2 characters of font 1 freed", 0), 0u) << ui.messages[0].text;
  EXPECT_TRUE(SamePictures(Pictures(), pictures));
  EXPECT_EQ(editor.doc.ViewMap[2][2], 20);
  EXPECT_EQ(editor.doc.SetTable[1][0], 20);
  // A freed character is left blank, ready to be drawn anew.
  EXPECT_EQ(editor.doc.FontBank[1][70], Glyph{});
  // Given no maps, this counts the view map and the sets alone, where 71 had its planted use.
  const UsageTable usage = CountUsage(editor.doc, {}, 1);
  EXPECT_EQ(usage[1].chars[71].count, 0);

  // Undone from the map window and redone from the main one: both work on the same history.
  editor.Map(Event::Menu(kUndoMenuId));
  EXPECT_TRUE(WorkspaceOf(editor.ed).doc == before.doc);
  EXPECT_TRUE(WorkspaceOf(editor.ed).maps == before.maps) << "every map, the closed one too";
  editor.Main(Event::Menu(kRedoMenuId));
  EXPECT_EQ(editor.doc.ViewMap[2][2], 20);
  EXPECT_TRUE(SamePictures(Pictures(), pictures));
}

TEST_F(BudgetCommandsTest, CompactPutsTheUsedCharactersFirst) {
  // Merging first leaves gaps at 70 and 71 for the compaction to close, and gives the state that
  // its undo has to return to.
  editor.Main(Event::Menu(kMergeDuplicatesMenuId));
  const std::vector<PixelBuffer> pictures = Pictures();
  const Workspace merged = WorkspaceOf(editor.ed);
  editor.Main(Event::Menu(kCompactFontMenuId));
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].title, "Compact font");
  EXPECT_TRUE(SamePictures(Pictures(), pictures));
  const Workspace now = WorkspaceOf(editor.ed);
  std::vector<const AtariMap*> maps;
  for (const NamedMap& named : now.maps) maps.push_back(&named.map);
  const UsageTable usage = CountUsage(now.doc, maps, 1);
  bool unusedSeen = false;
  // Once an unused code has been met, no used one may follow. Code 0 is left out of the check.
  for (int c = 1; c < kCharCount; ++c) {
    EXPECT_FALSE(usage[1].chars[c].count > 0 && unusedSeen) << c;
    unusedSeen = unusedSeen || usage[1].chars[c].count == 0;
  }
  // A single undo takes back the compaction and leaves the merge before it in place.
  editor.Main(Event::Menu(kUndoMenuId));
  EXPECT_TRUE(WorkspaceOf(editor.ed).doc == merged.doc);
  EXPECT_TRUE(WorkspaceOf(editor.ed).maps == merged.maps);
}

TEST_F(BudgetCommandsTest, CompactCanKeepARangeOfCodesInPlace) {
  editor.Main(Event::Menu(kMergeDuplicatesMenuId));
  const std::vector<PixelBuffer> pictures = Pictures();
  const Workspace merged = WorkspaceOf(editor.ed);
  // Refused answers and a cancelled question change nothing.
  for (const char* wrong : {"58..33", "0..10", "33..128", "letters", "33..58x"}) {
    // A queued answer serves one question. The wrong ones are a range turned round, a start at 0,
    // an end past 127, a word, and a good range with a letter after it.
    ui.textAnswers.push_back(wrong);
    editor.Main(Event::Menu(kCompactKeepingMenuId));
    EXPECT_NE(ui.messages.back().text.find("'" + std::string(wrong) + "' is not"), std::string::npos) << wrong;
  }
  // With no answer left in the queue the question counts as cancelled. The range it offered is
  // still recorded and is checked below.
  editor.Main(Event::Menu(kCompactKeepingMenuId));
  EXPECT_TRUE(WorkspaceOf(editor.ed).doc == merged.doc);
  EXPECT_EQ(ui.textsAsked.back(), "33..58");

  ui.textAnswers.push_back("33..58");
  editor.Main(Event::Menu(kCompactKeepingMenuId));
  EXPECT_NE(ui.messages.back().text.find("Codes 33..58 stayed where they were."), std::string::npos)
      << ui.messages.back().text;
  EXPECT_TRUE(SamePictures(Pictures(), pictures));
  // Both the place and the look of the kept codes are held to the merged state, while the pictures
  // above show that the maps still use them rightly.
  for (int c = 33; c <= 58; ++c) EXPECT_EQ(editor.doc.FontBank[1][c], merged.doc.FontBank[1][c]) << c;
  EXPECT_NE(WorkspaceOf(editor.ed).maps, merged.maps) << "the codes above 58 moved down";
}

TEST_F(BudgetCommandsTest, AFontWithNothingToGiveChangesNothing) {
  // Nothing uses font 3 (the view map and the sets, which count for the
  // current font, are empty), and its glyphs all differ.
  editor.session.CurrentFont = 3;
  for (auto& column : editor.doc.ViewMap) column.fill(-1);
  for (auto& set : editor.doc.SetTable) set.fill(-1);
  Font& font = editor.doc.FontBank[3];
  // The 1 in the second row keeps even character 0 from being blank, and the code in the first
  // keeps the glyphs apart.
  for (int c = 0; c < kCharCount; ++c) font[c].rows = {uint8_t(c), 1, 0, 0, 0, 0, 0, 0};
  // The document was changed directly above, so the history starts afresh here and CanUndo then
  // tells whether the commands added a step.
  StartHistory(editor.ed);
  const Workspace before = WorkspaceOf(editor.ed);
  editor.Main(Event::Menu(kMergeDuplicatesMenuId));
  editor.Main(Event::Menu(kCompactFontMenuId));
  EXPECT_TRUE(WorkspaceOf(editor.ed).doc == before.doc);
  EXPECT_TRUE(WorkspaceOf(editor.ed).maps == before.maps);
  EXPECT_FALSE(editor.ed.history.CanUndo());
  // Each command still answers with a message, though it changes nothing.
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_NE(ui.messages[0].text.find("No character of font 3"), std::string::npos);
}

TEST_F(BudgetCommandsTest, TheUsageWindowListsCountsTwinsAndWhere) {
  editor.Main(Event::Menu(kUsageMenuId));
  EXPECT_EQ(ui.usageWindowsOpened, 1);
  const UsageShown& shown = ui.usageShown;
  EXPECT_EQ(shown.font, 1);
  // The window's numbers are compared with the independent count for the whole font, inverse uses
  // included.
  for (int c = 0; c < kCharCount; ++c) EXPECT_EQ(shown.lines[c].count, LiteralCount(c)) << c;
  // The higher code points to the lowest one with the same glyph, and that one is marked with -1
  // as being nobody's copy.
  EXPECT_EQ(shown.lines[71].duplicateOf, 20);
  EXPECT_EQ(shown.lines[20].duplicateOf, -1);
  EXPECT_NE(shown.lines[71].where.find("view map"), std::string::npos) << shown.lines[71].where;
  EXPECT_NE(shown.lines[70].where.find("set 1"), std::string::npos) << shown.lines[70].where;
  EXPECT_EQ(shown.lines[100].where, "");
  EXPECT_EQ(shown.summary.rfind("Font 1: ", 0), 0u) << shown.summary;

  // A stamp on the map moves the counts at once.
  const int before = ui.usageShown.lines[100].count;
  MakeCharCurrent(editor.ed, 100);
  // The click lands in row 1, which uses font 1, so the stamp adds to the counts of the font
  // listed.
  editor.Map(Event::Mouse(Gadget::MapCanvas, CanvasEventType::Press, 16 + 8, 16 + 8, kLeftButton));
  editor.Map(Event::Mouse(Gadget::MapCanvas, CanvasEventType::Release, 16 + 8, 16 + 8, 0));
  EXPECT_EQ(ui.usageShown.lines[100].count, before + 1);
  EXPECT_NE(ui.usageShown.lines[100].where.find("Level 1: row 1"), std::string::npos) << ui.usageShown.lines[100].where;

  // Another font is listed on request; the window closes when asked.
  editor.Usage(Event::Value(Gadget::UsageFont, 2));
  EXPECT_EQ(ui.usageShown.font, 2);
  EXPECT_EQ(editor.Usage(Event::Close()), 0);
  EXPECT_FALSE(editor.ed.usage.open);
}

TEST_F(BudgetCommandsTest, EveryUseOfACharacterIsSteppedToWhereItIs) {
  editor.Main(Event::Menu(kUsageMenuId));
  // The planted uses of 70 are one cell in set 1 and whatever the random maps hold in rows of font
  // 1; row 3 has font 2 and does not count.
  const int total = LiteralCount(70);
  ASSERT_GT(total, 2);
  editor.Usage(Event::Value(Gadget::UsageList, 70));
  // Hexadecimal 46 is 4 x 16 + 6 = 70.
  EXPECT_EQ(ui.usageShown.step, "Character $46 (70): " + std::to_string(total) + " uses.");
  int inMaps = 0, inSets = 0;
  for (int k = 0; k < total; ++k) {
    editor.Usage(Event::Press(Gadget::UsageNext));
    EXPECT_EQ(ui.usageShown.step.rfind("Use " + std::to_string(k + 1) + " of " + std::to_string(total) + ": ", 0), 0u)
        << ui.usageShown.step;
    const MapEditorState& m = editor.ed.mapEditor;
    // A use in a set has no map cell to select. The step makes that set and the character current
    // instead, so the map checks below are skipped.
    if (ui.usageShown.step.find("set 1, cell 0") != std::string::npos) {
      ++inSets;
      EXPECT_EQ(editor.session.CurrentSet, 1);
      EXPECT_EQ(editor.session.CurrentChar, 70);
      continue;
    }
    ++inMaps;
    // The step selects the single cell it went to, and the selection is read here to find out
    // where that is.
    ASSERT_EQ(m.selection.columns, 1);
    const int column = m.selection.column, row = m.selection.row;
    // The cell may hold the inverse form, so bit 7 is dropped before comparing.
    EXPECT_EQ(m.map.At(column, row) & 0x7F, 70) << "step " << k;
    EXPECT_EQ(m.map.rows[row].font, 1);
    EXPECT_TRUE(column >= m.firstColumn && row >= m.firstRow) << "the cell is in view";
    EXPECT_NE(ui.usageShown.step.find(m.maps[m.current].name), std::string::npos);
  }
  EXPECT_EQ(inSets, 1);
  // The view map holds 71 and not 70, so apart from the one set cell the uses are in maps.
  EXPECT_EQ(inMaps, total - 1);
  editor.Usage(Event::Press(Gadget::UsageNext));
  EXPECT_EQ(ui.usageShown.step.rfind("Use 1 of ", 0), 0u) << "after the last comes the first";
  // Stepping back from the first use wraps round to the last, as going on from the last wrapped to
  // the first.
  editor.Usage(Event::Press(Gadget::UsagePrevious));
  EXPECT_EQ(ui.usageShown.step.rfind("Use " + std::to_string(total) + " of ", 0), 0u);
}

TEST_F(BudgetCommandsTest, AUseInTheViewMapIsFramedThere) {
  editor.Main(Event::Menu(kUsageMenuId));
  editor.Usage(Event::Value(Gadget::UsageList, 71));
  // The view map's use comes after every map's: the previous of the first.
  editor.Usage(Event::Press(Gadget::UsagePrevious));
  // The text sought is 25 characters long, so finding it that far from the end means the step's
  // text ends with it.
  EXPECT_EQ(ui.usageShown.step.find("view map, column 2, row 2"), ui.usageShown.step.size() - 25) << ui.usageShown.step;
  EXPECT_TRUE(editor.session.ViewEditorOpen);
  const PixelBuffer& view = editor.ed.CanvasBuffer(Canvas::ViewMap);
  // On the left edge of the cell and five pixels down, which is on the frame's side and away from
  // its corners.
  const Pixel frame = view.At(kViewMapGeometry.CellLeft(2), kViewMapGeometry.CellTop(2) + 5);
  EXPECT_EQ(frame, MakePixel(255, 200, 0));
  // Painted afresh into a second buffer, so the frame has to come from the whole painting too and
  // not just from the step that drew it.
  PixelBuffer whole(kViewMapWidth, kViewMapHeight);
  PaintWholeCanvas(editor.ed, Canvas::ViewMap, whole);
  EXPECT_TRUE(SamePixels(whole, view)) << "the frame is part of the canvas";
  // The next use is in a map: the frame goes.
  editor.Usage(Event::Press(Gadget::UsageNext));
  EXPECT_NE(view.At(kViewMapGeometry.CellLeft(2), kViewMapGeometry.CellTop(2) + 5), frame);
}

TEST_F(BudgetCommandsTest, TheStripShadesWhatNothingUsesAndTheStatusCounts) {
  // The strip as painted without any shading.
  const auto Plain = [&] {
    // A copy of the session with the shading taken out, so the editor's own strip is not touched.
    Session session = editor.session;
    session.StripShaded.reset();
    PixelBuffer plain(kStripWidth, kStripHeight);
    PaintFontStrip(editor.doc, session, plain);
    return plain;
  };
  editor.Main(Event::Menu(kShadeUnusedMenuId));
  EXPECT_TRUE(ui.menuChecks[kShadeUnusedMenuId]);
  // The choice is stored in the settings as well as ticked in the menu.
  EXPECT_EQ(editor.ed.settings->Get("editor/shadeUnused"), "true");
  const PixelBuffer& strip = editor.ed.CanvasBuffer(Canvas::FontStrip);
  // A pixel inside code c's cell, normal and inverse.
  const auto at = [](const PixelBuffer& b, int code, int half) {
    // The inverse half lies four rows of 17 pixels, 68 in all, below the normal one. Code 100 in
    // its inverse form is sampled at 77, 128.
    return b.At(17 * (code % 32) + 9, 68 * half + 17 * (code / 32) + 9);
  };
  PixelBuffer plain = Plain();
  // A cell must differ from the plain strip exactly when its code has no use, and the inverse half
  // must agree with the normal one.
  for (int code : {1, 20, 100, 127})
    for (int half : {0, 1})
      EXPECT_EQ(at(strip, code, half) != at(plain, code, half), LiteralCount(code) == 0) << code;

  MakeCharCurrent(editor.ed, 100);
  editor.Map(Event::Mouse(Gadget::MapCanvas, CanvasEventType::Press, 16 + 8, 16 + 8, kLeftButton));
  editor.Map(Event::Mouse(Gadget::MapCanvas, CanvasEventType::Release, 16 + 8, 16 + 8, 0));
  // Painted again because the current character has changed since, and the comparison should
  // differ in the shading alone.
  plain = Plain();
  EXPECT_EQ(at(strip, 100, 0), at(plain, 100, 0)) << "used now: no longer shaded";
  editor.Main(StripHover(100));
  // Hexadecimal 64 is 6 x 16 + 4 = 100. A single use is worded as 1 time.
  EXPECT_EQ(ui.status[1], "Font: 1, $64 (100) used 1 time");
  editor.Main(StripHover(120));
  EXPECT_EQ(ui.status[1], "Font: 1, $78 (120) not used");
  editor.Main(Event::Mouse(Gadget::FontStrip, CanvasEventType::Exit, 0, 0, 0));
  EXPECT_EQ(ui.status[1], "Font: ") << "the field's own text comes back";
  editor.Map(Event::Mouse(Gadget::MapCanvas, CanvasEventType::Move, 16 + 8, 16 + 8, 0));
  EXPECT_NE(ui.mapStatus.find("; used 1 time in font 1"), std::string::npos) << ui.mapStatus;

  editor.Main(Event::Menu(kShadeUnusedMenuId));
  EXPECT_FALSE(ui.menuChecks[kShadeUnusedMenuId]);
  for (int code : {1, 120}) EXPECT_EQ(at(strip, code, 0), at(plain, code, 0)) << code;
}

TEST_F(BudgetCommandsTest, ReduceShowsWhatItCostsAndIsOneStep) {
  const Workspace before = WorkspaceOf(editor.ed);
  // Counted before the dialog opens, as the handler compares its first proposal with this number.
  const int used = UsedCharacters();
  ui.onReduceDialog = [&](ReduceDialog& dialog) {
    // The dialog proposes one character fewer than are in use, the smallest reduction there is.
    EXPECT_EQ(dialog.Budget(), used - 1);
    EXPECT_EQ(dialog.PreviewName(), "Level 1, from column 0, row 0");
    // The preview shows the map's 30 columns at 8 pixels a character, 240 pixels wide.
    EXPECT_EQ(dialog.Before().Width(), 30 * 8);
    dialog.SetBudget(40);
    EXPECT_NE(dialog.Summary().find("; 40 after, "), std::string::npos) << dialog.Summary();
    EXPECT_FALSE(SamePixels(dialog.Before(), dialog.After()));
    EXPECT_TRUE(WorkspaceOf(editor.ed).doc == before.doc) << "nothing changes before OK";
    dialog.Accept();
  };
  editor.Main(Event::Menu(kReduceMenuId));
  EXPECT_EQ(UsedCharacters(), 40);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "Reduce to N characters");
  EXPECT_EQ(ui.messages[0].text.rfind("Font 1 now uses 40 characters: ", 0), 0u) << ui.messages[0].text;
  // Glyphs and maps were both changed by the reduction, and one undo has to bring back the two
  // together.
  editor.Main(Event::Menu(kUndoMenuId));
  EXPECT_TRUE(WorkspaceOf(editor.ed).doc == before.doc);
  EXPECT_TRUE(WorkspaceOf(editor.ed).maps == before.maps);

  ui.onReduceDialog = [](ReduceDialog& dialog) {
    dialog.SetBudget(10);
    dialog.Cancel();
  };
  editor.Main(Event::Menu(kReduceMenuId));
  EXPECT_TRUE(WorkspaceOf(editor.ed).doc == before.doc) << "Cancel changes nothing";
  // Still the one message from the accepted reduction, so cancelling says nothing.
  EXPECT_EQ(ui.messages.size(), 1u);
}

}  // namespace
