#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/Document.h"
#include "export/TextExport.h"

namespace {

// Character 1 of the built-in font is 00 18 18 18 18 00 18 00; character 127
// is 10 18 1C 1E 1C 18 10 00.
struct FormatCase {
  int format;
  std::size_t lineCount;
  std::string first;
  std::string char1;
  std::string char127;
  // The lines after character 127; empty for formats that simply stop there.
  std::vector<std::string> closing;
};

// The last character of format 5 has no comma at the end, unlike the lines before it, because the
// list closes right after it.
const FormatCase kFormats[] = {
    {0, 129, "FONT", "    .BYTE 0,24,24,24,24,0,24,0", "    .BYTE 16,24,28,30,28,24,16,0", {}},
    {1, 129, "FONT", "    .BYTE $0,$18,$18,$18,$18,$0,$18,$0",
     "    .BYTE $10,$18,$1C,$1E,$1C,$18,$10,$0", {}},
    {2, 131, "PROC font()=[", "0 24 24 24 24 0 24 0", "16 24 28 30 28 24 16 0", {"]", "MODULE"}},
    {3, 131, "PROC font()=[", "$0 $18 $18 $18 $18 $0 $18 $0", "$10 $18 $1C $1E $1C $18 $10 $0",
     {"]", "MODULE"}},
    {4, 129, "10000 REM .oO DATA FONT Oo.", "10020 DATA 0,24,24,24,24,0,24,0",
     "11280 DATA 16,24,28,30,28,24,16,0", {}},
    {5, 130, "qvx_font: array [0..1023] of byte = (", "\t$0, $18, $18, $18, $18, $0, $18, $0,",
     "\t$10, $18, $1C, $1E, $1C, $18, $10, $0", {");"}},
    {6, 129, "FONT:", "    .byte $0,$18,$18,$18,$18,$0,$18,$0",
     "    .byte $10,$18,$1C,$1E,$1C,$18,$10,$0", {}},
};

// The built-in font, as the editor starts with it in font 1.
Font BuiltIn() { return Document::StartUp().FontBank[1]; }

class TextFormat : public ::testing::TestWithParam<FormatCase> {
 protected:
  // Each test gets a fixture of its own, so changing this font does not affect other tests.
  Font font = BuiltIn();
};

TEST_P(TextFormat, BuiltInFontGivesTheTemplateLines) {
  const FormatCase& f = GetParam();
  const std::vector<std::string> lines = BuildExportText(font, f.format);
  // Must be an assertion that stops the test: the lines below index up to 128 and step to 129.
  ASSERT_EQ(lines.size(), f.lineCount);
  EXPECT_EQ(lines.front(), f.first);
  EXPECT_EQ(lines[2], f.char1);
  EXPECT_EQ(lines[128], f.char127);
  const std::vector<std::string> closing(lines.begin() + 129, lines.end());
  EXPECT_EQ(closing, f.closing);
}

TEST_P(TextFormat, ByteOf255IsUnsigned) {
  const FormatCase& f = GetParam();
  // As a signed byte 0xFF would come out as -1, which the search for a minus sign catches.
  font[1].rows[0] = 0xFF;
  const std::string line = BuildExportText(font, f.format)[2];
  // The expected line tells the number base, so the table needs no separate flag.
  const bool hex = f.char1.find('$') != std::string::npos;
  EXPECT_NE(line.find(hex ? "$FF" : "255"), std::string::npos) << line;
  EXPECT_EQ(line.find('-'), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, TextFormat, ::testing::ValuesIn(kFormats));

TEST(TextExport, FollowsTheFontAsItIsAtTheTimeOfTheCall) {
  Document doc = Document::StartUp();
  EXPECT_EQ(BuildExportText(doc.FontBank[1], 0)[2], "    .BYTE 0,24,24,24,24,0,24,0");
  EXPECT_EQ(BuildExportText(doc.FontBank[2], 0)[2], "    .BYTE 0,0,0,0,0,0,0,0");  // still empty
  doc.FontBank[2][1].Set(0, 7, true);
  EXPECT_EQ(BuildExportText(doc.FontBank[2], 4)[2], "10020 DATA 0,0,0,0,0,0,0,128");
}

TEST(TextExport, BasicLinesAreNumberedInStepsOfTen) {
  const std::vector<std::string> lines = BuildExportText(BuiltIn(), 4);
  for (int c = 0; c < kCharCount; ++c)
    EXPECT_EQ(lines[1 + c].substr(0, 11), std::to_string(10010 + 10 * c) + " DATA ");
}

TEST(TextExport, MadPascalListHasOneCommaBetweenEveryTwoValues) {
  std::string joined;
  for (const std::string& line : BuildExportText(BuiltIn(), 5)) joined += line;
  std::size_t values = 0, commas = 0;
  for (char ch : joined) {
    // Each value in this format starts with a dollar sign and the heading has neither dollar nor
    // comma, so the counts are 128 * 8 values and one comma fewer.
    values += ch == '$';
    commas += ch == ',';
  }
  EXPECT_EQ(values, 1024u);
  EXPECT_EQ(commas, 1023u);
}

TEST(TextExport, HexDigitsAreUpperCaseWithoutLeadingZeros) {
  Font font = BuiltIn();
  // Row bytes 0x0A, 0x7E and 0x05 of character 2.
  font[2].rows[0] = 0x0A;
  font[2].rows[1] = 0x7E;
  font[2].rows[2] = 0x05;
  // Eleven characters reach just past the dollar sign of the fourth value, which covers the three
  // changed bytes and nothing of the rest.
  EXPECT_EQ(BuildExportText(font, 3)[3].substr(0, 11), "$A $7E $5 $");
  EXPECT_EQ(BuildExportText(font, 0)[3].substr(0, 19), "    .BYTE 10,126,5,");
}

TEST(TextExport, FormatNamesInListOrder) {
  // The position in this list is the format number that BuildExportText takes.
  const auto formats = TextFormats();
  EXPECT_STREQ(formats[0].caption, "Assembler: Byte in decimal");
  EXPECT_STREQ(formats[1].caption, "Assembler: Byte in hexadecimal");
  EXPECT_STREQ(formats[2].caption, "Action!: Byte in decimal");
  EXPECT_STREQ(formats[3].caption, "Action!: Byte in hexadecimal");
  EXPECT_STREQ(formats[4].caption, "Atari Basic");
  EXPECT_STREQ(formats[5].caption, "MadPascal: Array byte in hexadecimal");
  EXPECT_STREQ(formats[6].caption, "Assembler (ca65): Byte in hexadecimal");
}

TEST(TextExport, UnknownFormatGivesNoLines) {
  EXPECT_TRUE(BuildExportText(BuiltIn(), -1).empty());
  // The size of the list is the first number past its end.
  EXPECT_TRUE(BuildExportText(BuiltIn(), int(TextFormats().size())).empty());
}

TEST(TextExport, EncodedLinesEndInCrLfWithoutByteOrderMark) {
  // The empty string still gives a line end, and the two bytes C3 A9 go through unchanged.
  const std::vector<uint8_t> bytes = EncodeTextLines({"FONT", "", "\t\xC3\xA9"});
  const std::vector<uint8_t> golden = {'F', 'O', 'N', 'T', 0x0D, 0x0A, 0x0D, 0x0A,
                                       0x09, 0xC3, 0xA9, 0x0D, 0x0A};
  EXPECT_EQ(bytes, golden);
  // No lines give no bytes at all, not a lone line end.
  EXPECT_TRUE(EncodeTextLines({}).empty());
}

}  // namespace
