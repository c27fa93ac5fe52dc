// Characters > Merge duplicates and Compact font in the editor: every map of the
// workspace, the view map and the sets keep showing what they showed, the
// message says how many characters, and one undo takes it all back.
#include <gtest/gtest.h>

#include <random>

#include "app/history/Undo.h"
#include "app/main/BudgetCommands.h"
#include "app/map/MapEditor.h"
#include "app/map/MapList.h"
#include "map/CharUsage.h"
#include "map/MapTestKit.h"
#include "support/ScriptedUi.h"

namespace {

class BudgetCommandsTest : public ::testing::Test {
 protected:
  BudgetCommandsTest() {
    std::mt19937 random(34);
    Font& font = editor.doc.FontBank[1];
    for (int c = 0; c < kCharCount; ++c) font[c].rows = {uint8_t(c), uint8_t(random()), 0, 0, 0, 0, 0, 0};
    font[0] = Glyph{};
    font[70] = font[20];
    font[71] = font[20];
    std::vector<NamedMap> maps;
    for (int k = 0; k < 2; ++k) {
      AtariMap map = AtariMap::Blank(30, 10);
      for (uint8_t& cell : map.cells) cell = uint8_t((random() % 2 ? 0x80 : 0) | (random() % 80));
      map.rows[3].font = 2;  // another font's row: left alone
      maps.push_back({"Level " + std::to_string(k + 1), std::move(map)});
    }
    AdoptMaps(editor.ed, std::move(maps));
    editor.Main(Event::Press(Gadget::MapEditorButton));
    editor.doc.ViewMap[2][2] = 71;
    editor.doc.SetTable[1][0] = 70;
    editor.session.CurrentFont = 1;
    StartHistory(editor.ed);
  }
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
  FreshEditor editor;
  ScriptedUi& ui = editor.ui;
};

TEST_F(BudgetCommandsTest, MergeFreesTheTwinsAndOneUndoTakesItBack) {
  const Workspace before = WorkspaceOf(editor.ed);
  const std::vector<PixelBuffer> pictures = Pictures();
  editor.Main(Event::Menu(kMergeDuplicatesMenuId));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "Merge duplicates");
  EXPECT_EQ(ui.messages[0].text.rfind("2 characters of font 1 freed", 0), 0u) << ui.messages[0].text;
  EXPECT_TRUE(SamePictures(Pictures(), pictures));
  EXPECT_EQ(editor.doc.ViewMap[2][2], 20);
  EXPECT_EQ(editor.doc.SetTable[1][0], 20);
  EXPECT_EQ(editor.doc.FontBank[1][70], Glyph{});
  const UsageTable usage = CountUsage(editor.doc, {}, 1);
  EXPECT_EQ(usage[1].chars[71].count, 0);

  editor.Map(Event::Menu(kUndoMenuId));
  EXPECT_TRUE(WorkspaceOf(editor.ed).doc == before.doc);
  EXPECT_TRUE(WorkspaceOf(editor.ed).maps == before.maps) << "every map, the closed one too";
  editor.Main(Event::Menu(kRedoMenuId));
  EXPECT_EQ(editor.doc.ViewMap[2][2], 20);
  EXPECT_TRUE(SamePictures(Pictures(), pictures));
}

TEST_F(BudgetCommandsTest, CompactPutsTheUsedCharactersFirst) {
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
  for (int c = 1; c < kCharCount; ++c) {
    EXPECT_FALSE(usage[1].chars[c].count > 0 && unusedSeen) << c;
    unusedSeen = unusedSeen || usage[1].chars[c].count == 0;
  }
  editor.Main(Event::Menu(kUndoMenuId));
  EXPECT_TRUE(WorkspaceOf(editor.ed).doc == merged.doc);
  EXPECT_TRUE(WorkspaceOf(editor.ed).maps == merged.maps);
}

TEST_F(BudgetCommandsTest, AFontWithNothingToGiveChangesNothing) {
  // Nothing uses font 3 (the view map and the sets, which count for the
  // current font, are empty), and its glyphs all differ.
  editor.session.CurrentFont = 3;
  for (auto& column : editor.doc.ViewMap) column.fill(-1);
  for (auto& set : editor.doc.SetTable) set.fill(-1);
  Font& font = editor.doc.FontBank[3];
  for (int c = 0; c < kCharCount; ++c) font[c].rows = {uint8_t(c), 1, 0, 0, 0, 0, 0, 0};
  StartHistory(editor.ed);
  const Workspace before = WorkspaceOf(editor.ed);
  editor.Main(Event::Menu(kMergeDuplicatesMenuId));
  editor.Main(Event::Menu(kCompactFontMenuId));
  EXPECT_TRUE(WorkspaceOf(editor.ed).doc == before.doc);
  EXPECT_TRUE(WorkspaceOf(editor.ed).maps == before.maps);
  EXPECT_FALSE(editor.ed.history.CanUndo());
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_NE(ui.messages[0].text.find("No character of font 3"), std::string::npos);
}

}  // namespace
