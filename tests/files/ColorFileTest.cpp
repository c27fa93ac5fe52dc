/*
 * Saves and loads colour files through the editor's file commands, with real files in a test
 * folder and a recorded user interface. A test changes the document or builds raw bytes, runs
 * Save, Load or LoadBytes, and then looks at the document, the bytes on disk, the painted canvases
 * and the messages shown. Snapshots taken with Now() before and after a command show whether it
 * changed the state. The fixture's document, session and interface records are shared by all steps
 * of a test, so what an earlier step left behind counts in later checks.
 */
#include <gtest/gtest.h>

#include "FileTestKit.h"

namespace {

const Bytes kDefaultColorFile =
    Text("QVXC") + Bytes{14, 0, 24, 184, 134, 68} +
    Bytes{255, 255, 255, 0, 0, 0, 0, 0, 194, 119, 31, 0, 71, 183, 27, 0, 44, 119, 207, 0, 149, 20, 123, 0};

class ColorFileTest : public FileCommandTest {};

TEST_F(ColorFileTest, TheDefaultColoursAre34Bytes) {
  Save(FileKind::Colors, "scheme");
  EXPECT_EQ(ReadBytes(dir.File("scheme.col")), kDefaultColorFile);
  EXPECT_EQ(kDefaultColorFile.size(), 34u);
}

TEST_F(ColorFileTest, ColoursComeBackAsTheyWereAndShowEverywhere) {
  doc.colors.ColorRegisters[kPf0] = 184;
  doc.colors.ColorRegisters[kLum] = 255;
  doc.colors.DisplayColors[kBak] = ColorRef(1, 2, 3);
  doc.colors.DisplayColors[kLum] = ColorRef(200, 100, 50);
  Save(FileKind::Colors, "mine.col");
  const Snapshot saved = Now();

  // Back to the defaults, so that the saved values can only return from the file, and with the
  // paint record emptied so that only the load's painting counts.
  doc.colors = Colors();
  ui.painted.clear();
  Load(FileKind::Colors, dir.File("mine.col"));
  EXPECT_TRUE(Now() == saved);
  EXPECT_EQ(doc.colors.ColorRegisters[kPf0], 184);
  for (Canvas c : {Canvas::LumSwatch, Canvas::BakSwatch, Canvas::Pf3Swatch, Canvas::CharCanvas,
                   Canvas::FontStrip, Canvas::SetCanvas})
    EXPECT_TRUE(Painted(c)) << int(c);
  EXPECT_EQ(editor.ed.CanvasBuffer(Canvas::BakSwatch).At(0, 0), MakePixel(1, 2, 3));
  EXPECT_EQ(ui.backgrounds[Gadget::LeftIndicator], MakePixel(200, 100, 50));
  EXPECT_EQ(ui.backgrounds[Gadget::RightIndicator], MakePixel(1, 2, 3));
}

TEST_F(ColorFileTest, LoadingKeepsTheButtonsColourIndexes) {
  // The file holds registers and display colours but no choice of button colours, so a load has to
  // leave these two alone.
  session.LeftColor = kBak;
  session.RightColor = kLum;
  LoadBytes(FileKind::Colors, kDefaultColorFile);
  EXPECT_EQ(session.LeftColor, kBak);
  EXPECT_EQ(session.RightColor, kLum);
}

TEST_F(ColorFileTest, MissingBytesReadAsZero) {
  // Registers 14 and 0 present, then part of the first display colour.
  LoadBytes(FileKind::Colors, Text("QVXC") + Bytes{14, 0, 184, 184, 134, 68, 10, 20});
  EXPECT_EQ(doc.colors.ColorRegisters[kLum], 14);
  EXPECT_EQ(doc.colors.ColorRegisters[kPf3], 68);
  EXPECT_EQ(doc.colors.DisplayColors[kLum], ColorRef(10, 20, 0));
  EXPECT_EQ(doc.colors.DisplayColors[kPf3], 0u);

  // Loads over the result of the first file, so registers such as 14 and 68 must be overwritten
  // with zero and not kept.
  LoadBytes(FileKind::Colors, Text("QVXC"));
  for (int k = kLum; k <= kPf3; ++k) {
    EXPECT_EQ(doc.colors.ColorRegisters[k], 0);
    EXPECT_EQ(doc.colors.DisplayColors[k], 0u);
  }
}

TEST_F(ColorFileTest, BytesAfterTheLayoutAreIgnored) {
  LoadBytes(FileKind::Colors, kDefaultColorFile + Repeat(100, 0x77));
  // Saving again gives just the 34 bytes of the layout, so the extra ones are not carried along.
  Save(FileKind::Colors, "again.col");
  EXPECT_EQ(ReadBytes(dir.File("again.col")), kDefaultColorFile);
}

class ForeignColorTest : public ColorFileTest, public ::testing::WithParamInterface<Bytes> {};

TEST_P(ForeignColorTest, IsRefusedAndChangesNothing) {
  const Snapshot before = Now();
  LoadBytes(FileKind::Colors, GetParam());
  // Exactly one message, and nothing repainted, since a refused file leaves nothing new to show.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "Error!");
  EXPECT_EQ(ui.messages[0].text, "This file is not QVX color data!");
  EXPECT_TRUE(Now() == before);
  EXPECT_TRUE(ui.painted.empty());
}

INSTANTIATE_TEST_SUITE_P(Files, ForeignColorTest,
                         ::testing::Values(Text("QVXS") + Repeat(25, 255), Text("FPRJ") + Repeat(30, 0),
                                           Bytes{}, Text("QVX"), Text("CXVQ") + Repeat(30, 0)));

TEST_F(ColorFileTest, ALoadThatCannotOpenItsFileSaysSoAndChangesNothing) {
  const Snapshot before = Now();
  Load(FileKind::Colors, dir.File("missing.col"));
  EXPECT_TRUE(Now() == before);
  ASSERT_EQ(ui.messages.size(), 1u);
  // rfind with position 0 matches only at the start, so this tests the prefix and leaves the rest
  // of the text open.
  for (const auto& m : ui.messages) EXPECT_EQ(m.text.rfind("Cannot open ", 0), 0u) << m.text;
  EXPECT_TRUE(ui.painted.empty());
}

struct NameCase {
  const char* entered;
  const char* written;
};

class ColorNameTest : public ColorFileTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ColorNameTest, ColIsAppendedUnlessTheNameEndsInIt) {
  Save(FileKind::Colors, GetParam().entered);
  // The listing must hold this one name, so a second file under the name as entered would fail
  // too. A .col in the middle, or "col" without its dot, does not count as the extension.
  EXPECT_EQ(FolderListing(dir.Path().string()), std::vector<std::string>{GetParam().written});
}

INSTANTIATE_TEST_SUITE_P(Names, ColorNameTest,
                         ::testing::Values(NameCase{"scheme.COL", "scheme.COL"},
                                           NameCase{"scheme", "scheme.col"},
                                           NameCase{"scheme.col.old", "scheme.col.old.col"},
                                           NameCase{"col", "col.col"}));

}  // namespace
