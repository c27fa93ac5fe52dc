/*
 * Writes a workspace as a signature, a version and a row of chunks, and reads it back with a
 * reason for each refusal. Each chunk is a tag, a length, a payload and a CRC-32. DecodeWorkspace
 * walks the chunks: ReadChunk checks the frame and the CRC, then WorkspaceReader takes the content
 * and keeps what it has seen, so that order, duplicates and a lacking end are noticed. The project
 * comes first, then the maps, then an empty END chunk.
 */
#include "files/WorkspaceCodec.h"

#include <algorithm>

#include "files/Crc32.h"
#include "files/FileLayout.h"

namespace {

constexpr char kProjectTag[] = "PROJ";
constexpr char kMapTag[] = "MAP ";
constexpr char kEndTag[] = "END ";
constexpr std::size_t kNameLengthSize = 2;

std::string Number(std::size_t n) { return std::to_string(n); }

std::string Hex(uint32_t v) {
  static const char* digits = "0123456789ABCDEF";
  std::string s(8, '0');
  for (int i = 7; i >= 0; --i, v >>= 4) s[std::size_t(i)] = digits[v & 15];
  return "$" + s;
}

// Lowest byte first, so 01 02 00 00 gives 513. The caller makes sure that four bytes are there.
// The casts keep a high byte shifted by 24 out of the sign bit of an int.
uint32_t U32At(ByteSpan b, std::size_t at) {
  return b[at] | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

void PutU16(Bytes& out, std::size_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
void PutU32(Bytes& out, std::size_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

// Starts a chunk: its tag and a length to be filled in by EndChunk.
std::size_t BeginChunk(Bytes& out, const char* tag) {
  // An offset and not a pointer, since out may move in memory as the payload is added.
  const std::size_t at = out.size();
  out.insert(out.end(), tag, tag + 4);
  PutU32(out, 0);
  return at;
}
void EndChunk(Bytes& out, std::size_t at) {
  const std::size_t length = out.size() - at - kChunkHeadSize;
  for (int i = 0; i < 4; ++i) out[at + 4 + std::size_t(i)] = uint8_t(length >> (8 * i));
  const ByteSpan all(out);
  // The CRC covers the tag and the payload but not the length: the CRC of the tag is the start
  // value for the payload. It is computed before PutU32, which may reallocate out and leave the
  // span dangling.
  const uint32_t crc = Crc32(all.subspan(at + kChunkHeadSize, length), Crc32(all.subspan(at, 4)));
  PutU32(out, crc);
}

bool IsPrintable(uint8_t c) { return c >= 0x20 && c < 0x7F; }
bool IsUpper(uint8_t c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(uint8_t c) { return c >= 'a' && c <= 'z'; }

// One chunk as it lies in the file.
struct Chunk {
  // Where the chunk's tag starts, counted from the start of the file.
  std::size_t at = 0;
  std::string tag;
  // A view into the file's bytes, valid as long as they are.
  ByteSpan payload;
  // "the MAP chunk at byte 22392", for the reasons.
  std::string Named() const {
    const bool known = tag == kProjectTag || tag == kMapTag || tag == kEndTag;
    // The padding blank of "MAP " is cut off for the message; an unknown tag is shown whole, in
    // quotes.
    return "the " + (known ? tag.substr(0, tag.find_last_not_of(' ') + 1) : "'" + tag + "'") +
           " chunk at byte " + Number(at);
  }
};

// The chunk at `at`, its frame whole and its CRC right, or the reason.
Result<Chunk> ReadChunk(ByteSpan bytes, std::size_t at) {
  // The caller keeps at below the size, so this cannot wrap.
  const std::size_t rest = bytes.size() - at;
  if (rest < kChunkHeadSize)
    return Fail("it is cut short: the chunk at byte " + Number(at) + " has " + Number(rest) +
                " of the 8 bytes of its tag and length");
  Chunk c;
  c.at = at;
  c.tag.assign(bytes.begin() + std::ptrdiff_t(at), bytes.begin() + std::ptrdiff_t(at + 4));
  if (!std::all_of(c.tag.begin(), c.tag.end(), [](char ch) { return IsPrintable(uint8_t(ch)); })) {
    std::string shown;
    // Hex gives "$" and eight digits, so substr(7) leaves the last two: "$0000001F" becomes "1F".
    for (std::size_t i = 0; i < 4; ++i) shown += (i ? " " : "") + Hex(bytes[at + i]).substr(7);
    return Fail("the chunk at byte " + Number(at) + " has no tag of four ASCII characters ($" +
                shown + ")");
  }
  const std::size_t length = U32At(bytes, at + 4);
  const std::size_t room = rest - kChunkHeadSize;
  // Subtracting from room, after the test that it holds the CRC, avoids a sum that a huge length
  // could overflow. With 10 bytes after the head, 4 of them for the CRC, a length of 6 still fits
  // and 7 is refused.
  if (room < kChunkTailSize || length > room - kChunkTailSize)
    return Fail(c.Named() + " runs past the end of the file: it holds " + Number(length) +
                " bytes and a CRC-32, and " + Number(room) + " bytes follow its length");
  c.payload = bytes.subspan(at + kChunkHeadSize, length);
  const uint32_t stored = U32At(bytes, at + kChunkHeadSize + length);
  const uint32_t crc = Crc32(c.payload, Crc32(bytes.subspan(at, 4)));
  if (stored != crc)
    return Fail(c.Named() + " is damaged: its CRC-32 is " + Hex(stored) + " where its bytes give " +
                Hex(crc));
  return c;
}

// Reads the chunks in order, keeping what each holds.
class WorkspaceReader {
 public:
  // Take is called for the chunks in file order, then Finish once; Done moves the result out, so
  // the reader is spent after it.
  Result<void> Take(const Chunk& c);
  Result<void> Finish(std::size_t size) const;
  DecodedWorkspace Done() && { return std::move(decoded_); }

 private:
  Result<void> TakeProject(const Chunk& c);
  Result<void> TakeMap(const Chunk& c);

  DecodedWorkspace decoded_;
  std::size_t chunks_ = 0;
  bool project_ = false, end_ = false;
  // The name of the chunk taken last, for the message of a file that stops without END.
  std::string lastChunk_;
};

Result<void> WorkspaceReader::Take(const Chunk& c) {
  lastChunk_ = c.Named();
  // The project must lead, so a map or an END chunk in first place is refused here.
  if (chunks_++ == 0 && c.tag != kProjectTag)
    return Fail("it has no PROJ chunk first: " + c.Named() + " comes before any project");
  if (c.tag == kProjectTag) return TakeProject(c);
  if (c.tag == kMapTag) return TakeMap(c);
  if (c.tag == kEndTag) {
    if (!c.payload.empty())
      return Fail(c.Named() + " holds " + Number(c.payload.size()) + " bytes; it is empty");
    end_ = true;
    return {};
  }
  // The case of the tag's first letter decides about unknown chunks: upper case means the file
  // cannot be read without it and is refused, lower case means it may be skipped.
  const uint8_t first = uint8_t(c.tag[0]);
  if (IsUpper(first))
    return Fail(c.Named() + " is of a kind this program does not know (from a later version?)");
  if (!IsLower(first)) return Fail(c.Named() + " has a tag that starts with no letter");
  auto& skipped = decoded_.skipped;
  // Each skipped tag is listed once, however many chunks carry it.
  if (std::find(skipped.begin(), skipped.end(), c.tag) == skipped.end()) skipped.push_back(c.tag);
  return {};
}

Result<void> WorkspaceReader::TakeProject(const Chunk& c) {
  if (project_) return Fail("a second PROJ chunk at byte " + Number(c.at) + ": a workspace holds one project");
  project_ = true;
  // The size is checked first, so DecodeProject gets exactly the bytes of one project.
  if (c.payload.size() != kProjectFileSize)
    return Fail(c.Named() + " holds " + Number(c.payload.size()) + " bytes where a project takes " +
                Number(kProjectFileSize));
  Result<Document> doc = DecodeProject(c.payload);
  if (!doc.Ok()) return Fail(c.Named() + ": " + doc.WhyNot());
  decoded_.workspace.doc = std::move(*doc);
  return {};
}

Result<void> WorkspaceReader::TakeMap(const Chunk& c) {
  auto& maps = decoded_.workspace.maps;
  // Maps are counted from 1 in messages, and this one is not yet in the list, hence the + 1.
  const std::string which = c.Named() + " (map " + Number(maps.size() + 1) + ")";
  if (maps.size() == std::size_t(kWorkspaceMaxMaps))
    return Fail(which + " is one too many: a workspace holds at most " + Number(kWorkspaceMaxMaps) + " maps");
  if (c.payload.size() < kNameLengthSize) return Fail(which + " is too short to hold a name");
  const std::size_t length = c.payload[0] | std::size_t(c.payload[1]) << 8;
  if (length < 1 || length > kMapNameMaxBytes)
    return Fail(which + " gives its name " + Number(length) + " bytes; a map's name is 1 to " +
                Number(kMapNameMaxBytes));
  // The payload is known to hold the two length bytes, so the subtraction cannot wrap.
  if (length > c.payload.size() - kNameLengthSize)
    return Fail(which + " is too short for its name of " + Number(length) + " bytes");
  const ByteSpan nameBytes = c.payload.subspan(kNameLengthSize, length);
  NamedMap named{std::string(nameBytes.begin(), nameBytes.end()), {}};
  if (const Result<void> fit = CheckMapName(named.name); !fit.Ok()) return Fail(which + ": " + fit.WhyNot());
  // Names are compared byte for byte, so two that differ in case alone are different names.
  for (std::size_t i = 0; i < maps.size(); ++i)
    if (maps[i].name == named.name)
      return Fail(which + " is named '" + named.name + "' like map " + Number(i + 1) +
                  "; each map's name is its own");
  // Everything after the name belongs to the map; its own decoder judges whether the size is
  // right.
  Result<AtariMap> map = DecodeAtariMap(c.payload.subspan(kNameLengthSize + length));
  if (!map.Ok()) return Fail(which + ", '" + named.name + "': " + map.WhyNot());
  named.map = std::move(*map);
  // Added after the last check, so a refused map never enters the list.
  maps.push_back(std::move(named));
  return {};
}

Result<void> WorkspaceReader::Finish(std::size_t size) const {
  if (chunks_ == 0) return Fail("it has no PROJ chunk: the file ends after its version");
  if (!end_)
    return Fail("it has no END chunk: the file ends with " + lastChunk_ + " after " + Number(size) +
                " bytes; it may be cut short");
  return {};
}

}  // namespace

Result<Bytes> EncodeWorkspace(const Workspace& workspace) {
  // An unfit workspace is refused before any byte is produced.
  if (const Result<void> fit = CheckWorkspace(workspace); !fit.Ok()) return Fail(fit.WhyNot());
  std::size_t size = kWorkspaceHeadSize + 3 * kChunkFrameSize + kProjectFileSize;
  for (const NamedMap& m : workspace.maps)
    size += kChunkFrameSize + kNameLengthSize + m.name.size() + AtariMapFileSize(m.map.width, m.map.height);
  Bytes out;
  out.reserve(size);
  PutU32(out, kWorkspaceSignature);
  PutU16(out, kWorkspaceVersion);
  std::size_t at = BeginChunk(out, kProjectTag);
  const Bytes project = EncodeProject(workspace.doc);
  out.insert(out.end(), project.begin(), project.end());
  EndChunk(out, at);
  for (const NamedMap& m : workspace.maps) {
    at = BeginChunk(out, kMapTag);
    PutU16(out, m.name.size());
    out.insert(out.end(), m.name.begin(), m.name.end());
    const Bytes map = EncodeAtariMap(m.map);
    out.insert(out.end(), map.begin(), map.end());
    EndChunk(out, at);
  }
  // Nothing is put between begin and end, so the length stays 0 and the CRC is that of the tag
  // alone.
  EndChunk(out, BeginChunk(out, kEndTag));
  return out;
}

Result<DecodedWorkspace> DecodeWorkspace(ByteSpan bytes) {
  // The size test must come first, since U32At reads four bytes unchecked.
  if (bytes.size() < kSignatureSize || U32At(bytes, 0) != kWorkspaceSignature)
    return Fail("it is no workspace file: it does not start with GBWS");
  if (bytes.size() < kWorkspaceHeadSize)
    return Fail("it is cut short: " + Number(bytes.size()) + " bytes, not even the version");
  const int version = bytes[4] | bytes[5] << 8;
  if (version != kWorkspaceVersion)
    return Fail("it is a workspace file of version " + Number(std::size_t(version)) +
                "; this program reads version 1");
  WorkspaceReader reader;
  std::size_t at = kWorkspaceHeadSize;
  for (bool end = false; at < bytes.size() && !end;) {
    const Result<Chunk> chunk = ReadChunk(bytes, at);
    if (!chunk.Ok()) return Fail(chunk.WhyNot());
    if (const Result<void> taken = reader.Take(*chunk); !taken.Ok()) return Fail(taken.WhyNot());
    end = chunk->tag == kEndTag;
    // Moves past head, payload and CRC. After the 6 bytes of signature and version, a project of
    // 22374 bytes in its frame of 12 puts the next chunk at byte 22392.
    at += kChunkFrameSize + chunk->payload.size();
  }
  // Asked before the test for trailing bytes, which counts on an END chunk having been read.
  if (const Result<void> whole = reader.Finish(bytes.size()); !whole.Ok()) return Fail(whole.WhyNot());
  // The loop stopped right behind END, whose payload is empty, so going back one frame gives the
  // byte where it starts.
  if (at < bytes.size())
    return Fail(Number(bytes.size() - at) + " bytes follow the END chunk at byte " +
                Number(at - kChunkFrameSize) + "; nothing may");
  return std::move(reader).Done();
}

std::string SkippedChunksNote(const std::vector<std::string>& skipped) {
  if (skipped.empty()) return "";
  std::string tags;
  // The separator depends on whether a tag was added already: two tags give 'abcd', 'efgh'.
  for (const std::string& t : skipped) tags += (tags.empty() ? "'" : ", '") + t + "'";
  return "left out optional parts this version does not know (" + tags +
         "); saving the workspace does not keep them";
}
