#include <gtest/gtest.h>

#include <algorithm>

#include "FileTestKit.h"
#include "color/Colors.h"
#include "files/ColorFile.h"
#include "render/Canvases.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

namespace {

const Bytes kDefaultColorFile =
    Text("QVXC") + Bytes{14, 0, 184, 184, 134, 68} +
    Bytes{255, 255, 255, 0, 0, 0, 0, 0, 194, 119, 31, 0, 71, 183, 27, 0, 44, 119, 207, 0, 149, 20, 123, 0};

class ColorFileTest : public ::testing::Test {
 protected:
  FreshEditor editor;
  ScriptedUi& ui = editor.ui;
  TempDir dir;

  void SetUp() override { ui.painted.clear(); }
  void Answer(const std::string& name) { ui.fileAnswers.push_back({name, 0}); }
  void LoadBytes(const Bytes& file) {
    WriteBytes(dir.File("in.col"), file);
    Answer(dir.File("in.col"));
    LoadColorFile();
  }
  bool Painted(Canvas c) const { return std::count(ui.painted.begin(), ui.painted.end(), c) > 0; }
};

TEST_F(ColorFileTest, TheDefaultColoursAre34Bytes) {
  Answer(dir.File("scheme"));
  SaveColorFile();
  EXPECT_EQ(ReadBytes(dir.File("scheme.col")), kDefaultColorFile);
  EXPECT_EQ(kDefaultColorFile.size(), 34u);
}

TEST_F(ColorFileTest, ColoursComeBackAsTheyWereAndShowEverywhere) {
  ColorRegisters[kPf0] = 184;
  ColorRegisters[kLum] = 255;
  DisplayColors[kBak] = ColorRef(1, 2, 3);
  DisplayColors[kLum] = ColorRef(200, 100, 50);
  Answer(dir.File("mine.col"));
  SaveColorFile();
  const ModelPicture saved;

  SetDefaultColorRegisters();
  SetDefaultDisplayColors();
  ui.painted.clear();
  Answer(dir.File("mine.col"));
  LoadColorFile();
  EXPECT_TRUE(ModelPicture() == saved);
  EXPECT_EQ(ColorRegisters[kPf0], 184);
  for (Canvas c : {Canvas::LumSwatch, Canvas::BakSwatch, Canvas::Pf3Swatch, Canvas::CharCanvas,
                   Canvas::FontStrip, Canvas::SetCanvas})
    EXPECT_TRUE(Painted(c)) << int(c);
  EXPECT_EQ(CanvasBuffer(Canvas::BakSwatch).At(0, 0), MakePixel(1, 2, 3));
  EXPECT_EQ(ui.backgrounds[Gadget::LeftIndicator], MakePixel(200, 100, 50));
  EXPECT_EQ(ui.backgrounds[Gadget::RightIndicator], MakePixel(1, 2, 3));
}

TEST_F(ColorFileTest, LoadingKeepsTheButtonsColourIndexes) {
  LeftColor = kBak;
  RightColor = kLum;
  LoadBytes(kDefaultColorFile);
  EXPECT_EQ(LeftColor, kBak);
  EXPECT_EQ(RightColor, kLum);
}

TEST_F(ColorFileTest, MissingBytesReadAsZero) {
  // Registers 14 and 0 present, then part of the first display colour.
  LoadBytes(Text("QVXC") + Bytes{14, 0, 184, 184, 134, 68, 10, 20});
  EXPECT_EQ(ColorRegisters[kLum], 14);
  EXPECT_EQ(ColorRegisters[kPf3], 68);
  EXPECT_EQ(DisplayColors[kLum], ColorRef(10, 20, 0));
  EXPECT_EQ(DisplayColors[kPf3], 0u);

  LoadBytes(Text("QVXC"));
  for (int k = kLum; k <= kPf3; ++k) {
    EXPECT_EQ(ColorRegisters[k], 0);
    EXPECT_EQ(DisplayColors[k], 0u);
  }
}

TEST_F(ColorFileTest, BytesAfterTheLayoutAreIgnored) {
  LoadBytes(kDefaultColorFile + Repeat(100, 0x77));
  Answer(dir.File("again.col"));
  SaveColorFile();
  EXPECT_EQ(ReadBytes(dir.File("again.col")), kDefaultColorFile);
}

class ForeignColorTest : public ColorFileTest, public ::testing::WithParamInterface<Bytes> {};

TEST_P(ForeignColorTest, IsRefusedAndChangesNothing) {
  const ModelPicture before;
  LoadBytes(GetParam());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "Error!");
  EXPECT_EQ(ui.messages[0].text, "This file is not QVX color data!");
  EXPECT_TRUE(ModelPicture() == before);
  EXPECT_TRUE(ui.painted.empty());
}

INSTANTIATE_TEST_SUITE_P(Files, ForeignColorTest,
                         ::testing::Values(Text("QVXS") + Repeat(25, 255), Text("FPRJ") + Repeat(30, 0),
                                           Bytes{}, Text("QVX"), Text("CXVQ") + Repeat(30, 0)));

TEST_F(ColorFileTest, ALoadThatCannotOpenItsFileIsSilent) {
  const ModelPicture before;
  Answer(dir.File("missing.col"));
  LoadColorFile();
  EXPECT_TRUE(ModelPicture() == before);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(ui.painted.empty());
}

struct NameCase {
  const char* entered;
  const char* written;
};

class ColorNameTest : public ColorFileTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ColorNameTest, ColIsAppendedUnlessTheNameEndsInIt) {
  Answer(dir.File(GetParam().entered));
  SaveColorFile();
  EXPECT_EQ(FolderListing(dir.Path().string()), std::vector<std::string>{GetParam().written});
}

INSTANTIATE_TEST_SUITE_P(Names, ColorNameTest,
                         ::testing::Values(NameCase{"scheme.COL", "scheme.COL"},
                                           NameCase{"scheme", "scheme.col"},
                                           NameCase{"scheme.col.old", "scheme.col.old.col"},
                                           NameCase{"col", "col.col"}));

}  // namespace
