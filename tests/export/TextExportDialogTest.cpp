/*
 * Runs the text export dialog against a scripted interface, which hands out queued file answers
 * and records the file dialogs and messages it is asked for. A test queues an answer, calls Save
 * and reads the file back from a temporary folder; a Save with nothing queued counts as cancelled.
 * Expected text comes from BuildExportText and EncodeTextLines, so these tests are about which
 * font, format, line end and file name the dialog uses, and about its staying open until it is
 * closed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/dialogs/TextExportDialog.h"
#include "export/TextExport.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

namespace {

class TextDialog : public ::testing::Test {
 protected:
  FreshEditor editor;
  TempDir dir;
  // Declared after editor because it is built from editor.ed, and members are initialised in the
  // order of their declaration.
  TextExportDialog dialog{editor.ed, 200, 10, 420, 580};

  // Built from the font that is current at the time of the call, not from what the dialog holds.
  std::vector<std::string> TextOf(int format) const {
    return BuildExportText(editor.doc.FontBank[editor.session.CurrentFont], format);
  }

  // Must come before the Save it is meant for; several answers may be queued ahead and are used in
  // order.
  void Answer(const std::string& name, int filterIndex = 0) {
    editor.ui.fileAnswers.push_back({name, filterIndex});
  }
};

TEST_F(TextDialog, OpensAtFormatZeroWithItsText) {
  EXPECT_EQ(dialog.Format(), 0);
  EXPECT_EQ(dialog.Lines(), TextOf(0));
  EXPECT_TRUE(dialog.IsOpen());
  EXPECT_EQ(std::string(TextExportDialog::kTitle), "Export font as...");
}

TEST_F(TextDialog, ChoosingAFormatReplacesTheText) {
  dialog.SelectFormat(4);
  EXPECT_EQ(dialog.Format(), 4);
  EXPECT_EQ(dialog.Lines(), TextOf(4));
  dialog.SelectFormat(0);
  EXPECT_EQ(dialog.Lines(), TextOf(0));
}

TEST_F(TextDialog, ShowsTheCurrentFontAsItIsWhenAFormatIsChosen) {
  EXPECT_EQ(dialog.Lines()[2], "    .BYTE 0,24,24,24,24,0,24,0");
  editor.session.CurrentFont = 2;  // still empty
  // Format 0 is already chosen, yet choosing it again rebuilds the text from the font that is now
  // current.
  dialog.SelectFormat(0);
  EXPECT_EQ(dialog.Lines()[2], "    .BYTE 0,0,0,0,0,0,0,0");
  // Column 0 is the highest bit and row 7 the last byte, hence 128 at the end of the line.
  editor.doc.FontBank[2][1].Set(0, 7, true);
  dialog.SelectFormat(4);
  EXPECT_EQ(dialog.Lines()[2], "10020 DATA 0,0,0,0,0,0,0,128");
}

TEST_F(TextDialog, SaveWritesThePreviewLinesAndStaysOpen) {
  // Lines that no format produces show that Save writes what it is given rather than building the
  // text again.
  const std::vector<std::string> edited = {"; mine", "    .BYTE 1"};
  Answer(dir.File("font"));
  EXPECT_TRUE(dialog.Save(edited));
  // The name was entered without an extension, and the file is found with .txt added.
  EXPECT_EQ(ReadBytes(dir.File("font.txt")), EncodeTextLines(edited));
  EXPECT_TRUE(dialog.IsOpen());
  ASSERT_EQ(editor.ui.fileDialogs.size(), 1u);
  EXPECT_TRUE(editor.ui.fileDialogs[0].save);
  EXPECT_EQ(editor.ui.fileDialogs[0].title, "Save export font (.txt)");
  EXPECT_EQ(editor.ui.fileDialogs[0].filters, "Text (*.txt)|*.txt|All files (*.*)|*");
}

TEST_F(TextDialog, ActionFileHas131CrLfLinesEndingInModule) {
  dialog.SelectFormat(2);
  Answer(dir.File("action.txt"));
  ASSERT_TRUE(dialog.Save(dialog.Lines()));
  const std::vector<uint8_t> bytes = ReadBytes(dir.File("action.txt"));
  ASSERT_GE(bytes.size(), 3u);
  EXPECT_NE(bytes[0], 0xEF) << "no byte-order mark";
  int crlf = 0, lf = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i)
    if (bytes[i] == '\n') {
      ++lf;
      // Counts only line feeds that follow a carriage return, so equal totals mean there is no
      // bare line feed. The 131 lines are the heading, 128 characters, the bracket and MODULE.
      crlf += i > 0 && bytes[i - 1] == '\r';
    }
  EXPECT_EQ(lf, 131);
  EXPECT_EQ(crlf, 131);
  const std::string tail(bytes.end() - 8, bytes.end());
  EXPECT_EQ(tail, "MODULE\r\n");
}

// Atari BASIC reads only ATASCII line ends; the choice is the BASIC format's
// alone, CR LF until the user picks another.
TEST_F(TextDialog, BasicOffersTheLineEndsTheOthersEndInCrLf) {
  const int atascii = LineEndIndexOf(LineEnd::Atascii);
  EXPECT_EQ(LineEndChoices()[std::size_t(dialog.LineEndIndex())].caption, std::string("CR LF"));
  EXPECT_EQ(LineEndChoices()[std::size_t(atascii)].caption, std::string("ATASCII ($9B)"));
  struct Case {
    int format;
    bool offered;
    LineEnd written;
  };
  for (const Case& c : {Case{0, false, LineEnd::CrLf}, Case{1, false, LineEnd::CrLf},
                        Case{2, false, LineEnd::CrLf}, Case{3, false, LineEnd::CrLf},
                        Case{4, true, LineEnd::Atascii}, Case{5, false, LineEnd::CrLf}}) {
    SCOPED_TRACE(c.format);
    dialog.SelectFormat(c.format);
    // Asked for in every format, but only format 4 offers the choice and writes it; the others
    // must still end in CR LF.
    dialog.SelectLineEnd(atascii);
    EXPECT_EQ(dialog.OffersLineEnds(), c.offered);
    // A name of its own for each format keeps one case from passing on the file of another.
    const std::string name = dir.File("format" + std::to_string(c.format));
    Answer(name);
    ASSERT_TRUE(dialog.Save(dialog.Lines()));
    EXPECT_EQ(ReadBytes(name + ".txt"), EncodeTextLines(dialog.Lines(), c.written));
  }
  dialog.SelectLineEnd(LineEndIndexOf(LineEnd::CrLf));
  Answer(dir.File("crlf"));
  ASSERT_TRUE(dialog.Save(dialog.Lines()));
  EXPECT_EQ(ReadBytes(dir.File("crlf.txt")), EncodeTextLines(dialog.Lines(), LineEnd::CrLf));
  // An index outside the list is ignored and the earlier choice stands.
  dialog.SelectLineEnd(99);
  EXPECT_EQ(dialog.LineEndIndex(), LineEndIndexOf(LineEnd::CrLf));
}

TEST_F(TextDialog, SavingTwiceWritesTwoIdenticalFiles) {
  Answer(dir.File("one"));
  Answer(dir.File("two"));
  ASSERT_TRUE(dialog.Save(dialog.Lines()));
  ASSERT_TRUE(dialog.Save(dialog.Lines()));
  EXPECT_EQ(ReadBytes(dir.File("one.txt")), ReadBytes(dir.File("two.txt")));
  EXPECT_TRUE(dialog.IsOpen());
}

// The text export appends its extension whichever filter was selected.
struct NameCase {
  const char* entered;
  int filterIndex;
  const char* written;
};

class TextSaveName : public TextDialog, public ::testing::WithParamInterface<NameCase> {};

TEST_P(TextSaveName, TxtRule) {
  Answer(dir.File(GetParam().entered), GetParam().filterIndex);
  ASSERT_TRUE(dialog.Save(dialog.Lines()));
  EXPECT_TRUE(std::filesystem::exists(dir.File(GetParam().written)));
  // Exactly one entry in the folder means that no second file was left under the name as entered.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                          std::filesystem::directory_iterator()),
            1);
}

// An existing .txt counts in any mixture of case and is kept as typed; another extension such as
// .asm stays and gets .txt after it.
INSTANTIATE_TEST_SUITE_P(Names, TextSaveName,
                         ::testing::Values(NameCase{"font", 0, "font.txt"},
                                           NameCase{"font", 1, "font.txt"},
                                           NameCase{"FONT.TXT", 0, "FONT.TXT"},
                                           NameCase{"font.Txt", 1, "font.Txt"},
                                           NameCase{"font.asm", 0, "font.asm.txt"}));

TEST_F(TextDialog, ReplacesAnExistingFile) {
  // The old file is far longer than the new text, so leftover bytes would show if it were
  // overwritten without being cut short.
  WriteBytes(dir.File("old.txt"), std::vector<unsigned char>(5000, 'x'));
  Answer(dir.File("old.txt"));
  ASSERT_TRUE(dialog.Save({"FONT"}));
  EXPECT_EQ(ReadBytes(dir.File("old.txt")), EncodeTextLines({"FONT"}));
}

TEST_F(TextDialog, CancelledSaveWritesNothingAndSaysNothing) {
  // No answer is queued, which the dialog sees as a cancelled file choice.
  EXPECT_FALSE(dialog.Save(dialog.Lines()));
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
  EXPECT_TRUE(editor.ui.messages.empty());
  EXPECT_TRUE(dialog.IsOpen());
}

TEST_F(TextDialog, FailedWriteIsReportedAndTheDialogStaysOpen) {
  // The folders do not exist, so the file cannot be created.
  Answer(dir.File("missing/folder/font"));
  EXPECT_FALSE(dialog.Save(dialog.Lines()));
  ASSERT_EQ(editor.ui.messages.size(), 1u);
  EXPECT_EQ(editor.ui.messages[0].title, "Error!");
  EXPECT_NE(editor.ui.messages[0].text.find("font.txt"), std::string::npos);
  EXPECT_TRUE(dialog.IsOpen());
}

TEST_F(TextDialog, CloseEndsTheDialog) {
  dialog.Close();
  EXPECT_FALSE(dialog.IsOpen());
}

TEST(TextExportDialogEntry, RunsAFreshDialogAtTheGivenPlace) {
  FreshEditor editor;
  int runs = 0;
  editor.ui.onTextExportDialog = [&](TextExportDialog& d) {
    ++runs;
    EXPECT_EQ(d.OffsetX(), 200);
    EXPECT_EQ(d.OffsetY(), 10);
    EXPECT_EQ(d.Width(), 420);
    EXPECT_EQ(d.Height(), 580);
    EXPECT_EQ(d.Format(), 0);
    // The heading and one line for each of the 128 characters.
    EXPECT_EQ(d.Lines().size(), 129u);
    // Changes the first dialog on purpose: the second run still has to find format 0, which it
    // would not if the dialog were kept between calls.
    d.SelectFormat(5);
  };
  ExportTextDialog(editor.ed, 200, 10, 420, 580);
  ExportTextDialog(editor.ed, 200, 10, 420, 580);
  EXPECT_EQ(runs, 2);
}

}  // namespace
