/*
 * Drives the range dialog through its selection and click methods, with file names queued in the
 * scripted user interface, and checks the bytes written, the messages and whether the dialog
 * closed. Most tests use the dialog held by the fixture. One goes through SaveFontRange instead
 * and inspects the dialog from a callback while it is shown.
 */
#include <gtest/gtest.h>

#include "FileTestKit.h"
#include "app/core/FileCommands.h"
#include "app/dialogs/FontRangeDialog.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

namespace {

// Both ends are included, hence the extra 8: from 65 to 65 gives bytes 520 to 527.
Bytes BuiltInRows(int from, int to) { return Bytes(DefaultFont + 8 * from, DefaultFont + 8 * to + 8); }

class FontRangeTest : public ::testing::Test {
 protected:
  FreshEditor editor;
  ScriptedUi& ui = editor.ui;
  TempDir dir;
  // Takes editor.ed, so it must be declared after editor. The numbers are the x and y offsets, the
  // width and the height.
  FontRangeDialog dialog{editor.ed, 300, 200, 300, 50};

  void Answer(const std::string& name) { ui.fileAnswers.push_back({name, 0}); }
  // The answer has to be queued before the click, which asks for the file name at once. If the
  // range is refused, the answer stays unused.
  void SaveRange(int from, int to, const std::string& name) {
    dialog.SelectFrom(from);
    dialog.SelectTo(to);
    Answer(dir.File(name));
    dialog.SaveClicked();
  }
};

TEST_F(FontRangeTest, ItemsShowHexAndDecimal) {
  const std::pair<int, const char*> items[] = {
      {0, "$0 (0)"}, {10, "$A (10)"}, {31, "$1F (31)"}, {127, "$7F (127)"}};
  for (const auto& [n, text] : items) EXPECT_EQ(FontRangeDialog::ItemText(n), text);
}

TEST_F(FontRangeTest, OpensOverTheWholeFontAtItsOffset) {
  // The values are copied inside the callback and the pointer is afterwards only compared with
  // null, so nothing depends on the dialog outliving the call.
  FontRangeDialog* shown = nullptr;
  int from = -1, to = -1;
  ui.onFontRangeDialog = [&](FontRangeDialog& d) {
    shown = &d;
    from = d.From();
    to = d.To();
    EXPECT_EQ(d.OffsetX(), 300);
    EXPECT_EQ(d.OffsetY(), 200);
    EXPECT_EQ(d.Width(), 300);
    EXPECT_EQ(d.Height(), 50);
    EXPECT_FALSE(d.Closed());
  };
  SaveFontRange(editor.ed, 300, 200, 300, 50);
  EXPECT_NE(shown, nullptr);
  EXPECT_EQ(from, 0);
  EXPECT_EQ(to, 127);
}

TEST_F(FontRangeTest, OneCharacterIsEightBytesUnderTheNameAsEntered) {
  // Saving a whole font under this name would write part.fnt; a range keeps the name without an
  // extension.
  SaveRange(65, 65, "part");
  EXPECT_EQ(ui.fileDialogs.size(), 1u);
  EXPECT_TRUE(ui.fileDialogs[0].save);
  EXPECT_EQ(ui.fileDialogs[0].title, "Save font (.fnt)");
  EXPECT_EQ(ui.fileDialogs[0].filters, "Font (*.fnt)|*.fnt|All files (*.*)|*");
  EXPECT_EQ(FolderListing(dir.Path().string()), std::vector<std::string>{"part"});
  EXPECT_EQ(ReadBytes(dir.File("part")), BuiltInRows(65, 65));
  EXPECT_TRUE(dialog.Closed());
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FontRangeTest, TheWholeRangeEqualsAFullSave) {
  SaveRange(0, 127, "all.fnt");
  Answer(dir.File("full.fnt"));
  SaveFile(editor.ed, FileKind::Font);
  EXPECT_EQ(ReadBytes(dir.File("all.fnt")), ReadBytes(dir.File("full.fnt")));
}

TEST_F(FontRangeTest, SavesTheCurrentFontAsItIsNow) {
  editor.session.CurrentFont = 2;
  editor.doc.FontBank[2][3].Set(0, 0, true);
  // Three characters make 24 bytes: 8 zeros for character 2, 0x80 for the top row of character 3,
  // then its 7 other rows and the 8 of character 4.
  SaveRange(2, 4, "mid");
  EXPECT_EQ(ReadBytes(dir.File("mid")), Repeat(8, 0) + Bytes{0x80} + Repeat(15, 0));
}

TEST_F(FontRangeTest, FromAfterToIsRefusedAndTheDialogStays) {
  // Only a start beyond the end is refused; equal ends pass, as with 65 to 65 above.
  SaveRange(10, 5, "never");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "Error...");
  EXPECT_EQ(ui.messages[0].text, "The range FROM must be less than the range TO !");
  EXPECT_TRUE(ui.fileDialogs.empty());
  EXPECT_TRUE(FolderListing(dir.Path().string()).empty());
  EXPECT_FALSE(dialog.Closed());
  EXPECT_EQ(dialog.From(), 10);
  EXPECT_EQ(dialog.To(), 5);
}

TEST_F(FontRangeTest, ACancelledOrFailedSaveKeepsTheDialogOpen) {
  dialog.SaveClicked();  // no answer: cancelled
  EXPECT_FALSE(dialog.Closed());
  EXPECT_TRUE(ui.messages.empty());

  // The folder "missing" does not exist, so this save fails after its dialog was answered, unlike
  // the cancelled one.
  SaveRange(0, 1, "missing/part");
  EXPECT_FALSE(dialog.Closed());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "Error!");

  // The same dialog object then saves normally, so neither the cancel nor the failure left it
  // stuck.
  SaveRange(0, 1, "part");
  EXPECT_TRUE(dialog.Closed());
}

TEST_F(FontRangeTest, SelectionsStayWithinTheLists) {
  // Each index is one step outside the 128 entries, which run from 0 to 127.
  dialog.SelectFrom(-1);
  dialog.SelectTo(128);
  EXPECT_EQ(dialog.From(), 0);
  EXPECT_EQ(dialog.To(), 127);
}

TEST_F(FontRangeTest, TheCloseBoxClosesWithoutSaving) {
  dialog.CloseClicked();
  EXPECT_TRUE(dialog.Closed());
  EXPECT_TRUE(ui.fileDialogs.empty());
}

}  // namespace
