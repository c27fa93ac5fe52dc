/*
 * Saves and loads fonts through the file commands with scripted dialog answers, then compares the
 * written bytes, the font bank or a snapshot of the whole editor. Both commands act on the font
 * that session.CurrentFont selects, so the tests set it before they save or load. Parameterised
 * cases cover files shorter than a font and the extension given to entered names.
 */
#include <gtest/gtest.h>

#include "FileTestKit.h"
#include "files/Codecs.h"

namespace {

// 128 characters of 8 rows, one byte a row, make 1024 bytes.
Bytes BuiltInFont() { return Bytes(DefaultFont, DefaultFont + 1024); }

class FontFileTest : public FileCommandTest {
 protected:
  // The current font as the bytes of a font file.
  Bytes CurrentFontBytes() const { return EncodeFont(doc.FontBank[session.CurrentFont]); }
  void LoadIntoFont(int font, const Bytes& file) {
    WriteBytes(dir.File("in.fnt"), file);
    session.CurrentFont = font;
    Load(FileKind::Font, dir.File("in.fnt"));
  }
};

TEST_F(FontFileTest, SavingWritesTheCurrentFontInAtariLayout) {
  Save(FileKind::Font, "std.fnt");
  EXPECT_EQ(ReadBytes(dir.File("std.fnt")), BuiltInFont());

  // Bit 7 is the leftmost pixel, byte 8c + y row y of character c.
  session.CurrentFont = 2;
  // Pixel 0 of row 0 in character 0 is bit 7 of byte 0, giving 0x80. Pixel 7 of row 7 in character
  // 127 is bit 0 of byte 8 * 127 + 7 = 1023, giving 0x01. The 1022 bytes between them are expected
  // to be zero.
  doc.FontBank[2][0].Set(0, 0, true);
  doc.FontBank[2][127].Set(7, 7, true);
  Save(FileKind::Font, "two.fnt");
  const Bytes expected = Bytes{0x80} + Repeat(1022, 0) + Bytes{0x01};
  EXPECT_EQ(ReadBytes(dir.File("two.fnt")), expected);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FontFileTest, AFontSavedAndLoadedIntoAnotherSlotIsTheSame) {
  // One flipped pixel makes font 1 differ from the built-in font, so the match in slot 7 shows
  // that the edit travelled through the file.
  doc.FontBank[1][65].Set(3, 4, !doc.FontBank[1][65].At(3, 4));
  Save(FileKind::Font, "mine.fnt");

  session.CurrentFont = 7;
  Load(FileKind::Font, dir.File("mine.fnt"));
  EXPECT_TRUE(doc.FontBank[7] == doc.FontBank[1]);
  EXPECT_EQ(session.CurrentFont, 7);
}

TEST_F(FontFileTest, LoadingChangesOnlyTheCurrentFont) {
  const Snapshot before = Now();
  LoadIntoFont(4, Repeat(1024, 0xFF));
  for (int c = 0; c < kCharCount; ++c)
    for (int x = 0; x < 8; ++x)
      for (int y = 0; y < 8; ++y) ASSERT_TRUE(doc.FontBank[4][c].At(x, y));
  // Puts back the two expected differences, the contents of font 4 and the selected font. Any
  // other change would still break the comparison.
  doc.FontBank[4] = before.doc.FontBank[4];
  session.CurrentFont = 1;
  EXPECT_TRUE(Now() == before);
}

struct ShortFontCase {
  std::size_t size;
  int firstBlankChar;
};

// The interface class adds only the parameter, because the fixture already derives from the test
// base class.
class ShortFontTest : public FontFileTest, public ::testing::WithParamInterface<ShortFontCase> {};

TEST_P(ShortFontTest, CharactersPastTheEndBecomeBlank) {
  const Bytes whole = BuiltInFont();
  LoadIntoFont(1, Bytes(whole.begin(), whole.begin() + GetParam().size));
  // A size of 1016 keeps 8 * 127 bytes and leaves the last 8 zero; a size of 0 leaves all 1024
  // zero.
  const Bytes expected =
      Bytes(whole.begin(), whole.begin() + 8 * GetParam().firstBlankChar) +
      Repeat(1024 - 8 * GetParam().firstBlankChar, 0);
  EXPECT_EQ(CurrentFontBytes(), expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShortFontTest,
                         ::testing::Values(ShortFontCase{0, 0}, ShortFontCase{512, 64},
                                           ShortFontCase{8, 1}, ShortFontCase{1016, 127}));

TEST_F(FontFileTest, BytesAfterTheFontAreIgnored) {
  LoadIntoFont(3, BuiltInFont() + Repeat(5000, 0xAA));
  EXPECT_EQ(CurrentFontBytes(), BuiltInFont());
}

TEST_F(FontFileTest, ALoadThatCannotOpenItsFileSaysSoAndChangesNothing) {
  const Snapshot before = Now();
  Load(FileKind::Font, dir.File("missing.fnt"));
  // A folder exists but is no readable file, so it must fail like the missing one.
  Load(FileKind::Font, dir.Path().string());
  EXPECT_TRUE(Now() == before);
  ASSERT_EQ(ui.messages.size(), 2u);
  for (const auto& m : ui.messages) EXPECT_EQ(m.text.rfind("Cannot open ", 0), 0u) << m.text;
}

struct NameCase {
  const char* entered;
  const char* written;
};

class FontNameTest : public FontFileTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(FontNameTest, FntIsAppendedUnlessTheNameEndsInIt) {
  Save(FileKind::Font, GetParam().entered);
  // Comparing the whole listing also shows that no second file was left under the entered name.
  EXPECT_EQ(FolderListing(dir.Path().string()), std::vector<std::string>{GetParam().written});
}

// The ending matches in either case and must include the dot, so "fnt" alone still gains one.
INSTANTIATE_TEST_SUITE_P(Names, FontNameTest,
                         ::testing::Values(NameCase{"demo.Fnt", "demo.Fnt"},
                                           NameCase{"demo", "demo.fnt"},
                                           NameCase{"demo.fnt.bak", "demo.fnt.bak.fnt"},
                                           NameCase{"DEMO.FNT", "DEMO.FNT"},
                                           NameCase{"fnt", "fnt.fnt"}));

}  // namespace
