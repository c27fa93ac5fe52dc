#include <gtest/gtest.h>

#include <cstring>

#include "FileTestKit.h"
#include "files/FontFile.h"
#include "font/FontBank.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

namespace {

Bytes BuiltInFont() { return Bytes(DefaultFont, DefaultFont + 1024); }

// The current font as the bytes of a font file.
Bytes PackedCurrentFont() {
  PackFont(-1);
  return Bytes(ExportBuffer, ExportBuffer + 1024);
}

class FontFileTest : public ::testing::Test {
 protected:
  FreshEditor editor;
  ScriptedUi& ui = editor.ui;
  TempDir dir;

  void Answer(const std::string& name) { ui.fileAnswers.push_back({name, 0}); }
  void LoadIntoFont(int font, const Bytes& file) {
    WriteBytes(dir.File("in.fnt"), file);
    CurrentFont = font;
    Answer(dir.File("in.fnt"));
    LoadFontFile();
  }
};

TEST_F(FontFileTest, SavingAfterPackingWritesTheCurrentFontInAtariLayout) {
  Answer(dir.File("std.fnt"));
  PackFont(-1);
  SaveFontFile();
  EXPECT_EQ(ReadBytes(dir.File("std.fnt")), BuiltInFont());

  // Bit 7 is the leftmost pixel, byte 8c + y row y of character c.
  CurrentFont = 2;
  FontBank[2][0][0][0] = 1;
  FontBank[2][127][7][7] = 1;
  Answer(dir.File("two.fnt"));
  PackFont(-1);
  SaveFontFile();
  const Bytes expected = Bytes{0x80} + Repeat(1022, 0) + Bytes{0x01};
  EXPECT_EQ(ReadBytes(dir.File("two.fnt")), expected);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FontFileTest, AFontSavedAndLoadedIntoAnotherSlotIsTheSame) {
  FontBank[1][65][3][4] ^= 1;
  Answer(dir.File("mine.fnt"));
  PackFont(-1);
  SaveFontFile();

  CurrentFont = 7;
  Answer(dir.File("mine.fnt"));
  LoadFontFile();
  EXPECT_EQ(std::memcmp(FontBank[7], FontBank[1], sizeof FontBank[1]), 0);
  EXPECT_EQ(CurrentFont, 7);
}

TEST_F(FontFileTest, LoadingChangesOnlyTheCurrentFont) {
  const ModelPicture before;
  LoadIntoFont(4, Repeat(1024, 0xFF));
  for (int c = 0; c < kCharCount; ++c)
    for (int x = 0; x < 8; ++x)
      for (int y = 0; y < 8; ++y) ASSERT_EQ(FontBank[4][c][x][y], 1);
  std::memcpy(FontBank[4], before.fonts[4], sizeof FontBank[4]);
  CurrentFont = 1;
  EXPECT_TRUE(ModelPicture() == before);
}

struct ShortFontCase {
  std::size_t size;
  int firstBlankChar;
};

class ShortFontTest : public FontFileTest, public ::testing::WithParamInterface<ShortFontCase> {};

TEST_P(ShortFontTest, CharactersPastTheEndBecomeBlank) {
  const Bytes whole = BuiltInFont();
  LoadIntoFont(1, Bytes(whole.begin(), whole.begin() + GetParam().size));
  const Bytes expected =
      Bytes(whole.begin(), whole.begin() + 8 * GetParam().firstBlankChar) +
      Repeat(1024 - 8 * GetParam().firstBlankChar, 0);
  EXPECT_EQ(PackedCurrentFont(), expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShortFontTest,
                         ::testing::Values(ShortFontCase{0, 0}, ShortFontCase{512, 64},
                                           ShortFontCase{8, 1}, ShortFontCase{1016, 127}));

TEST_F(FontFileTest, BytesAfterTheFontAreIgnored) {
  LoadIntoFont(3, BuiltInFont() + Repeat(5000, 0xAA));
  EXPECT_EQ(ExportBuffer[1024], 0);
  EXPECT_EQ(PackedCurrentFont(), BuiltInFont());
}

TEST_F(FontFileTest, ALoadThatCannotOpenItsFileIsSilent) {
  const ModelPicture before;
  Answer(dir.File("missing.fnt"));
  LoadFontFile();
  Answer(dir.Path().string());
  LoadFontFile();
  EXPECT_TRUE(ModelPicture() == before);
  EXPECT_TRUE(ui.messages.empty());
}

struct NameCase {
  const char* entered;
  const char* written;
};

class FontNameTest : public FontFileTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(FontNameTest, FntIsAppendedUnlessTheNameEndsInIt) {
  Answer(dir.File(GetParam().entered));
  PackFont(-1);
  SaveFontFile();
  EXPECT_EQ(FolderListing(dir.Path().string()), std::vector<std::string>{GetParam().written});
}

INSTANTIATE_TEST_SUITE_P(Names, FontNameTest,
                         ::testing::Values(NameCase{"demo.Fnt", "demo.Fnt"},
                                           NameCase{"demo", "demo.fnt"},
                                           NameCase{"demo.fnt.bak", "demo.fnt.bak.fnt"},
                                           NameCase{"DEMO.FNT", "DEMO.FNT"},
                                           NameCase{"fnt", "fnt.fnt"}));

}  // namespace
