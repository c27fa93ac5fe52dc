/*
 * Describes the file kinds in one table and answers questions from it: what kind some bytes are,
 * what name a save gets, how large a file can be, and what a file holds. Small adapters give the
 * codecs a common shape, so that a caller can encode or decode a part of a document through the
 * table. The report instead detects the kind, finds its sections through a layout and reads the
 * raw bytes, because decoding would hide damaged values. Maps and workspaces are decoded by their
 * own codecs first, and a failure there becomes the report's problem.
 */
#include "files/FileKinds.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "files/BinaryFile.h"
#include "files/FileLayout.h"
#include "files/WorkspaceCodec.h"

namespace {

constexpr char kFontFilters[] = "Font (*.fnt)|*.fnt|All files (*.*)|*";

// The codecs as the table calls them: each reads or writes the part of the
// document its kind holds.

Bytes EncodeFontPart(const Document& doc, const FilePart& part) {
  // The part's numbers index the document's tables without a check here, so they must be in range
  // before an adapter is called.
  return EncodeFont(doc.FontBank[part.font]);
}
Bytes EncodeRangePart(const Document& doc, const FilePart& part) {
  return EncodeFontRange(doc.FontBank[part.font], part.from, part.to);
}
// A font range loads as a font: its characters from 0 on, the rest blank.
Result<void> DecodeFontPart(ByteSpan bytes, const FilePart& part, Document& doc) {
  // Any bytes make a font, so this adapter has no failure to report.
  doc.FontBank[part.font] = DecodeFont(bytes);
  return {};
}

Bytes EncodeSetPart(const Document& doc, const FilePart& part) {
  return EncodeSet(doc.SetTable[part.set]);
}
Result<void> DecodeSetPart(ByteSpan bytes, const FilePart& part, Document& doc) {
  // Decoded into a value of its own first: on failure the document keeps its set.
  const Result<SetCells> set = DecodeSet(bytes);
  if (!set.Ok()) return Fail(set.WhyNot());
  doc.SetTable[part.set] = *set;
  return {};
}

Bytes EncodeSetsPart(const Document& doc, const FilePart&) { return EncodeAllSets(doc); }
Result<void> DecodeSetsPart(ByteSpan bytes, const FilePart&, Document& doc) {
  const Result<AllSets> sets = DecodeAllSets(bytes);
  if (!sets.Ok()) return Fail(sets.WhyNot());
  // File entries count from 0 and the table's sets from 1: entry 0 becomes set 1, and set 0 is
  // left alone.
  for (int s = 1; s <= kSetCount; ++s) doc.SetTable[s] = (*sets)[s - 1];
  return {};
}

// Entry 0 of the colour tables belongs to no register and is kept as it is.
void AssignColors(Colors& to, const Colors& from) {
  for (int k = kLum; k <= kPf3; ++k) {
    to.ColorRegisters[k] = from.ColorRegisters[k];
    to.DisplayColors[k] = from.DisplayColors[k];
  }
}

Bytes EncodeColorsPart(const Document& doc, const FilePart&) { return EncodeColors(doc.colors); }
Result<void> DecodeColorsPart(ByteSpan bytes, const FilePart&, Document& doc) {
  const Result<Colors> colors = DecodeColors(bytes);
  if (!colors.Ok()) return Fail(colors.WhyNot());
  AssignColors(doc.colors, *colors);
  return {};
}

Bytes EncodeProjectPart(const Document& doc, const FilePart&) { return EncodeProject(doc); }
// Font 0 and set 0 are in no file; they keep what they hold.
Result<void> DecodeProjectPart(ByteSpan bytes, const FilePart&, Document& doc) {
  // The whole project is decoded apart from doc, so a failure leaves doc unchanged. The parts are
  // then copied one by one, since assigning the whole document would also overwrite font 0, set 0
  // and colour entry 0.
  const Result<Document> project = DecodeProject(bytes);
  if (!project.Ok()) return Fail(project.WhyNot());
  for (int f = 1; f <= kFontCount; ++f) doc.FontBank[f] = project->FontBank[f];
  for (int s = 1; s <= kSetCount; ++s) doc.SetTable[s] = project->SetTable[s];
  AssignColors(doc.colors, project->colors);
  doc.ViewMap = project->ViewMap;
  return {};
}

Bytes EncodeViewPart(const Document& doc, const FilePart&) { return EncodeViewMap(doc.ViewMap); }
Result<void> DecodeViewPart(ByteSpan bytes, const FilePart&, Document& doc) {
  const Result<MapCells> map = DecodeViewMap(bytes);
  if (!map.Ok()) return Fail(map.WhyNot());
  doc.ViewMap = *map;
  return {};
}

// A map is no part of the document: the map editor reads and writes it with
// its own codec, and a map given where a part of the document is wanted says so.
Result<void> DecodeMapPart(ByteSpan, const FilePart&, Document&) {
  return Fail("it is a map; it opens in the map editor");
}

// A workspace is more than the document: it opens as a whole, maps and all.
Result<void> DecodeWorkspacePart(ByteSpan, const FilePart&, Document&) {
  return Fail("it is a workspace; it opens as a whole, with its maps");
}

// InfoOf uses the FileKind value as the index, so the rows must stand in the order of the
// enumeration. Empty texts carry meaning: a kind without a signature is not found by its first
// bytes, and one without a load title is not found by its name. A size of 0 means that the kind
// has no fixed size. Unknown has no codecs, and maps and workspaces have a null encoder, so a
// caller must test the pointer before calling it.
const std::array<FileKindInfo, 10> kKinds = {{
    {FileKind::Unknown, "an", "unknown", "", "", 0, "", "", "", ExtensionRule::AsEntered, "",
     nullptr, nullptr},
    {FileKind::Font, "a", "font", ".fnt", "", kFontFileSize, "Load font (.fnt)",
     "Save font (.fnt)", kFontFilters, ExtensionRule::Always, "", EncodeFontPart, DecodeFontPart},
    // A range is not a whole font: its name stays exactly as entered.
    {FileKind::Range, "a", "font range", ".fnt", "", 0, "", "Save font (.fnt)", kFontFilters,
     ExtensionRule::AsEntered, "", EncodeRangePart, DecodeFontPart},
    {FileKind::Set, "a", "one-set", ".set", "QVXS", kSetFileSize, "Load set (.set)",
     "Save set (.set)", "Set (*.set)|*.set|All files (*.*)|*", ExtensionRule::Always, "Error!",
     EncodeSetPart, DecodeSetPart},
    {FileKind::Sets, "an", "all-sets", ".sets", "LVXS", kAllSetsFileSize, "Load sets (.sets)",
     "Save all sets (.sets)", "Sets (*.sets)|*.sets|All files (*.*)|*", ExtensionRule::Always,
     "Error!", EncodeSetsPart, DecodeSetsPart},
    {FileKind::Colors, "a", "colour", ".col", "QVXC", kColorFileSize, "Load colors (.col)",
     "Save colors (.col)", "Text (*.col)|*.col|All files (*.*)|*", ExtensionRule::Always,
     "Error!", EncodeColorsPart, DecodeColorsPart},
    {FileKind::Project, "a", "project", ".proj", "FPRJ", kProjectFileSize, "Load project (.proj)",
     "Save project (.proj)", "Project (*.proj)|*.proj|All files (*.*)|*", ExtensionRule::Always,
     "Error!", EncodeProjectPart, DecodeProjectPart},
    {FileKind::View, "a", "view editor", ".ved", "VEDT", kViewFileSize,
     "Load View Editor data (.ved)", "Save View Editor data (.ved)",
     "View Editor data (*.ved)|*.ved|All files (*.*)|*", ExtensionRule::FirstFilter, "Error...",
     EncodeViewPart, DecodeViewPart},
    {FileKind::Map, "a", "map", ".gbmap", "GBMP", AtariMapFileSize(kAtariMapMaxSide, kAtariMapMaxSide),
     "Open map (.gbmap)", "Save map (.gbmap)", "Map (*.gbmap)|*.gbmap|All files (*.*)|*",
     ExtensionRule::Always, "Error!", nullptr, DecodeMapPart},
    {FileKind::Workspace, "a", "workspace", ".gbw", "GBWS", kWorkspaceMaxFileSize,
     "Open workspace (.gbw)", "Save workspace (.gbw)", "Workspace (*.gbw)|*.gbw|All files (*.*)|*",
     ExtensionRule::Always, "Error!", nullptr, DecodeWorkspacePart},
}};

// Where each part sits in a file kind; a count of 0 where the kind does not
// hold it. The decoders turn damaged values into empty cells, so finding them
// needs the raw bytes at these places.
struct Layout {
  // An offset means something only when its count is above 0 or its flag is set; 0 is also a real
  // offset, that of a font file's rows.
  std::size_t fontsAt = 0, fontCount = 0;
  std::size_t setsAt = 0, setCount = 0;
  std::size_t colorsAt = 0;
  bool colors = false;
  std::size_t mapAt = 0;
  bool map = false;
};

// Kinds not named in the switch get an empty layout, so none of the section reports would run for
// them.
Layout LayoutOf(FileKind kind) {
  Layout l;
  switch (kind) {
    case FileKind::Font:
    case FileKind::Range: l.fontsAt = 0, l.fontCount = 1; break;
    case FileKind::Set: l.setsAt = kSignatureSize, l.setCount = 1; break;
    case FileKind::Sets: l.setsAt = kSignatureSize, l.setCount = kSetCount; break;
    case FileKind::Colors: l.colorsAt = kSignatureSize, l.colors = true; break;
    case FileKind::View: l.mapAt = kSignatureSize, l.map = true; break;
    case FileKind::Project:
      l.fontsAt = kProjectFontsAt, l.fontCount = kFontCount;
      l.setsAt = kProjectSetsAt, l.setCount = kSetCount;
      l.colorsAt = kProjectColorsAt, l.colors = true;
      l.mapAt = kProjectMapAt, l.map = true;
      break;
    default: break;
  }
  return l;
}

// As the decoders read: bytes past the end are 0.
uint8_t ByteAt(ByteSpan b, std::size_t at) { return at < b.size() ? b[at] : 0; }
// Little-endian, as ByteReader reads: the bytes 34 12 00 00 give $1234. The upper bytes are
// widened before the shift, so that the top one does not land in the sign bit of an int.
uint32_t U32At(ByteSpan b, std::size_t at) {
  return ByteAt(b, at) | uint32_t(ByteAt(b, at + 1)) << 8 | uint32_t(ByteAt(b, at + 2)) << 16 |
         uint32_t(ByteAt(b, at + 3)) << 24;
}

// Reads four characters whatever the text's length, so the caller must check the length first.
// Going through U32At gives the number the same byte order as one read from a file.
uint32_t SignatureOf(const char* s) {
  return U32At(ByteSpan(reinterpret_cast<const uint8_t*>(s), 4), 0);
}

// Digits are put in front, lowest first: 26 gives A, then 1, so "$1A". The loop tests after its
// first pass, so 0 becomes "$0" and not a bare "$".
std::string Hex(uint32_t v) {
  static const char* digits = "0123456789ABCDEF";
  std::string s;
  do s.insert(s.begin(), digits[v % 16]); while (v /= 16);
  return "$" + s;
}

constexpr std::size_t kListedProblems = 5;

// Collects out-of-range values, listing the first few and counting the rest.
class Damage {
 public:
  // Keeps a reference to the list and writes to it once more when destroyed, so the list must
  // outlive this object.
  explicit Damage(std::vector<std::string>& problems) : problems_(problems) {}
  // The closing line comes when the object goes out of scope, once the count is final: eight bad
  // values give five lines and "... and 3 more".
  ~Damage() {
    if (count_ > kListedProblems)
      problems_.push_back("... and " + std::to_string(count_ - kListedProblems) + " more");
  }
  void Add(const std::string& text) {
    if (++count_ <= kListedProblems) problems_.push_back(text);
  }

 private:
  std::vector<std::string>& problems_;
  std::size_t count_ = 0;
};

// Counts the characters that have at least one pixel. A project's blank fonts get no line of their
// own.
void DescribeFonts(ByteSpan b, const Layout& l, FileReport& r) {
  // A range has no stored count, so its length gives it: 80 bytes are 10 characters. Other kinds
  // take the full count, and rows past the end read as blank.
  const int chars = r.kind == FileKind::Range ? int(b.size() / 8) : kCharCount;
  for (std::size_t f = 0; f < l.fontCount; ++f) {
    int drawn = 0;
    for (int c = 0; c < chars; ++c) {
      bool any = false;
      // One row that is not 0 is enough for the character to count as drawn.
      for (int y = 0; y < 8; ++y)
        any |= ByteAt(b, l.fontsAt + kFontBytes * f + 8 * std::size_t(c) + std::size_t(y)) != 0;
      drawn += any;
    }
    if (r.kind == FileKind::Range)
      r.figures.push_back(std::to_string(chars) +
                          " characters, which ones the file does not record; " +
                          std::to_string(drawn) + " drawn");
    else if (l.fontCount == 1)
      r.figures.push_back("128 characters, " + std::to_string(drawn) + " drawn");
    else if (drawn > 0)
      r.figures.push_back("font " + std::to_string(f + 1) + ": " + std::to_string(drawn) +
                          " of 128 characters drawn");
  }
  // An empty list means here that no font had a drawn character. That holds only while fonts are
  // described before any other section adds figures.
  if (l.fontCount > 1 && r.figures.empty()) r.figures.push_back("all ten fonts are blank");
}

// Counts filled cells and the sets that have any, and lists bytes that would load as empty without
// being the empty mark.
void DescribeSets(ByteSpan b, const Layout& l, FileReport& r) {
  int inUse = 0, filled = 0;
  Damage damage(r.problems);
  for (std::size_t s = 0; s < l.setCount; ++s) {
    bool used = false;
    for (std::size_t i = 0; i < kSetBytes; ++i) {
      const uint8_t v = ByteAt(b, l.setsAt + kSetBytes * s + i);
      // Cells past the end of a short file read as 0, which is a character code, so they count as
      // filled, just as they load.
      if (v <= 127) ++filled, used = true;
      // 255 is the proper empty mark and passes in silence. A byte such as 200 also loads as
      // empty, but the user is told, since something was lost.
      if (v != 0xFF && SetCellOfByte(v) == -1)
        damage.Add((l.setCount > 1 ? "set " + std::to_string(s + 1) + " " : "") + "cell " +
                   std::to_string(i) + ": byte " + std::to_string(v) +
                   " is no character code and not the empty mark 255; it loads as empty");
    }
    inUse += used;
  }
  if (l.setCount == 1)
    r.figures.push_back("25 cells, " + std::to_string(filled) + " filled");
  else
    r.figures.push_back("sets: " + std::to_string(inUse) + " of 100 in use, " +
                        std::to_string(filled) + " cells filled");
}

void DescribeColors(ByteSpan b, const Layout& l, FileReport& r) {
  static const char* names[] = {"LUM", "BAK", "PF0", "PF1", "PF2", "PF3"};
  // The six register bytes, then the six display colours.
  const std::size_t displayAt = l.colorsAt + 6;
  // The names stand in the order in which WriteColorValues writes the values, LUM first, so k
  // serves both as name index and as place in the file.
  for (std::size_t k = 0; k < 6; ++k) {
    const uint8_t reg = ByteAt(b, l.colorsAt + k);
    // Shown from the low byte up: the stored bytes 1 2 3 0 appear as "1 2 3". The fourth byte is
    // no part of the colour and is reported when it is not 0.
    const uint32_t rgb = U32At(b, displayAt + 4 * k);
    r.figures.push_back(std::string(names[k]) + ": register " + std::to_string(reg) + " (" +
                        Hex(reg) + "), display colour " + std::to_string(rgb & 0xFF) + " " +
                        std::to_string((rgb >> 8) & 0xFF) + " " + std::to_string((rgb >> 16) & 0xFF));
    if (rgb >> 24)
      r.problems.push_back(std::string("display colour of ") + names[k] + " has fourth byte " +
                           std::to_string(rgb >> 24) + " where 0 belongs");
  }
}

void DescribeMap(ByteSpan b, const Layout& l, FileReport& r) {
  int filled = 0;
  Damage damage(r.problems);
  for (int row = 0; row < kMapRows; ++row)
    for (int col = 0; col < kMapColumns; ++col) {
      // Cells lie row by row, four bytes each. The cast to a signed number makes the bytes FF FF
      // FF FF the empty value -1 instead of a huge code.
      const int32_t v = int32_t(U32At(b, l.mapAt + 4 * std::size_t(kMapColumns * row + col)));
      if (IsCharCode(v)) ++filled;
      // A stored -1 is a genuine empty cell; any other value that MapCellOfValue turns into -1 is
      // damage.
      if (v != -1 && MapCellOfValue(v) == -1)
        damage.Add("map cell column " + std::to_string(col) + " row " + std::to_string(row) +
                   ": " + std::to_string(v) + " is no character code and not -1; it loads as empty");
    }
  r.figures.push_back("view map: " + std::to_string(filled) + " of 2400 cells filled");
}

std::string ModeName(RowMode mode) { return mode == RowMode::HiRes ? "hi-res" : "multicolour"; }

// The size, then the rows as runs of rows alike in font, mode and colours.
void DescribeAtariMap(ByteSpan b, FileReport& r) {
  // The decoder checks length and values itself, so a map that fails yields its reason as the one
  // problem and no figures.
  const Result<AtariMap> map = DecodeAtariMap(b);
  if (!map.Ok()) {
    r.problems.push_back(map.WhyNot());
    return;
  }
  r.figures.push_back(std::to_string(map->width) + " x " + std::to_string(map->height) + " cells");
  // Each pass reports one run and the next starts just after it: with rows 0 to 3 alike and row 4
  // different, the first pass ends with last = 3 and prints "rows 0-3", and the second starts at
  // 4.
  for (int first = 0, last = 0; first < map->height; first = last + 1) {
    const MapRow& row = map->rows[first];
    auto alike = [&](const MapRow& o) { return o.font == row.font && o.mode == row.mode && o.ownColors == row.ownColors; };
    // Rows are compared with the first of the run. The bound is tested before the next row is
    // read, so the run stops at the map's last row.
    for (last = first; last + 1 < map->height && alike(map->rows[last + 1]);) ++last;
    r.figures.push_back((first == last ? "row " + std::to_string(first)
                                       : "rows " + std::to_string(first) + "-" + std::to_string(last)) +
                        ": font " + std::to_string(row.font) + ", " + ModeName(row.mode) + ", " +
                        (row.ownColors ? "colours of their own" : "the document's colours"));
  }
}

// The project as a project file's figures, then the maps with their sizes.
void DescribeWorkspace(ByteSpan b, FileReport& r) {
  // Decoding must come before the raw reading below, because subspan does not check its range. A
  // successful decode has to mean that the project chunk comes first and is complete.
  const Result<DecodedWorkspace> decoded = DecodeWorkspace(b);
  if (!decoded.Ok()) {
    r.problems.push_back(decoded.WhyNot());
    return;
  }
  const Layout l = LayoutOf(FileKind::Project);
  // Skips the workspace's head and the chunk's head, so that the offsets of a project file's
  // layout fit this view unchanged.
  const ByteSpan project = b.subspan(kWorkspaceHeadSize + kChunkHeadSize, kProjectFileSize);
  DescribeFonts(project, l, r);
  DescribeSets(project, l, r);
  DescribeColors(project, l, r);
  DescribeMap(project, l, r);
  const std::vector<NamedMap>& maps = decoded->workspace.maps;
  r.figures.push_back(maps.size() == 1 ? "1 map" : std::to_string(maps.size()) + " maps");
  for (const NamedMap& m : maps)
    r.figures.push_back("map '" + m.name + "': " + std::to_string(m.map.width) + " x " +
                        std::to_string(m.map.height) + " cells");
  // Chunks the decoder passed over are a figure, not a problem; an empty note adds no line.
  if (const std::string note = SkippedChunksNote(decoded->skipped); !note.empty()) r.figures.push_back(note);
}

// Compares the whole file's size with the kind's fixed one: a font of 1001 bytes is "short: 1001
// of 1024 bytes". The message goes to the front of the list, because a wrong length explains many
// of the problems after it. A range may have any length and is left out.
void DescribeSize(std::size_t size, const FileKindInfo& info, FileReport& r) {
  if (info.kind == FileKind::Range) return;
  const std::string expected = std::to_string(info.size);
  if (size < info.size)
    r.problems.insert(r.problems.begin(),
                      "short: " + std::to_string(size) + " of " + expected +
                          " bytes; everything past the end reads as 0");
  if (size > info.size)
    r.problems.insert(r.problems.begin(),
                      "long: " + std::to_string(size) + " bytes; the " +
                          std::to_string(size - info.size) + " after byte " + expected +
                          " are ignored");
}

}  // namespace

const FileKindInfo& InfoOf(FileKind kind) { return kKinds[std::size_t(kind)]; }

// For a view file named "a", the first filter gives "a.ved" and any other filter leaves "a". A
// font range keeps its name under either filter.
std::string SavedName(const FileKindInfo& info, const std::string& name, int filterIndex) {
  switch (info.rule) {
    case ExtensionRule::Always: return WithExtension(name, info.extension);
    case ExtensionRule::FirstFilter:
      return filterIndex == 0 ? WithExtension(name, info.extension) : name;
    case ExtensionRule::AsEntered: break;
  }
  return name;
}

std::vector<std::string> FilterExtensions(const FileKindInfo& info) {
  const std::string filters = info.filters;
  // Filters are pairs of label and pattern split by "|": three bars are four fields, so two
  // filters.
  const std::size_t count = filters.empty() ? 0 : (std::count(filters.begin(), filters.end(), '|') + 1) / 2;
  std::vector<std::string> extensions(count);
  // Filters without an extension keep an empty text, so the list still lines up with the dialog's
  // filter index. A view file gives ".ved" and "", while a font gives ".fnt" twice.
  for (std::size_t i = 0; i < count; ++i)
    if (info.rule == ExtensionRule::Always || (info.rule == ExtensionRule::FirstFilter && i == 0))
      extensions[i] = info.extension;
  return extensions;
}

// The order of the tests decides. Exactly 1024 bytes are a font even if they begin like a
// signature, since any bytes are valid rows. Signatures come next, and shorter files without one
// are guessed from their length: 80 bytes are a range of 10 characters, 81 a cut-off font. Longer
// ones stay unknown.
FileKind DetectFileKind(ByteSpan bytes) {
  if (bytes.size() == kFontFileSize) return FileKind::Font;
  const uint32_t head = U32At(bytes, 0);
  // The table's signature length is tested before SignatureOf reads four characters of it. The
  // file's own length is tested too, since U32At would fill missing bytes with 0.
  for (const FileKindInfo& k : kKinds)
    if (std::strlen(k.signature) == kSignatureSize && bytes.size() >= kSignatureSize &&
        head == SignatureOf(k.signature))
      return k.kind;
  if (!bytes.empty() && bytes.size() < kFontFileSize)
    return bytes.size() % 8 == 0 ? FileKind::Range : FileKind::Font;
  return FileKind::Unknown;
}

// Lets the name settle what the content leaves open. A signature or the exact font size wins over
// any name; a guess from the length alone gives way to a known extension.
FileKind DetectFileKind(ByteSpan bytes, const std::string& name) {
  if (bytes.empty()) return FileKind::Unknown;  // "the file is empty", whatever its name
  const FileKind byContent = DetectFileKind(bytes);
  if (byContent != FileKind::Unknown && byContent != FileKind::Range &&
      (bytes.size() == kFontFileSize || byContent != FileKind::Font))
    return byContent;
  // Adding an extension that is already there changes nothing, which serves as a test in any
  // letter case. The name must be longer than the extension, so ".set" alone does not count. For
  // 80 bytes, "x.set" gives a set, "x.fnt" still a range, and "x" falls through to the guess from
  // the content.
  for (const FileKindInfo& k : kKinds)
    if (k.loadTitle[0] != '\0' && name.size() > std::strlen(k.extension) &&
        WithExtension(name, k.extension) == name)
      return k.kind == FileKind::Font && byContent == FileKind::Range ? byContent : k.kind;
  return byContent;
}

Result<FileKind> RequireKnownKind(FileKind kind, std::size_t size) {
  if (kind != FileKind::Unknown) return kind;
  return Fail(size == 0 ? "the file is empty" : "it is no file of this program");
}

// Enough to read any kind whole before it is known which one it is; for maps and workspaces the
// table holds their largest size.
std::size_t LargestFileSize() {
  std::size_t largest = 0;
  for (const FileKindInfo& k : kKinds) largest = std::max(largest, k.size);
  return largest;
}

// bytes may be just the start of the file, while size is the length of all of it; the length check
// needs the latter. The kind comes from the content alone, without the name.
FileReport DescribeFile(ByteSpan bytes, std::size_t size) {
  FileReport r;
  r.kind = DetectFileKind(bytes);
  if (r.kind == FileKind::Unknown) {
    r.problems.push_back(size == 0 ? "the file is empty"
                                   : "no signature of this program and not a font of 1024 bytes");
    return r;
  }
  // Maps and workspaces return early because their sizes in the table are upper limits.
  // DescribeSize would call nearly every one of them short.
  if (r.kind == FileKind::Map) {
    DescribeAtariMap(bytes, r);
    return r;
  }
  if (r.kind == FileKind::Workspace) {
    DescribeWorkspace(bytes, r);
    return r;
  }
  const Layout l = LayoutOf(r.kind);
  if (l.fontCount > 0) DescribeFonts(bytes, l, r);
  if (l.setCount > 0) DescribeSets(bytes, l, r);
  if (l.colors) DescribeColors(bytes, l, r);
  if (l.map) DescribeMap(bytes, l, r);
  // Comes last, so that its message ends up ahead of the problems the sections have already added.
  DescribeSize(size, InfoOf(r.kind), r);
  return r;
}
