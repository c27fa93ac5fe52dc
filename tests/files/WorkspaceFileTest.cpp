// The workspace file alone: bytes in, workspace or reason out, and back.
#include <gtest/gtest.h>

#include <random>

#include "FileTestKit.h"
#include "files/Codecs.h"
#include "files/Crc32.h"
#include "files/FileKinds.h"
#include "files/FileLayout.h"
#include "files/WorkspaceCodec.h"
#include "map/MapTestKit.h"

namespace {

// Low byte first: 300 becomes 0x2C, 0x01. Bits above the sixteenth are dropped.
Bytes U16(std::size_t v) { return {uint8_t(v), uint8_t(v >> 8)}; }

// A chunk as the file holds it; its CRC-32 from Crc32, which is checked
// against known values below.
Bytes Chunk(const std::string& tag, const Bytes& payload) {
  // The CRC covers the tag and the payload but not the length between them. With four bytes each
  // for tag, length and CRC, a chunk is 12 bytes longer than its payload.
  const Bytes tagged = Text(tag) + payload;
  return Text(tag) + LittleEndian(uint32_t(payload.size())) + payload + LittleEndian(Crc32(tagged));
}
// Six bytes, so the first chunk of a file starts at byte 6.
Bytes Head(int version = 1) { return Text("GBWS") + U16(std::size_t(version)); }
Bytes ProjectChunk(const Document& doc = Document()) { return Chunk("PROJ", EncodeProject(doc)); }
// The payload is a two-byte name length, the name without a terminator, and then a complete map
// file with its own signature.
Bytes MapChunk(const std::string& name, const AtariMap& map) {
  return Chunk("MAP ", U16(name.size()) + Text(name) + EncodeAtariMap(map));
}
// The payload is empty, so the CRC is that of the four tag bytes alone. It is written as a number
// here and checked against Crc32 in the test of known values.
const Bytes kEndChunk = Text("END ") + LittleEndian(0) + LittleEndian(0x58F17D10u);

// Three cells by two rows, as in the map file's own test.
AtariMap SmallMap() {
  AtariMap map = AtariMap::Blank(3, 2);
  // Only row 1 is changed, so row 0 keeps the values of a blank map and the bytes below show both
  // a default and a set row.
  map.rows[1] = MapRow{10, RowMode::Multicolor, true, {1, 2, 3, 4, 5}};
  map.cells = {0x00, 0x41, 0x80, 0x7F, 0xFF, 0x01};
  return map;
}
// Ten bytes of head with width 3 and height 2, two rows of eight bytes, and six cells: 10 + 16 + 6
// = 32. Each row starts with its font, so byte 10 is the font of row 0, which MapWithFont11 relies
// on.
const Bytes kSmallMapBytes = {'G', 'B', 'M', 'P', 1, 0, 3, 0, 2, 0,
                              1, 2, 0, 0, 24, 184, 134, 68,
                              10, 4, 1, 1, 2, 3, 4, 5,
                              0x00, 0x41, 0x80, 0x7F, 0xFF, 0x01};

TEST(Crc32, GivesTheKnownValues) {
  EXPECT_EQ(Crc32(Text("123456789")), 0xCBF43926u);
  EXPECT_EQ(Crc32(Text("")), 0u);
  EXPECT_EQ(Crc32(Text("The quick brown fox jumps over the lazy dog")), 0x414FA339u);
  EXPECT_EQ(Crc32(Text("END ")), 0x58F17D10u);
  // The second argument is the CRC so far: carrying on from "1234" with "56789" gives the value of
  // the whole "123456789".
  EXPECT_EQ(Crc32(Text("56789"), Crc32(Text("1234"))), 0xCBF43926u);
}

// ---- Golden bytes: every number of the head and the chunks laid out by hand.

TEST(WorkspaceFile, GoldenBytes) {
  const Workspace workspace{Document(), {{"lvl", SmallMap()}}};
  const Bytes project = EncodeProject(Document());
  ASSERT_EQ(project.size(), 22374u);
  // The lengths are low byte first: 0x5766 is 22374, the project, and 37 is 2 + 3 + 32 for name
  // length, name and map. The CRCs are plain numbers, so an error shared by the encoder and the
  // Chunk helper would still show here.
  const Bytes expected =
      Bytes{'G', 'B', 'W', 'S', 1, 0} +
      Text("PROJ") + Bytes{0x66, 0x57, 0, 0} + project + LittleEndian(0x26D02638u) +
      Text("MAP ") + Bytes{37, 0, 0, 0} + Bytes{3, 0, 'l', 'v', 'l'} + kSmallMapBytes +
      LittleEndian(0x5CD13E40u) +
      Text("END ") + Bytes{0, 0, 0, 0} + Bytes{0x10, 0x7D, 0xF1, 0x58};
  const Result<Bytes> bytes = EncodeWorkspace(workspace);
  ASSERT_TRUE(bytes.Ok()) << bytes.WhyNot();
  EXPECT_EQ(*bytes, expected);
}

TEST(WorkspaceFile, WithoutMapsIsTheProjectAndTheEnd) {
  const Result<Bytes> bytes = EncodeWorkspace(Workspace{Document::StartUp(), {}});
  ASSERT_TRUE(bytes.Ok());
  EXPECT_EQ(*bytes, Head() + ProjectChunk(Document::StartUp()) + kEndChunk);
}

// ---- Round trips.

Workspace SeveralMaps(unsigned seed) {
  // mt19937 gives the same sequence for the same seed everywhere, so a failing workspace can be
  // made again.
  std::mt19937 random(seed);
  Workspace w{RandomDocument(random), {}};
  const char* names[] = {"Level 1", "Ébène", "地図", "🎮 boss", "level 1", std::string(64, 'x').c_str()};
  // Width and height, by the same index as the names. They include the smallest map, a single
  // cell, and one of 1024 columns.
  const int sizes[][2] = {{40, 24}, {1, 1}, {128, 24}, {3, 200}, {1024, 2}, {7, 7}};
  for (int i = 0; i < 6; ++i) w.maps.push_back({i == 5 ? std::string(64, 'x') : names[i],
                                                RandomMap(random, sizes[i][0], sizes[i][1])});
  return w;
}

TEST(WorkspaceFile, ComesBackAsItWas) {
  std::mt19937 random(3);
  Workspace many{Document::StartUp(), {}};
  // As many maps as a workspace may hold. The number in each name keeps the names different, which
  // the encoder insists on.
  for (int i = 0; i < kWorkspaceMaxMaps; ++i)
    many.maps.push_back({"m" + std::to_string(i), RandomMap(random, 1 + i % 5, 1 + i % 3)});
  const Workspace cases[] = {{Document(), {}}, {Document::StartUp(), {}}, SeveralMaps(1), SeveralMaps(2),
                             {Document::StartUp(), {{"huge", AtariMap::Blank(1024, 1024)}}}, many};
  for (const Workspace& w : cases) {
    const Result<Bytes> bytes = EncodeWorkspace(w);
    ASSERT_TRUE(bytes.Ok()) << bytes.WhyNot();
    const Result<DecodedWorkspace> back = DecodeWorkspace(*bytes);
    ASSERT_TRUE(back.Ok()) << back.WhyNot();
    EXPECT_TRUE(back->workspace == w) << w.maps.size() << " maps";
    // The encoder writes no optional chunks, so a file of its own must leave nothing to skip.
    EXPECT_TRUE(back->skipped.empty());
  }
}

TEST(WorkspaceFile, KeepsTheMapsInTheirOrder) {
  const Workspace w = SeveralMaps(4);
  const Result<DecodedWorkspace> back = DecodeWorkspace(*EncodeWorkspace(w));
  ASSERT_TRUE(back.Ok());
  std::vector<std::string> names;
  for (const NamedMap& m : back->workspace.maps) names.push_back(m.name);
  EXPECT_EQ(names, (std::vector<std::string>{"Level 1", "Ébène", "地図", "🎮 boss", "level 1",
                                              std::string(64, 'x')}));
  // A width of 128 shows that Find returned the third map, not merely some map.
  EXPECT_EQ(back->workspace.Find("地図")->map.width, 128);
  // Names are compared with regard to case: "Level 1" and "level 1" are both present, and neither
  // answers to "LEVEL 1".
  EXPECT_EQ(back->workspace.Find("LEVEL 1"), nullptr);
}

// A later version's optional chunk (a small first letter) is passed over and
// named once, wherever it stands after the project.
TEST(WorkspaceFile, SkipsOptionalChunksAndSaysSoOnce) {
  // "note" occurs twice with a map between, so the test covers both that a tag is listed once, in
  // order of first appearance, and that reading goes on properly after a skipped chunk.
  const Bytes file = Head() + ProjectChunk() + Chunk("note", Text("hello")) + MapChunk("a", SmallMap()) +
                     Chunk("zzz ", {}) + Chunk("note", {}) + kEndChunk;
  const Result<DecodedWorkspace> back = DecodeWorkspace(file);
  ASSERT_TRUE(back.Ok()) << back.WhyNot();
  EXPECT_EQ(back->skipped, (std::vector<std::string>{"note", "zzz "}));
  EXPECT_TRUE(back->workspace == (Workspace{Document(), {{"a", SmallMap()}}}));
  const std::string note = SkippedChunksNote(back->skipped);
  EXPECT_NE(note.find("'note', 'zzz '"), std::string::npos) << note;
  EXPECT_NE(note.find("does not keep them"), std::string::npos) << note;
  // With nothing skipped there is no note, so a caller can test for an empty string.
  EXPECT_EQ(SkippedChunksNote({}), "");
}

// ---- Damaged files: refused with the reason, naming the chunk.

const Bytes kProject = ProjectChunk();
// The head, then 12 + 22374 bytes of project chunk. These constants are set up from top to bottom,
// so each may use only those above it.
const std::size_t kMapAt = 6 + kProject.size();  // 22392
const Bytes kTwoMaps = Head() + kProject + MapChunk("a", SmallMap()) + MapChunk("b", SmallMap()) + kEndChunk;
// A map chunk here takes 12 + 2 + 1 + 32 = 47 bytes, which puts the second map at 22439 and the
// END chunk at 22486.
const std::size_t kSecondMapAt = kMapAt + 12 + 2 + 1 + kSmallMapBytes.size();
const std::size_t kEndAt = kSecondMapAt + 12 + 2 + 1 + kSmallMapBytes.size();

// Works on its own copy, so the shared kTwoMaps stays intact. The place and the values must lie
// inside the bytes, since the index is not checked.
Bytes With(Bytes b, std::size_t at, std::initializer_list<uint8_t> values) {
  for (uint8_t v : values) b[at++] = v;
  return b;
}
// Changes a single bit, which a CRC-32 is certain to notice. The comma hands back the changed
// copy.
Bytes Flip(Bytes b, std::size_t at) { return b[at] ^= 0x10, b; }
// Keeps the first size bytes; size must not exceed the length.
Bytes Cut(const Bytes& b, std::size_t size) { return Bytes(b.begin(), b.begin() + std::ptrdiff_t(size)); }

Bytes MapWithFont11() {
  Bytes map = kSmallMapBytes;
  // Chunk computes the CRC after this change, so the chunk itself is sound and the refusal has to
  // come from reading the map.
  map[10] = 11;
  return Chunk("MAP ", U16(1) + Text("a") + map);
}

Bytes TooManyMaps() {
  Bytes b = Head() + kProject;
  // The <= makes 257 maps, m0 to m256, one above the limit. Their names differ, so the number of
  // maps is the only thing wrong.
  for (int i = 0; i <= kWorkspaceMaxMaps; ++i) b = b + MapChunk("m" + std::to_string(i), AtariMap::Blank(1, 1));
  return b + kEndChunk;
}

struct RefusedCase {
  const char* name;
  Bytes bytes;
  // Need only be a part of the message, so a case can leave out the beginning or the end.
  std::string reason;
};

const std::string kNoWorkspace = "it is no workspace file: it does not start with GBWS";
// The same offsets as text for the messages: 22392, 22439 and 22486.
const std::string kAt = std::to_string(kMapAt), kAt2 = std::to_string(kSecondMapAt), kEnd = std::to_string(kEndAt);

// Most cases spoil one thing and keep the rest valid, so the reason shows which check spoke. A
// changed tag is reported as damage because the CRC covers it, while an unknown capital tag with a
// right CRC is an unknown kind. A damaged optional chunk is refused too, although its content
// would be skipped. In ProjectCutShort, 20000 - 6 - 8 leaves the 19986 bytes named. For bad UTF-8,
// the byte given is where the broken character starts: "ab" followed by two of three bytes gives
// byte 2.
const RefusedCase kRefused[] = {
    {"Empty", {}, kNoWorkspace},
    {"LowerCaseSignature", With(kTwoMaps, 0, {'g', 'b', 'w', 's'}), kNoWorkspace},
    {"OnlyTheSignature", Text("GBWS"), "it is cut short: 4 bytes, not even the version"},
    {"HalfAVersion", Text("GBWS") + Bytes{1}, "it is cut short: 5 bytes, not even the version"},
    {"Version0", With(kTwoMaps, 4, {0, 0}), "it is a workspace file of version 0; this program reads version 1"},
    {"Version2", With(kTwoMaps, 4, {2, 0}), "it is a workspace file of version 2; this program reads version 1"},
    {"NoChunks", Head(), "it has no PROJ chunk: the file ends after its version"},
    {"CutInAChunkHead", Head() + Text("PRO"), "it is cut short: the chunk at byte 6 has 3 of the 8 bytes of its tag and length"},
    {"ProjectCutShort", Cut(kTwoMaps, 20000),
     "the PROJ chunk at byte 6 runs past the end of the file: it holds 22374 bytes and a CRC-32, and 19986 bytes follow its length"},
    {"LengthPastTheEnd", With(kTwoMaps, kMapAt + 4, {0xFF, 0xFF, 0xFF, 0xFF}),
     "the MAP chunk at byte " + kAt + " runs past the end of the file: it holds 4294967295 bytes"},
    {"CrcOfProjectWrong", Flip(kTwoMaps, 100), "the PROJ chunk at byte 6 is damaged: its CRC-32 is $26D02638 where its bytes give $"},
    {"CellChanged", Flip(kTwoMaps, kSecondMapAt + 12 + 3 + 28), "the MAP chunk at byte " + kAt2 + " is damaged"},
    {"TagChanged", With(kTwoMaps, kMapAt, {'M', 'A', 'P', 'S'}), "the 'MAPS' chunk at byte " + kAt + " is damaged"},
    {"StoredCrcChanged", Flip(kTwoMaps, kTwoMaps.size() - 1), "the END chunk at byte " + kEnd + " is damaged"},
    {"NoEnd", Cut(kTwoMaps, kEndAt),
     "it has no END chunk: the file ends with the MAP chunk at byte " + kAt2 + " after " + kEnd + " bytes; it may be cut short"},
    {"EndCutShort", Cut(kTwoMaps, kTwoMaps.size() - 1), "the END chunk at byte " + kEnd + " runs past the end of the file"},
    {"BytesAfterTheEnd", kTwoMaps + Bytes{0}, "1 bytes follow the END chunk at byte " + kEnd + "; nothing may"},
    {"ChunkAfterTheEnd", kTwoMaps + Chunk("note", {}), "12 bytes follow the END chunk"},
    {"EndNotEmpty", Head() + kProject + Chunk("END ", {0}), "the END chunk at byte " + kAt + " holds 1 bytes; it is empty"},
    {"MapFirst", Head() + MapChunk("a", SmallMap()) + kProject + kEndChunk,
     "it has no PROJ chunk first: the MAP chunk at byte 6 comes before any project"},
    {"OptionalChunkFirst", Head() + Chunk("note", {}) + kProject + kEndChunk,
     "it has no PROJ chunk first: the 'note' chunk at byte 6 comes before any project"},
    {"OnlyTheEnd", Head() + kEndChunk, "it has no PROJ chunk first: the END chunk at byte 6"},
    {"TwoProjects", Head() + kProject + kProject + kEndChunk, "a second PROJ chunk at byte " + kAt + ": a workspace holds one project"},
    {"ProjectShort", Head() + Chunk("PROJ", Cut(EncodeProject(Document()), 22373)) + kEndChunk,
     "the PROJ chunk at byte 6 holds 22373 bytes where a project takes 22374"},
    {"ProjectOfOtherBytes", Head() + Chunk("PROJ", Text("QVXS") + Repeat(22370, 0)) + kEndChunk,
     "the PROJ chunk at byte 6: This file is not project QVX!"},
    {"SameNameTwice", Head() + kProject + MapChunk("a", SmallMap()) + MapChunk("a", AtariMap()) + kEndChunk,
     "the MAP chunk at byte " + kAt2 + " (map 2) is named 'a' like map 1; each map's name is its own"},
    {"NameOfNoBytes", Head() + kProject + Chunk("MAP ", U16(0) + kSmallMapBytes) + kEndChunk,
     "the MAP chunk at byte " + kAt + " (map 1) gives its name 0 bytes; a map's name is 1 to 64"},
    {"NameOf65Bytes", Head() + kProject + MapChunk(std::string(65, 'n'), SmallMap()) + kEndChunk,
     "(map 1) gives its name 65 bytes; a map's name is 1 to 64"},
    {"NamePastTheChunk", Head() + kProject + Chunk("MAP ", U16(9) + Text("abc")) + kEndChunk,
     "(map 1) is too short for its name of 9 bytes"},
    {"NoNameLength", Head() + kProject + Chunk("MAP ", {1}) + kEndChunk, "(map 1) is too short to hold a name"},
    {"NameNotUtf8", Head() + kProject + MapChunk("\xC3(", SmallMap()) + kEndChunk,
     "(map 1): a map's name is UTF-8 text; byte 0 is none"},
    {"NameOverlong", Head() + kProject + MapChunk("a\xC0\x80", SmallMap()) + kEndChunk, "byte 1 is none"},
    {"NameSurrogate", Head() + kProject + MapChunk("\xED\xA0\x80", SmallMap()) + kEndChunk, "byte 0 is none"},
    {"NameCutInACharacter", Head() + kProject + MapChunk("ab\xE5\x9C", SmallMap()) + kEndChunk, "byte 2 is none"},
    {"NameWithATab", Head() + kProject + MapChunk("a\tb", SmallMap()) + kEndChunk,
     "(map 1): a map's name has no control characters; byte 1 is one"},
    {"MapDamaged", Head() + kProject + MapWithFont11() + kEndChunk,
     "the MAP chunk at byte " + kAt + " (map 1), 'a': row 0 has font 11; a row's font is 1..10"},
    {"MapOfNoCells", Head() + kProject + Chunk("MAP ", U16(1) + Text("a")) + kEndChunk,
     "(map 1), 'a': it is no map file"},
    {"TooManyMaps", TooManyMaps(), "(map 257) is one too many: a workspace holds at most 256 maps"},
    {"UnknownCapitalTag", Head() + kProject + Chunk("XTRA", {}) + kEndChunk,
     "the 'XTRA' chunk at byte " + kAt + " is of a kind this program does not know"},
    {"TagOfADigit", Head() + kProject + Chunk("1abc", {}) + kEndChunk,
     "the '1abc' chunk at byte " + kAt + " has a tag that starts with no letter"},
    {"TagOfOtherBytes", Head() + kProject + Bytes{'M', 0xC1, 'P', ' ', 0, 0, 0, 0, 0, 0, 0, 0} + kEndChunk,
     "the chunk at byte " + kAt + " has no tag of four ASCII characters ($4D C1 50 20)"},
    {"OptionalChunkDamaged", Flip(Head() + kProject + Chunk("note", Text("x")) + kEndChunk, kMapAt + 8),
     "the 'note' chunk at byte " + kAt + " is damaged"},
};

// GoogleTest finds this by the argument's type and prints the short name in place of the raw bytes
// of the struct.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefusedWorkspaceFile : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedWorkspaceFile, SaysWhyNamingTheChunk) {
  const Result<DecodedWorkspace> w = DecodeWorkspace(GetParam().bytes);
  ASSERT_FALSE(w.Ok());
  // On failure the full message is printed, since find alone would only say that the part was not
  // in it.
  EXPECT_NE(w.WhyNot().find(GetParam().reason), std::string::npos) << w.WhyNot();
}

INSTANTIATE_TEST_SUITE_P(Damaged, RefusedWorkspaceFile, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WorkspaceFile, CutAtEveryLengthIsRefused) {
  // Every length from 0 to one byte short of the whole is tried, cuts at chunk borders included;
  // there the missing END chunk is what gives the file away.
  for (std::size_t size = 0; size < kTwoMaps.size(); ++size) {
    const Result<DecodedWorkspace> w = DecodeWorkspace(Cut(kTwoMaps, size));
    ASSERT_FALSE(w.Ok()) << size;
    EXPECT_FALSE(w.WhyNot().empty()) << size;
  }
  // The uncut file decodes, so the refusals above are due to the cutting.
  EXPECT_TRUE(DecodeWorkspace(kTwoMaps).Ok());
}

TEST(WorkspaceFile, ForeignFilesAreRefused) {
  std::mt19937 random(7);
  // Takes random by reference, so each call goes on in the sequence and the three noise files
  // differ.
  auto noise = [&](std::size_t n) {
    Bytes b(n);
    for (uint8_t& v : b) v = uint8_t(random());
    return b;
  };
  const struct {
    const char* name;
    Bytes bytes;
  } foreign[] = {
      {"project", EncodeProject(Document::StartUp())},
      {"map", kSmallMapBytes},
      {"font", Bytes(DefaultFont, DefaultFont + kFontBytes)},
      {"colours", EncodeColors(Colors())},
      {"noise", noise(30000)},
      {"noise after the head", Head() + noise(30000)},
      {"noise after the project", Head() + kProject + noise(30000)},
  };
  for (const auto& f : foreign) {
    const Result<DecodedWorkspace> w = DecodeWorkspace(f.bytes);
    EXPECT_FALSE(w.Ok()) << f.name;
    EXPECT_FALSE(w.WhyNot().empty()) << f.name;
  }
}

// What could not be read back is not written.
TEST(WorkspaceFile, AWorkspaceThatCouldNotBeReadIsNotWritten) {
  Workspace tooMany{Document(), std::vector<NamedMap>(kWorkspaceMaxMaps + 1)};
  // Names all 257 maps differently, so that their number is the only reason left to refuse.
  for (int i = 0; i <= kWorkspaceMaxMaps; ++i) tooMany.maps[std::size_t(i)].name = std::to_string(i);
  const struct {
    Workspace w;
    std::string reason;
  } cases[] = {
      {{Document(), {{"a", {}}, {"a", {}}}}, "two maps are named 'a'; each map's name is its own"},
      {{Document(), {{"", {}}}}, "map 1: a map's name is 1 to 64 bytes, not 0"},
      {{Document(), {{"a", {}}, {std::string(65, 'b'), {}}}}, "map 2: a map's name is 1 to 64 bytes, not 65"},
      {{Document(), {{"\xFF", {}}}}, "map 1: a map's name is UTF-8 text; byte 0 is none"},
      {{Document(), {{"line\n", {}}}}, "map 1: a map's name has no control characters; byte 4 is one"},
      {tooMany, "a workspace holds at most 256 maps, not 257"},
  };
  for (const auto& c : cases) {
    const Result<Bytes> bytes = EncodeWorkspace(c.w);
    ASSERT_FALSE(bytes.Ok()) << c.reason;
    // Here the message must match in full, unlike the decoder's cases above.
    EXPECT_EQ(bytes.WhyNot(), c.reason);
  }
}

// ---- The kind in the table.

TEST(WorkspaceFileKind, IsKnownBySignatureAndByName) {
  EXPECT_EQ(DetectFileKind(kTwoMaps), FileKind::Workspace);
  // The signature alone settles the kind, even with the version missing.
  EXPECT_EQ(DetectFileKind(Text("GBWS")), FileKind::Workspace);
  // The bytes match no signature, so the name decides, without regard to case.
  EXPECT_EQ(DetectFileKind(Bytes{1, 2, 3}, "game.GBW"), FileKind::Workspace);
  const FileKindInfo& info = InfoOf(FileKind::Workspace);
  EXPECT_STREQ(info.extension, ".gbw");
  EXPECT_EQ(info.size, kWorkspaceMaxFileSize);
  EXPECT_EQ(LargestFileSize(), kWorkspaceMaxFileSize);
  EXPECT_EQ(SavedName(info, "game", 0), "game.gbw");
  EXPECT_EQ(SavedName(info, "game.GBW", 0), "game.GBW");
}

// The largest workspace the editor can save is no larger than the bound.
TEST(WorkspaceFileKind, TheBoundHoldsTheLargestWorkspace) {
  // Twelve bytes around the payload, two for the name length, the longest name of 64 bytes and the
  // largest map.
  const std::size_t largestMap = 12 + 2 + 64 + AtariMapFileSize(1024, 1024);
  // Head, project chunk, 256 of the largest map chunks and the END chunk. A change to the limits
  // on maps, names or map size has to change the bound with them, or a file the editor saved could
  // exceed it.
  EXPECT_EQ(kWorkspaceMaxFileSize, 6 + 12 + 22374 + 256 * largestMap + 12);
}

TEST(WorkspaceFileKind, LeavesTheDocumentAloneWhereOnlyThatIsWanted) {
  Document doc = Document::StartUp();
  // This decoder can fill only a Document, which has no room for the maps. It refuses a valid
  // workspace instead of dropping them, and doc must keep its start-up state.
  const Result<void> loaded = InfoOf(FileKind::Workspace).decode(kTwoMaps, FilePart{}, doc);
  EXPECT_EQ(loaded.WhyNot(), "it is a workspace; it opens as a whole, with its maps");
  EXPECT_EQ(doc, Document::StartUp());
}

TEST(WorkspaceFileKind, DescribesTheProjectAndTheMaps) {
  Document doc = Document::StartUp();
  const Workspace w{doc, {{"title", AtariMap::Blank(40, 24)}, {"地図", AtariMap::Blank(128, 3)}}};
  const Bytes bytes = *EncodeWorkspace(w);
  const FileReport report = DescribeFile(bytes, bytes.size());
  EXPECT_EQ(report.kind, FileKind::Workspace);
  // Must hold before the last three figures are taken below, as end() - 3 would otherwise point
  // before the beginning.
  ASSERT_GE(report.figures.size(), 3u);
  EXPECT_EQ(report.figures.front(), "font 1: 127 of 128 characters drawn");
  // The project's figures come first and the maps follow in file order, so the last three are the
  // count and one line for each map.
  EXPECT_EQ(std::vector<std::string>(report.figures.end() - 3, report.figures.end()),
            (std::vector<std::string>{"2 maps", "map 'title': 40 x 24 cells", "map '地図': 128 x 3 cells"}));
  EXPECT_TRUE(report.problems.empty());

  // Byte 100 lies inside the project's payload, so its CRC no longer fits and the reason becomes a
  // problem in the report.
  const FileReport damaged = DescribeFile(Flip(bytes, 100), bytes.size());
  EXPECT_EQ(damaged.problems.size(), 1u);
  EXPECT_NE(damaged.problems.front().find("the PROJ chunk at byte 6 is damaged"), std::string::npos);
}

}  // namespace
