/*
 * Checks that palettes survive the way to file bytes and back, and that bytes of a wrong length
 * are refused. A palette holds one colour per even number, while the written file has a triple for
 * each of the 256 numbers, so every colour is written twice. Reading takes either 256 triples, of
 * which the odd ones are skipped, or 128 triples. The tests build byte vectors in memory, pass
 * them through EncodePaletteFile and ReadPaletteFile, and look at the Result before using the
 * palette or the reason.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "color/PaletteFile.h"

namespace {

// Colour number 2i is (i, 2i, 255 - i).
Palette Ramp() {
  // The three channels run differently, so a swapped channel or a shifted colour shows up. At the
  // last colour, i = 127, the triple is 127, 254, 128, so nothing overflows a byte.
  Palette p;
  for (int i = 0; i < kPaletteColors; ++i) p.colors[i] = MakePixel(i, 2 * i, 255 - i);
  return p;
}

TEST(PaletteFile, WritesEveryNumbersTripleOddOnesAsTheEvenOnes) {
  const std::vector<uint8_t> bytes = EncodePaletteFile(Ramp());
  // This has to stop the test on failure, because the slices below assume that the bytes are
  // there.
  ASSERT_EQ(bytes.size(), 768u);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 12),
            (std::vector<uint8_t>{0, 0, 255, 0, 0, 255, 1, 2, 254, 1, 2, 254}));
  EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 6, bytes.end()),
            (std::vector<uint8_t>{127, 254, 128, 127, 254, 128}));
}

// Of 256 triples the odd numbers' are not read: the Atari shows them as the
// even ones, whatever the file says.
TEST(PaletteFile, ReadsTheEvenNumbersOf256Triples) {
  std::vector<uint8_t> bytes(768);
  // Red holds the triple's own number, green and blue are 200. Number 3 must therefore come back
  // with red 2, from triple 2, although the file has a 3 there.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i % 3 == 0 ? i / 3 : 200);
  const Result<Palette> p = ReadPaletteFile(bytes, "a.act");
  ASSERT_TRUE(p.Ok()) << p.WhyNot();
  EXPECT_EQ(p->Of(0x00), MakePixel(0, 200, 200));
  EXPECT_EQ(p->Of(0x02), MakePixel(2, 200, 200));
  EXPECT_EQ(p->Of(0x03), MakePixel(2, 200, 200));
  EXPECT_EQ(p->Of(0xFE), MakePixel(254, 200, 200));
}

TEST(PaletteFile, ReadsOneTriplePerEvenNumberOf128) {
  std::vector<uint8_t> bytes(384);
  // Triple t is (t, t, t) and belongs to number 2t. Number 0xFF shares the colour of 0xFE, which
  // is triple 127.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(i / 3);
  const Result<Palette> p = ReadPaletteFile(bytes, "b.pal");
  ASSERT_TRUE(p.Ok()) << p.WhyNot();
  EXPECT_EQ(p->Of(0x00), MakePixel(0, 0, 0));
  EXPECT_EQ(p->Of(0x02), MakePixel(1, 1, 1));
  EXPECT_EQ(p->Of(0xFF), MakePixel(127, 127, 127));
}

TEST(PaletteFile, APaletteRoundTrips) {
  for (const Palette* p : {&BuiltInPalette(), &PalPalette(), &NtscPalette()}) {
    const Result<Palette> back = ReadPaletteFile(EncodePaletteFile(*p), "x.act");
    ASSERT_TRUE(back.Ok()) << back.WhyNot();
    EXPECT_EQ(*back, *p);
  }
  const Palette ramp = Ramp();
  EXPECT_EQ(*ReadPaletteFile(EncodePaletteFile(ramp), "ramp.act"), ramp);
}

// A file of 128 triples is written back as 256, each pair the same.
TEST(PaletteFile, A128ColourFileIsWrittenBackAs256) {
  std::vector<uint8_t> bytes(384);
  // The product wraps at 256, for example i = 37 gives 259 and is stored as 3.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = uint8_t(7 * i);
  const Result<Palette> p = ReadPaletteFile(bytes, "short.pal");
  ASSERT_TRUE(p.Ok()) << p.WhyNot();
  const std::vector<uint8_t> written = EncodePaletteFile(*p);
  // Triple i starts at byte 3i of the short file and must appear at 6i and again at 6i + 3. For i
  // = 5, bytes 15 to 17 go to 30 to 32 and to 33 to 35.
  for (std::size_t i = 0; i < 128; ++i)
    for (std::size_t half : {0u, 1u})
      EXPECT_EQ(std::vector<uint8_t>(written.begin() + 6 * i + 3 * half, written.begin() + 6 * i + 3 * half + 3),
                std::vector<uint8_t>(bytes.begin() + 3 * i, bytes.begin() + 3 * i + 3))
          << i;
}

// Anything but 768 or 384 bytes: cut short, one byte too many, another
// program's file. The reason names the file and its length.
TEST(PaletteFile, OtherLengthsAreRefusedNamingTheFileAndItsLength) {
  const std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  struct Case {
    std::string name;
    std::vector<uint8_t> bytes;
  };
  // The lengths next to 384 and 768 catch a check that merely asks for enough bytes. The names
  // ending in .act and .pal show that an extension doesn't make up for a wrong length.
  const Case cases[] = {
      {"empty.act", {}},
      {"cut.act", std::vector<uint8_t>(767, 1)},
      {"long.act", std::vector<uint8_t>(769, 1)},
      {"cut.pal", std::vector<uint8_t>(383, 1)},
      {"long.pal", std::vector<uint8_t>(385, 1)},
      {"font.fnt", std::vector<uint8_t>(1024, 0)},
      {"palette.png", png},
      {"gimp.pal", std::vector<uint8_t>{'G', 'I', 'M', 'P', ' ', 'P', 'a', 'l', 'e', 't', 't', 'e', '\n'}},
  };
  for (const Case& c : cases) {
    const Result<Palette> p = ReadPaletteFile(c.bytes, c.name);
    ASSERT_FALSE(p.Ok()) << c.name;
    EXPECT_NE(p.WhyNot().find(c.name), std::string::npos) << p.WhyNot();
    EXPECT_NE(p.WhyNot().find(std::to_string(c.bytes.size()) + " bytes"), std::string::npos) << p.WhyNot();
  }
}

}  // namespace
