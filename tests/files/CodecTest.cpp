// The codecs alone: bytes in, value or reason out, and back. No dialogs, no disk.
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <functional>
#include <random>

#include "FileTestKit.h"
#include "files/Codecs.h"
#include "files/FileKinds.h"
#include "files/FileLayout.h"

namespace {

// The colour part of a file without its signature: six one-byte registers, then six display
// colours of four bytes each, 6 + 24 = 30 bytes. It is kept apart from "QVXC" because a project
// holds the same 30 bytes with no signature of their own.
const Bytes kDefaultColorBytes = Bytes{14, 0, 24, 184, 134, 68} +
                                 Bytes{255, 255, 255, 0, 0, 0, 0, 0, 194, 119, 31, 0,
                                       71, 183, 27, 0, 44, 119, 207, 0, 149, 20, 123, 0};

// Copies the whole built-in font, kFontBytes long, so that tests can append to it or compare it as
// Bytes.
Bytes BuiltInFontBytes() { return Bytes(DefaultFont, DefaultFont + kFontBytes); }

// Decodes through the table into a blank document's font 1 and set 1.
struct Decoded {
  bool ok;
  std::string whyNot;
  Document doc;
};
// The document is taken by value, so the decoder writes to a copy and the caller's own stays as it
// was. The copy comes back even after a refusal, which is how ForeignInput can see whether a
// refused file changed anything.
Decoded DecodeAs(FileKind kind, const Bytes& bytes, Document doc = Document()) {
  const Result<void> decoded = InfoOf(kind).decode(bytes, FilePart{}, doc);
  return {decoded.Ok(), decoded.WhyNot(), doc};
}
// Only for kinds whose table row has an encoder. Unknown, Map and Workspace have a null one, and
// calling through it would be undefined.
Bytes EncodeAs(FileKind kind, const Document& doc, const FilePart& part = FilePart{}) {
  return InfoOf(kind).encode(doc, part);
}

// "all-sets" as a test name: "allsets".
std::string KindName(FileKind kind) {
  std::string name;
  // GoogleTest accepts only letters, digits and underscores in a parameter name, so the hyphen of
  // a label has to go. The cast is needed because isalnum is undefined for a negative char.
  for (const char* c = InfoOf(kind).label; *c; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  return name;
}

// A document with something in every part, font 0 and set 0 left blank.
Document Busy(unsigned seed) {
  // The same seed gives the same document each time, so tests may call Busy(6) again and compare
  // instead of keeping a copy.
  std::mt19937 random(seed);
  Document doc;
  // Counting starts at 1 because font 0 and set 0 are in no file. If they were filled here, a
  // decode into a blank document could not equal the source, and the Sets and Project round trips
  // would fail.
  for (int f = 1; f <= kFontCount; ++f)
    for (Glyph& g : doc.FontBank[f])
      for (uint8_t& row : g.rows) row = uint8_t(random());
  // The remainder is 0 to 128, so a cell gets -1 to 127: empty, or one of the 128 character codes.
  // The conversion to signed comes before the subtraction, as an unsigned 0 - 1 would wrap. Values
  // outside this range would come back as -1 and break the round trip.
  for (int s = 1; s <= kSetCount; ++s)
    for (int32_t& cell : doc.SetTable[s]) cell = int32_t(random() % 129) - 1;
  // Registers stay within the one byte they have in a file. Display colours keep their top byte
  // zero, as the default colours do.
  for (int k = kLum; k <= kPf3; ++k) {
    doc.colors.ColorRegisters[k] = int32_t(random() % 256);
    doc.colors.DisplayColors[k] = random() & 0xFFFFFF;
  }
  for (auto& column : doc.ViewMap)
    for (int32_t& cell : column) cell = int32_t(random() % 129) - 1;
  return doc;
}

// ---- Golden bytes: what each encoder writes for a known value.

struct GoldenCase {
  const char* name;
  // Both sides are functions, so a case does its work when its test runs and not while the static
  // tables are being set up.
  std::function<Bytes()> encode;
  std::function<Bytes()> expected;
};

const GoldenCase kGolden[] = {
    {"BuiltInFont", [] { return EncodeFont(FontOfBytes(DefaultFont)); }, BuiltInFontBytes},
    {"FontCorners",
     [] {
       // Pixel (0, 0) is the top bit of the first row byte, hence 0x80 at offset 0. Pixel (7, 7)
       // of character 127 is the lowest bit of its last row, hence 0x01 at 127 * 8 + 7 = 1023. The
       // two corners together pin the bit order and the character order.
       Font font{};
       font[0].Set(0, 0, true);
       font[127].Set(7, 7, true);
       return EncodeFont(font);
     },
     [] { return Bytes{0x80} + Repeat(1022, 0) + Bytes{0x01}; }},
    {"RangeOfOneCharacter", [] { return EncodeFontRange(FontOfBytes(DefaultFont), 65, 65); },
     [] { return Bytes(DefaultFont + 8 * 65, DefaultFont + 8 * 66); }},
    {"RangeOfTheWholeFont", [] { return EncodeFontRange(FontOfBytes(DefaultFont), 0, 127); },
     BuiltInFontBytes},
    {"EmptySet", [] { return EncodeSet(Document().SetTable[1]); },
     [] { return Text("QVXS") + Repeat(25, 255); }},
    {"SetCells",
     [] {
       // An empty cell is -1 in memory and 255 in the file. The filled cells are the first, middle
       // and last of 25, and cell n lands at byte 4 + n, after the signature.
       SetCells set;
       set.fill(-1);
       set[0] = 0, set[12] = 65, set[24] = 127;
       return EncodeSet(set);
     },
     [] {
       Bytes b = Text("QVXS") + Repeat(25, 255);
       b[4] = 0, b[4 + 12] = 65, b[4 + 24] = 127;
       return b;
     }},
    {"AllSetsInSetAndCellOrder",
     [] {
       Document doc;
       doc.SetTable[0][0] = 9;  // set 0 is in no file
       // Set s, cell c belongs at byte 4 + 25 * (s - 1) + c. Set 2, cell 3 is at 4 + 25 + 3 = 32,
       // and set 100, cell 24 is at 4 + 2475 + 24 = 2503, the last byte of the file.
       doc.SetTable[1][0] = 0;
       doc.SetTable[2][3] = 65;
       doc.SetTable[100][24] = 127;
       return EncodeAllSets(doc);
     },
     [] {
       Bytes b = Text("LVXS") + Repeat(2500, 255);
       b[4] = 0, b[4 + 25 + 3] = 65, b[2503] = 127;
       return b;
     }},
    {"DefaultColours", [] { return EncodeColors(Colors()); },
     [] { return Text("QVXC") + kDefaultColorBytes; }},
    {"EmptyViewMap", [] { return EncodeViewMap(Document().ViewMap); },
     [] { return Text("VEDT") + Repeat(9600, 255); }},
    {"ViewMapRowByRow",
     [] {
       // The map is indexed [column][row] but written row by row, four little-endian bytes a cell,
       // so the byte offset is 4 + 4 * (60 * row + column). That gives 8 for [1][0], 244 for
       // [0][1] and 9600 for [59][39]. An encoder that walked the array in memory order would put
       // the first two in the wrong places.
       MapCells map = Document().ViewMap;
       map[1][0] = 33;
       map[0][1] = 127;  // row 1 starts after the 60 cells of row 0
       map[59][39] = 0;
       return EncodeViewMap(map);
     },
     [] {
       Bytes b = Text("VEDT") + Repeat(9600, 255);
       // The expected bytes start as all 255, the four-byte form of -1, so the upper three bytes
       // of a filled cell have to be cleared as well.
       b[8] = 33, b[9] = b[10] = b[11] = 0;
       b[244] = 127, b[245] = b[246] = b[247] = 0;
       for (int i = 9600; i < 9604; ++i) b[std::size_t(i)] = 0;
       return b;
     }},
    {"StartUpProject", [] { return EncodeProject(Document::StartUp()); },
     [] {
       // The layout in order: signature, font 1, nine blank fonts of 1024 bytes, 100 empty sets of
       // 25, the 30 colour bytes and the 60 by 40 map. The sum 4 + 1024 + 9216 + 2500 + 30 + 9600
       // is 22374, the size KindTable expects.
       return Text("FPRJ") + BuiltInFontBytes() + Repeat(9216, 0) + Repeat(2500, 255) +
              kDefaultColorBytes + Repeat(9600, 255);
     }},
};

class GoldenBytes : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenBytes, AreWhatTheEncoderWrites) { EXPECT_EQ(GetParam().encode(), GetParam().expected()); }

INSTANTIATE_TEST_SUITE_P(Codecs, GoldenBytes, ::testing::ValuesIn(kGolden),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Round trips through the table: encode the part, decode it into a blank
// document, and the part is back.

struct RoundTripCase {
  FileKind kind;
  // Compares only what the kind stores. A font or set file holds one part, so the rest of a busy
  // document cannot match the blank one it was decoded into.
  std::function<bool(const Document& a, const Document& b)> samePart;
};

const RoundTripCase kRoundTrips[] = {
    {FileKind::Font, [](const Document& a, const Document& b) { return a.FontBank[1] == b.FontBank[1]; }},
    {FileKind::Set, [](const Document& a, const Document& b) { return a.SetTable[1] == b.SetTable[1]; }},
    {FileKind::Sets, [](const Document& a, const Document& b) { return a.SetTable == b.SetTable; }},
    {FileKind::Colors, [](const Document& a, const Document& b) { return a.colors == b.colors; }},
    {FileKind::View, [](const Document& a, const Document& b) { return a.ViewMap == b.ViewMap; }},
    {FileKind::Project, [](const Document& a, const Document& b) { return a == b; }},
};

class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTrip, BringsThePartBackAsItWas) {
  // Fixed seeds make a failure repeatable, and the seed is printed with it.
  for (unsigned seed : {1u, 2u, 3u}) {
    const Document doc = Busy(seed);
    const Bytes bytes = EncodeAs(GetParam().kind, doc);
    EXPECT_EQ(bytes.size(), InfoOf(GetParam().kind).size);
    const Decoded back = DecodeAs(GetParam().kind, bytes);
    ASSERT_TRUE(back.ok) << back.whyNot;
    EXPECT_TRUE(GetParam().samePart(doc, back.doc)) << "seed " << seed;
    // Encoding what was decoded must give the same bytes again, so a load followed by a save
    // leaves the file's content as it was.
    EXPECT_EQ(EncodeAs(GetParam().kind, back.doc), bytes);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, RoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return KindName(info.param.kind); });

TEST(RoundTripOfParts, LandsInThePartNamed) {
  const Document doc = Busy(4);
  // Different numbers on the two sides show that the part used for encoding does not travel with
  // the bytes: the decoder's own FilePart picks the destination.
  FilePart from;
  from.font = 3, from.set = 42;
  FilePart to;
  to.font = 7, to.set = 9;
  // Both files load into the same start-up document, and the comparison at the end covers all of
  // it. A decoder that touched any other font or set, or undid the load before it, would fail
  // there.
  Document target = Document::StartUp();
  ASSERT_TRUE(InfoOf(FileKind::Font).decode(EncodeAs(FileKind::Font, doc, from), to, target).Ok());
  ASSERT_TRUE(InfoOf(FileKind::Set).decode(EncodeAs(FileKind::Set, doc, from), to, target).Ok());
  Document expected = Document::StartUp();
  expected.FontBank[7] = doc.FontBank[3];
  expected.SetTable[9] = doc.SetTable[42];
  EXPECT_TRUE(target == expected);
}

// ---- Foreign inputs: a file of another kind, or no file of ours, is
// refused with the editor's words and changes nothing.

struct ForeignCase {
  FileKind kind;
  Bytes bytes;
};

// The tests compare these texts character for character, so a change to a decoder's wording has to
// be made here too. Font and Range fall to the default because they carry no signature that could
// be refused.
const char* ReasonOf(FileKind kind) {
  switch (kind) {
    case FileKind::Set: return "This file is not QVX set data!";
    case FileKind::Sets: return "This file is not QVX sets data!";
    case FileKind::Colors: return "This file is not QVX color data!";
    case FileKind::Project: return "This file is not project QVX!";
    case FileKind::View: return "This file not View Editor data!";
    default: return "";
  }
}

class ForeignInput : public ::testing::TestWithParam<ForeignCase> {};

TEST_P(ForeignInput, IsRefusedWithTheEditorsWordsAndChangesNothing) {
  // A filled document is used because a decoder that cleared a part before refusing would leave a
  // trace in it, where a blank one could hide that.
  const Document before = Busy(5);
  const Decoded d = DecodeAs(GetParam().kind, GetParam().bytes, before);
  EXPECT_FALSE(d.ok);
  EXPECT_EQ(d.whyNot, ReasonOf(GetParam().kind));
  EXPECT_TRUE(d.doc == before);
}

// Pairs each of the five signed kinds with the files that do not begin with its signature. The
// list has no file at all, a signature cut short, the other kinds, signatures in lower case or
// reversed, and a plain font, so the match has to be exact in case and order.
std::vector<ForeignCase> ForeignCases() {
  const std::vector<Bytes> files = {
      {},
      Text("QVX"),
      Text("QVXS") + Repeat(25, 255),
      Text("LVXS") + Repeat(2500, 255),
      Text("QVXC") + kDefaultColorBytes,
      Text("FPRJ") + Repeat(22370, 0),
      Text("VEDT") + Repeat(9600, 255),
      Text("qvxs") + Repeat(25, 0),
      Text("CXVQ") + Repeat(30, 0),
      Text("fprj") + Repeat(22370, 0),
      BuiltInFontBytes(),
  };
  const std::pair<FileKind, const char*> kinds[] = {{FileKind::Set, "QVXS"},
                                                    {FileKind::Sets, "LVXS"},
                                                    {FileKind::Colors, "QVXC"},
                                                    {FileKind::Project, "FPRJ"},
                                                    {FileKind::View, "VEDT"}};
  std::vector<ForeignCase> cases;
  // The size test must stand before the comparison: with fewer than four bytes, begin() + 4 would
  // run past the end of the vector. Such short files count as foreign to every kind here.
  for (const auto& [kind, signature] : kinds)
    for (const Bytes& file : files)
      if (file.size() < 4 || Bytes(file.begin(), file.begin() + 4) != Text(signature))
        cases.push_back({kind, file});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Files, ForeignInput, ::testing::ValuesIn(ForeignCases()), [](const auto& info) {
  return KindName(info.param.kind) + "_" + std::to_string(info.index);
});

TEST(DirectDecoders, GiveTheSameReasons) {
  const struct {
    FileKind kind;
    // A string of its own, since each Result below is a temporary that is gone once the array is
    // filled.
    std::string whyNot;
  } refused[] = {
      {FileKind::Set, DecodeSet(Text("LVXS")).WhyNot()},
      {FileKind::Sets, DecodeAllSets(Text("QVXS")).WhyNot()},
      {FileKind::Colors, DecodeColors(Text("QVXS")).WhyNot()},
      {FileKind::Project, DecodeProject(Text("QVXS")).WhyNot()},
      {FileKind::View, DecodeViewMap(Text("QVXS")).WhyNot()},
  };
  for (const auto& r : refused) EXPECT_EQ(r.whyNot, ReasonOf(r.kind)) << KindName(r.kind);
}

// ---- Damaged inputs: short, long and out-of-range files decode the way the
// editor has always read them.

struct DamageCase {
  const char* name;
  FileKind kind;
  std::function<Bytes()> bytes;
  // Runs only after the decode has succeeded, on a document that was blank before it.
  std::function<void(const Document&)> check;
};

// Overwrites bytes of a start-up project in place, so the length stays the same. The offset counts
// from the start of the file, signature included, and at plus the number of values must not pass
// the end, as std::copy does not check.
Bytes ProjectWith(std::size_t at, const Bytes& values) {
  Bytes b = EncodeProject(Document::StartUp());
  std::copy(values.begin(), values.end(), b.begin() + std::ptrdiff_t(at));
  return b;
}

// Missing bytes read as 0, bytes past the layout are ignored, and cells outside 0 to 127 become
// -1. A missing cell is therefore character 0 and not an empty cell, which is the difference
// several cases below rely on.
const DamageCase kDamage[] = {
    {"EmptyFontIsBlank", FileKind::Font, [] { return Bytes{}; },
     [](const Document& d) { EXPECT_TRUE(d.FontBank[1] == Font{}); }},
    {"ShortFontEndsBlank", FileKind::Font, [] { return Bytes(DefaultFont, DefaultFont + 516); },
     [](const Document& d) {
       // 516 bytes are 64 whole characters and the first four rows of the next one, so the cut
       // falls inside a character. The other 508 bytes up to 1024 must be zero.
       const Bytes got = EncodeFont(d.FontBank[1]);
       EXPECT_EQ(got, Bytes(DefaultFont, DefaultFont + 516) + Repeat(508, 0));
     }},
    {"LongFontIgnoresTheRest", FileKind::Font, [] { return BuiltInFontBytes() + Repeat(5000, 0xAA); },
     [](const Document& d) { EXPECT_EQ(EncodeFont(d.FontBank[1]), BuiltInFontBytes()); }},
    {"RangeLoadsFromCharacterZero", FileKind::Range, [] { return Repeat(16, 0x3C); },
     [](const Document& d) {
       // The bytes carry no note of which characters they came from, so 16 of them fill characters
       // 0 and 1.
       EXPECT_EQ(EncodeFont(d.FontBank[1]), Repeat(16, 0x3C) + Repeat(1008, 0));
     }},
    {"ShortSetCellsReadAsZero", FileKind::Set, [] { return Text("QVXS") + Bytes{5, 255, 6}; },
     [](const Document& d) {
       // The 255 that is present means empty and gives -1, while the cells with no byte at all
       // give 0.
       const int32_t expected[5] = {5, -1, 6, 0, 0};
       for (int i = 0; i < 5; ++i) EXPECT_EQ(d.SetTable[1][i], expected[i]) << "cell " << i;
       EXPECT_EQ(d.SetTable[1][24], 0);
     }},
    {"SetCellsPastTheLayoutAreIgnored", FileKind::Set,
     [] { return Text("QVXS") + Repeat(25, 3) + Repeat(1000, 200); },
     [](const Document& d) {
       EXPECT_EQ(d.SetTable[1][24], 3);
       EXPECT_EQ(d.SetTable[2][0], -1);
     }},
    {"SetBytesOver127AreEmpty", FileKind::Set,
     [] { return Text("QVXS") + Bytes{0, 127, 128, 200, 254, 255, 65} + Repeat(18, 255); },
     [](const Document& d) {
       // 127 is the last byte taken as a character. 128 is the first that becomes empty, not just
       // the 255 that the encoder writes.
       const int32_t expected[7] = {0, 127, -1, -1, -1, -1, 65};
       for (int i = 0; i < 7; ++i) EXPECT_EQ(d.SetTable[1][i], expected[i]) << "cell " << i;
     }},
    {"ShortAllSetsReadAsZero", FileKind::Sets, [] { return Text("LVXS") + Repeat(25, 9); },
     [](const Document& d) {
       EXPECT_EQ(d.SetTable[1][24], 9);
       // A blank document has -1 here, so the 0 shows that the load wrote the missing sets too and
       // did not stop after the 25 bytes it was given.
       EXPECT_EQ(d.SetTable[2][0], 0);
       EXPECT_EQ(d.SetTable[100][24], 0);
     }},
    {"AllSetsOver127AreEmpty", FileKind::Sets, [] { return Text("LVXS") + Repeat(2500, 128); },
     [](const Document& d) { EXPECT_EQ(d.SetTable[50][10], -1); }},
    {"ShortColoursReadAsZero", FileKind::Colors,
     [] { return Text("QVXC") + Bytes{14, 0, 184, 184, 134, 68, 10, 20}; },
     [](const Document& d) {
       EXPECT_EQ(d.colors.ColorRegisters[kLum], 14);
       EXPECT_EQ(d.colors.ColorRegisters[kPf3], 68);
       // Only the first two of this colour's four bytes are in the file. They are kept and the
       // rest filled with zero, so a partly present colour is not dropped.
       EXPECT_EQ(d.colors.DisplayColors[kLum], ColorRef(10, 20, 0));
       EXPECT_EQ(d.colors.DisplayColors[kPf3], 0u);
     }},
    {"SignatureOnlyColoursAreAllZero", FileKind::Colors, [] { return Text("QVXC"); },
     [](const Document& d) {
       for (int k = kLum; k <= kPf3; ++k) {
         EXPECT_EQ(d.colors.ColorRegisters[k], 0);
         EXPECT_EQ(d.colors.DisplayColors[k], 0u);
       }
     }},
    {"ColoursPastTheLayoutAreIgnored", FileKind::Colors,
     [] { return Text("QVXC") + kDefaultColorBytes + Repeat(100, 0x77); },
     [](const Document& d) { EXPECT_TRUE(d.colors == Colors()); }},
    {"ViewCellsOutOfRangeAreEmpty", FileKind::View,
     [] {
       Bytes b = Text("VEDT");
       // One value for each of the first eight cells of row 0, 32 bytes in all. They lie on both
       // sides of the valid range, and 0x80000000 and uint32_t(-2) are negative once read as
       // signed. Only 127 and 0 survive.
       for (uint32_t v : {128u, uint32_t(-2), 0x7FFFFFFFu, 0x80000000u, 1000u, 127u, 0u, uint32_t(-1)})
         b = b + LittleEndian(v);
       return b + Repeat(9600 - 32, 255);
     },
     [](const Document& d) {
       const int expected[] = {-1, -1, -1, -1, -1, 127, 0, -1};
       for (int c = 0; c < 8; ++c) EXPECT_EQ(d.ViewMap[c][0], expected[c]) << "column " << c;
     }},
    {"ShortViewMapReadsAsZero", FileKind::View, [] { return Text("VEDT") + LittleEndian(5) + Bytes{33}; },
     [](const Document& d) {
       EXPECT_EQ(d.ViewMap[0][0], 5);
       // Just the lowest byte of this cell is present. The three missing ones count as zero, and
       // little-endian order makes that 33.
       EXPECT_EQ(d.ViewMap[1][0], 33);
       EXPECT_EQ(d.ViewMap[2][0], 0);
       EXPECT_EQ(d.ViewMap[59][39], 0);
     }},
    {"ProjectCutAfterTheFirstCharacter", FileKind::Project, [] { return Text("FPRJ") + Repeat(12, 0xFF); },
     [](const Document& d) {
       // Twelve bytes are character 0 and half of character 1. Everything after them in the
       // layout, from the other fonts to the last map cell, has to read as zero.
       EXPECT_EQ(EncodeFont(d.FontBank[1]), Repeat(12, 0xFF) + Repeat(1012, 0));
       for (int f = 2; f <= kFontCount; ++f) EXPECT_TRUE(d.FontBank[f] == Font{}) << "font " << f;
       EXPECT_EQ(d.SetTable[1][0], 0);
       EXPECT_EQ(d.SetTable[100][24], 0);
       EXPECT_EQ(d.colors.ColorRegisters[kLum], 0);
       EXPECT_EQ(d.colors.DisplayColors[kLum], 0u);
       EXPECT_EQ(d.ViewMap[0][0], 0);
       EXPECT_EQ(d.ViewMap[59][39], 0);
     }},
    {"ProjectMapCellPartlyPresent", FileKind::Project,
     [] {
       Bytes b = EncodeProject(Document::StartUp());
       // The cut leaves five bytes of the map. The first four are the -1 of an empty cell, and the
       // last is replaced by 33, so the next cell reads as 33 and the one after it as 0.
       b.resize(kProjectMapAt + 4 + 1);  // cell (0,0) whole, then one byte of cell (1,0)
       b.back() = 33;
       return b;
     },
     [](const Document& d) {
       EXPECT_EQ(d.ViewMap[0][0], -1);
       EXPECT_EQ(d.ViewMap[1][0], 33);
       EXPECT_EQ(d.ViewMap[2][0], 0);
     }},
    {"ProjectOutOfRangeCellsAreEmpty", FileKind::Project,
     [] {
       Bytes b = ProjectWith(kProjectSetsAt, {128, 254, 127});
       const uint32_t cells[] = {128, uint32_t(-2), 0x7FFFFFFF, 0x80000000, 1000, 127, 0};
       // Steps along row 0, four bytes a cell, as the map is stored row by row. The set bytes and
       // the map cells are checked in one file because each goes through its own range rule.
       for (std::size_t c = 0; c < 7; ++c) {
         const Bytes v = LittleEndian(cells[c]);
         std::copy(v.begin(), v.end(), b.begin() + std::ptrdiff_t(kProjectMapAt + 4 * c));
       }
       return b;
     },
     [](const Document& d) {
       EXPECT_EQ(std::vector<int>({d.SetTable[1][0], d.SetTable[1][1], d.SetTable[1][2]}),
                 std::vector<int>({-1, -1, 127}));
       const int expected[] = {-1, -1, -1, -1, -1, 127, 0};
       for (int c = 0; c < 7; ++c) EXPECT_EQ(d.ViewMap[c][0], expected[c]) << "column " << c;
     }},
    {"ProjectPastTheLayoutIsIgnored", FileKind::Project,
     [] { return EncodeProject(Document::StartUp()) + Repeat(5000, 0x42); },
     [](const Document& d) { EXPECT_TRUE(d == Document::StartUp()); }},
};

class DamagedInput : public ::testing::TestWithParam<DamageCase> {};

// Damage is no reason to refuse: once the signature fits, or the kind has none, the decode must
// succeed. The ASSERT keeps check from looking at a document that was never loaded.
TEST_P(DamagedInput, DecodesAsTheEditorReadsIt) {
  const Decoded d = DecodeAs(GetParam().kind, GetParam().bytes());
  ASSERT_TRUE(d.ok) << d.whyNot;
  GetParam().check(d.doc);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedInput, ::testing::ValuesIn(kDamage),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DamagedProject, KeepsFontZeroAndSetZeroOfTheDocumentItLoadsInto) {
  // Marks font 0 and set 0, which a project does not store, so that a load which reset them would
  // be noticed.
  Document doc;
  doc.FontBank[0][5].Set(1, 1, true);
  doc.SetTable[0][3] = 7;
  const Decoded d = DecodeAs(FileKind::Project, EncodeProject(Busy(6)), doc);
  ASSERT_TRUE(d.ok);
  EXPECT_TRUE(d.doc.FontBank[0] == doc.FontBank[0]);
  EXPECT_EQ(d.doc.SetTable[0], doc.SetTable[0]);
  // The direct decoder has no document to load into, so font 0 comes out blank. The whole result
  // can equal Busy(6) only because Busy leaves font 0 and set 0 blank as well.
  const Result<Document> alone = DecodeProject(EncodeProject(Busy(6)));
  ASSERT_TRUE(alone.Ok());
  EXPECT_TRUE(alone->FontBank[0] == Font{});
  EXPECT_TRUE(*alone == Busy(6));
}

// The two conversions agree on the result but not on the input: a set cell comes from an unsigned
// byte, where 255 stands for empty, and a map cell from a signed 32-bit value, where -1 does.
TEST(CellValues, OutsideTheCharacterCodesAreEmpty) {
  const std::pair<int, int32_t> bytes[] = {{0, 0}, {65, 65}, {127, 127}, {128, -1}, {254, -1}, {255, -1}};
  for (const auto& [byte, cell] : bytes) EXPECT_EQ(SetCellOfByte(uint8_t(byte)), cell) << byte;
  const std::pair<int32_t, int32_t> values[] = {{-1, -1}, {0, 0}, {127, 127}, {128, -1},
                                                {-2, -1}, {INT32_MAX, -1}, {INT32_MIN, -1}};
  for (const auto& [value, cell] : values) EXPECT_EQ(MapCellOfValue(value), cell) << value;
}

// Both ends of a range are inclusive. A bad range gives no bytes at all and is not trimmed to fit,
// so 0 to 128 does not yield the 128 characters that exist.
TEST(FontRange, OutsideTheCharactersOrBackwardsIsNothing) {
  const Font font = FontOfBytes(DefaultFont);
  EXPECT_TRUE(EncodeFontRange(font, 5, 4).empty());
  EXPECT_TRUE(EncodeFontRange(font, -1, 4).empty());
  EXPECT_TRUE(EncodeFontRange(font, 0, 128).empty());
  EXPECT_EQ(EncodeFontRange(font, 127, 127), Bytes(DefaultFont + 1016, DefaultFont + 1024));
}

// ---- The table: kinds by their bytes, and the names a save gives.

struct DetectCase {
  const char* name;
  Bytes bytes;
  FileKind kind;
};

// A size of 1024 makes a font even if its first bytes spell a signature. Without a signature, a
// shorter file is a range when it is whole characters, as 24 = 3 * 8 and 1016 = 127 * 8 are, and a
// font when it is not, as with 100. Longer ones without a signature, and empty ones, are unknown.
const DetectCase kDetect[] = {
    {"Font", Repeat(1024, 0), FileKind::Font},
    {"FontThatSpellsASignature", Text("QVXC") + Repeat(1020, 255), FileKind::Font},
    {"ShortFont", Repeat(100, 1), FileKind::Font},
    {"OneByte", Repeat(1, 1), FileKind::Font},
    {"Range", Repeat(24, 0x3C), FileKind::Range},
    {"RangeOf127", Repeat(1016, 0), FileKind::Range},
    {"Set", Text("QVXS") + Repeat(25, 255), FileKind::Set},
    {"SetSignatureOnly", Text("QVXS"), FileKind::Set},
    {"Sets", Text("LVXS") + Repeat(2500, 255), FileKind::Sets},
    {"Colours", Text("QVXC") + kDefaultColorBytes, FileKind::Colors},
    {"Project", Text("FPRJ") + Repeat(22370, 0), FileKind::Project},
    {"LongProject", Text("FPRJ") + Repeat(40000, 0), FileKind::Project},
    {"View", Text("VEDT") + Repeat(9600, 255), FileKind::View},
    {"Empty", {}, FileKind::Unknown},
    {"LongForeign", Repeat(3000, 'x'), FileKind::Unknown},
    {"LowerCaseSignature", Text("fprj") + Repeat(22370, 0), FileKind::Unknown},
};

class Detect : public ::testing::TestWithParam<DetectCase> {};

TEST_P(Detect, NamesTheKindBySignatureAndSize) {
  EXPECT_EQ(DetectFileKind(GetParam().bytes), GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Files, Detect, ::testing::ValuesIn(kDetect),
                         [](const auto& info) { return std::string(info.param.name); });

struct SavedNameCase {
  FileKind kind;
  const char* entered;
  // The filter picked in the save dialog, counted from 0. In these cases it matters for View
  // alone, where filter 1 leaves the name as entered.
  int filterIndex;
  const char* saved;
};

// An extension counts only at the very end of the name and in any case, so DEMO.FNT stays while
// tiles.sets, saved as a set, gains .set. A range never gets one here.
const SavedNameCase kSavedNames[] = {
    {FileKind::Font, "demo", 0, "demo.fnt"},
    {FileKind::Font, "demo", 1, "demo.fnt"},
    {FileKind::Font, "DEMO.FNT", 0, "DEMO.FNT"},
    {FileKind::Range, "part", 0, "part"},
    {FileKind::Range, "part.txt", 1, "part.txt"},
    {FileKind::Set, "tiles.sets", 0, "tiles.sets.set"},
    {FileKind::Sets, "tiles.set", 1, "tiles.set.sets"},
    {FileKind::Colors, "col", 0, "col.col"},
    {FileKind::Project, "work.PROJ", 0, "work.PROJ"},
    {FileKind::View, "screen", 0, "screen.ved"},
    {FileKind::View, "screen", 1, "screen"},
    {FileKind::View, "screen.VED", 0, "screen.VED"},
};

class SavedNames : public ::testing::TestWithParam<SavedNameCase> {};

TEST_P(SavedNames, FollowTheKindsExtensionRule) {
  const SavedNameCase& c = GetParam();
  EXPECT_EQ(SavedName(InfoOf(c.kind), c.entered, c.filterIndex), c.saved);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SavedNames, ::testing::ValuesIn(kSavedNames), [](const auto& info) {
  // Several cases share a kind, and GoogleTest needs unique names, so the index is added.
  return KindName(info.param.kind) + "_" + std::to_string(info.index);
});

TEST(KindTable, DescribesEveryKindInItsPlace) {
  // The kinds are listed by hand, so a new one has to be added here to be checked.
  for (FileKind kind : {FileKind::Unknown, FileKind::Font, FileKind::Range, FileKind::Set,
                        FileKind::Sets, FileKind::Colors, FileKind::Project, FileKind::View,
                        FileKind::Map, FileKind::Workspace}) {
    const FileKindInfo& info = InfoOf(kind);
    // Catches a row in the wrong place in the table, which would hand one kind the codecs of
    // another.
    EXPECT_EQ(info.kind, kind);
    // Maps are no part of the document; their own codecs write maps and workspaces.
    EXPECT_EQ(info.encode == nullptr,
              kind == FileKind::Unknown || kind == FileKind::Map || kind == FileKind::Workspace);
    EXPECT_EQ(info.decode == nullptr, kind == FileKind::Unknown);
  }
  EXPECT_EQ(InfoOf(FileKind::Set).size, kSetFileSize);
  EXPECT_EQ(InfoOf(FileKind::Project).size, 22374u);
  EXPECT_EQ(InfoOf(FileKind::View).size, 9604u);
}

}  // namespace
