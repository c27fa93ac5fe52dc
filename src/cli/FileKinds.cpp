/*
 * Tells what kind of file some bytes are, by signature or size, and reports what they hold and
 * which values are out of range. DescribeFile detects the kind, asks LayoutOf where its parts sit,
 * runs the describer of each part present and compares the size last. The describers share one
 * FileReport, adding contents to figures and faults to problems. Bytes past the end read as 0, so
 * a short file is still described in full.
 */
#include "cli/FileKinds.h"

#include <array>
#include <cstring>

#include "files/ColorFile.h"
#include "files/FontFile.h"
#include "files/ProjectFile.h"
#include "files/SetFile.h"
#include "view/ViewFile.h"

namespace {

// InfoOf indexes this table by the enum's value, so the rows must stand in the order of FileKind,
// from Unknown at 0 to View at 7. An empty signature means the kind cannot be found by signature,
// and a size of 0 means there is no fixed size.
const std::array<FileKindInfo, 8> kKinds = {{
    {FileKind::Unknown, "an", "unknown", "", "", 0},
    {FileKind::Font, "a", "font", ".fnt", "", kFontFileSize},
    {FileKind::Range, "a", "font range", ".fnt", "", 0},
    {FileKind::Set, "a", "one-set", ".set", "QVXS", kSetFileSize},
    {FileKind::Sets, "an", "all-sets", ".sets", "LVXS", kAllSetsFileSize},
    {FileKind::Colors, "a", "colour", ".col", "QVXC", kColorFileSize},
    {FileKind::Project, "a", "project", ".proj", "FPRJ", kProjectFileSize},
    {FileKind::View, "a", "view editor", ".ved", "VEDT", kViewFileSize},
}};

// Where each part sits in a file kind; -1 where the kind does not hold it.
// The loaders turn damaged values into empty cells, so finding them needs the
// raw bytes at these places.
struct Layout {
  int fontsAt = -1, fontCount = 0;
  int setsAt = -1, setCount = 0;
  int registersAt = -1, displayAt = -1;
  int mapAt = -1;
};

Layout LayoutOf(FileKind kind) {
  Layout l;
  switch (kind) {
    case FileKind::Font:
    // A font file has no signature, so its glyphs start at byte 0; the other kinds begin their
    // parts after four signature bytes.
    case FileKind::Range: l.fontsAt = 0, l.fontCount = 1; break;
    case FileKind::Set: l.setsAt = 4, l.setCount = 1; break;
    case FileKind::Sets: l.setsAt = 4, l.setCount = 100; break;
    case FileKind::Colors: l.registersAt = 4, l.displayAt = 10; break;
    case FileKind::View: l.mapAt = 4; break;
    case FileKind::Project:
      // The parts follow each other without gaps. Ten fonts of 1024 bytes after the signature end
      // at 4 + 10240 = 10244, 100 sets of 25 bytes at 12744, six registers at 12750 and six
      // display colours of 4 bytes at 12774. The map's 2400 cells of 4 bytes then end at 22374.
      l.fontsAt = 4, l.fontCount = 10, l.setsAt = 10244, l.setCount = 100;
      l.registersAt = 12744, l.displayAt = 12750, l.mapAt = 12774;
      break;
    default: break;
  }
  return l;
}

// As the loaders read: bytes past the end are 0.
uint8_t ByteAt(const std::vector<uint8_t>& b, std::size_t at) { return at < b.size() ? b[at] : 0; }
// Puts four bytes together with the lowest first, whatever the machine's own byte order: 1, 2, 0,
// 0 give 513.
uint32_t U32At(const std::vector<uint8_t>& b, std::size_t at) {
  return ByteAt(b, at) | uint32_t(ByteAt(b, at + 1)) << 8 | uint32_t(ByteAt(b, at + 2)) << 16 |
         uint32_t(ByteAt(b, at + 3)) << 24;
}

// Reads exactly four characters, so a shorter string must not be passed. DetectFileKind checks the
// length first and relies on && stopping there.
uint32_t SignatureOf(const char* s) {
  const std::vector<uint8_t> b(s, s + 4);
  return U32At(b, 0);
}

std::string Hex(uint32_t v) {
  static const char* digits = "0123456789ABCDEF";
  std::string s;
  // The loop body runs before the test so that 0 gives "$0". Digits come lowest first and go in
  // front: 148 gives 4, then 9, hence "$94".
  do s.insert(s.begin(), digits[v % 16]); while (v /= 16);
  return "$" + s;
}

constexpr std::size_t kListedProblems = 5;

// Collects out-of-range values, listing the first few and counting the rest.
class Damage {
 public:
  explicit Damage(std::vector<std::string>& problems) : problems_(problems) {}
  // The closing line is added when the describer's Damage goes out of scope, so the list it refers
  // to must outlive it. With 8 bad values, five are listed and the line says "and 3 more".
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

void DescribeFonts(const std::vector<uint8_t>& b, const Layout& l, FileReport& r) {
  // A range of 80 bytes holds 10 characters; its length is a multiple of 8, or DetectFileKind
  // would not have named it a range. Other fonts count 128 characters even when the file is short.
  const int chars = r.kind == FileKind::Range ? int(b.size() / 8) : 128;
  for (int f = 0; f < l.fontCount; ++f) {
    int drawn = 0;
    for (int c = 0; c < chars; ++c) {
      bool any = false;
      for (int y = 0; y < 8; ++y) any |= ByteAt(b, std::size_t(l.fontsAt + 1024 * f + 8 * c + y)) != 0;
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
  // Blank fonts of a project add no line of their own, so no figures at all means that none has a
  // drawn character. This holds only while the fonts are described before the other parts.
  if (l.fontCount > 1 && r.figures.empty()) r.figures.push_back("all ten fonts are blank");
}

void DescribeSets(const std::vector<uint8_t>& b, const Layout& l, FileReport& r) {
  int inUse = 0, filled = 0;
  Damage damage(r.problems);
  for (int s = 0; s < l.setCount; ++s) {
    bool used = false;
    for (int i = 0; i < 25; ++i) {
      const uint8_t v = ByteAt(b, std::size_t(l.setsAt + 25 * s + i));
      if (v <= 127) ++filled, used = true;
      // The mark 255 is tested apart so that cells meant to be empty are not reported; other bytes
      // that SetCellOfByte turns into -1 are damage.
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

void DescribeColors(const std::vector<uint8_t>& b, const Layout& l, FileReport& r) {
  static const char* names[] = {"LUM", "BAK", "PF0", "PF1", "PF2", "PF3"};
  for (int k = 0; k < 6; ++k) {
    const uint8_t reg = ByteAt(b, std::size_t(l.registersAt + k));
    // The three colour parts are printed from the lowest byte up: 0x00FF8040 shows as 64 128 255.
    // The highest byte must be 0.
    const uint32_t rgb = U32At(b, std::size_t(l.displayAt + 4 * k));
    r.figures.push_back(std::string(names[k]) + ": register " + std::to_string(reg) + " (" +
                        Hex(reg) + "), display colour " + std::to_string(rgb & 0xFF) + " " +
                        std::to_string((rgb >> 8) & 0xFF) + " " + std::to_string((rgb >> 16) & 0xFF));
    if (rgb >> 24)
      r.problems.push_back(std::string("display colour of ") + names[k] + " has fourth byte " +
                           std::to_string(rgb >> 24) + " where 0 belongs");
  }
}

void DescribeMap(const std::vector<uint8_t>& b, const Layout& l, FileReport& r) {
  int filled = 0;
  Damage damage(r.problems);
  for (int row = 0; row < 40; ++row)
    for (int col = 0; col < 60; ++col) {
      // Cells are stored row by row, 60 to a row: column 5 of row 2 is cell 125, 500 bytes into
      // the map. Read as signed, four bytes of 255 are -1, the empty mark. Cells past the end of a
      // short file read as 0 and so count as filled.
      const int32_t v = int32_t(U32At(b, std::size_t(l.mapAt + 4 * (60 * row + col))));
      if (v >= 0 && v <= 127) ++filled;
      if (v != -1 && MapCellOfValue(v) == -1)
        damage.Add("map cell column " + std::to_string(col) + " row " + std::to_string(row) +
                   ": " + std::to_string(v) + " is no character code and not -1; it loads as empty");
    }
  r.figures.push_back("view map: " + std::to_string(filled) + " of 2400 cells filled");
}

// Puts its message at the front, so a wrong length is the first problem listed although it is
// checked after the parts. A range has no fixed size to compare with.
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

// The order of the tests matters: signatures come before the sizes under 1024, so a signed file
// cut short keeps its kind instead of passing for a font. Without a signature, 80 bytes are a
// range, 81 a short font, and an empty file or one over 1024 bytes is unknown.
FileKind DetectFileKind(const std::vector<uint8_t>& bytes) {
  if (bytes.size() == 1024) return FileKind::Font;
  const uint32_t head = U32At(bytes, 0);
  for (const FileKindInfo& k : kKinds)
    if (std::strlen(k.signature) == 4 && bytes.size() >= 4 && head == SignatureOf(k.signature))
      return k.kind;
  if (!bytes.empty() && bytes.size() < 1024)
    return bytes.size() % 8 == 0 ? FileKind::Range : FileKind::Font;
  return FileKind::Unknown;
}

FileReport DescribeFile(const std::vector<uint8_t>& bytes, std::size_t size) {
  FileReport r;
  r.kind = DetectFileKind(bytes);
  if (r.kind == FileKind::Unknown) {
    r.problems.push_back(size == 0 ? "empty file"
                                       : "no signature of this program and not a font of 1024 bytes");
    return r;
  }
  // An offset of -1 skips a part. The calls run in the order the report's lines should appear, and
  // DescribeFonts needs to be first.
  const Layout l = LayoutOf(r.kind);
  if (l.fontsAt >= 0) DescribeFonts(bytes, l, r);
  if (l.setsAt >= 0) DescribeSets(bytes, l, r);
  if (l.registersAt >= 0) DescribeColors(bytes, l, r);
  if (l.mapAt >= 0) DescribeMap(bytes, l, r);
  DescribeSize(size, InfoOf(r.kind), r);
  return r;
}
