/*
 * Finds out which editor a file comes from and hands its bytes to the matching reader, which
 * builds its result over the base document. The tests run in a fixed order and the first match
 * wins: text formats, the .a4.scr name, raw font sizes, then the binary screens and maps. Several
 * tests know only a size or a few bytes, so moving one can change how a file is read.
 */
#include "files/ForeignImport.h"

#include <filesystem>

#include "files/AtrMap.h"
#include "files/AtrView.h"
#include "files/BinaryFile.h"
#include "files/RawFonts.h"

namespace {

// The largest map a file may hold, 1024 x 1024 cells, with its font and blocks.
constexpr std::size_t kForeignMaxBytes = 8u << 20;

namespace fs = std::filesystem;

// "level" of "/x/level.a4.scr" and of "/x/level.map".
std::string MapNameOf(const std::string& path) {
  std::string stem = fs::path(path).stem().string();
  // The stem has lost only ".scr" here, so "level.a4" still needs its last three characters cut.
  if (EndsWithNoCase(stem, ".a4")) stem.resize(stem.size() - 3);
  return stem.empty() ? std::string("Imported") : stem;
}

Result<Bytes> ReadWhole(const std::string& path, std::size_t limit) {
  const Result<FileHead> head = ReadInputFile(path, limit);
  if (!head.Ok()) return Fail(path + ": " + head.WhyNot());
  // At most limit bytes were read, while size is the whole file's; without this test a longer file
  // would pass as a truncated one.
  if (head->size > limit) return Fail(path + ": it is larger than any file of another editor read here");
  return head->bytes;
}

}  // namespace

Result<ImportedWork> ImportForeignFile(const std::string& path, const Document& base) {
  const Result<Bytes> bytes = ReadWhole(path, kForeignMaxBytes);
  if (!bytes.Ok()) return Fail(bytes.WhyNot());
  const std::string name = MapNameOf(path);
  const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  if (LooksLikeAtrView(text) || EndsWithNoCase(path, ".atrview")) return ReadAtrView(text, base, name);
  if (LooksLikeAtrMap(text) || EndsWithNoCase(path, ".atrmap")) return ReadAtrMap(text, base, name);
  if (EndsWithNoCase(path, ".a4.scr")) {
    // Only ".scr" is cut, so "level.a4.scr" leads to "level.a4.fnt".
    const std::string fontsPath = path.substr(0, path.size() - 4) + ".fnt";
    const Result<Bytes> fonts = ReadWhole(fontsPath, kRastaFontBytes);
    if (!fonts.Ok()) return Fail("its fonts (" + fontsPath + ") cannot be read: " + fonts.WhyNot());
    return ReadRastaScreen(*bytes, *fonts, base, name);
  }
  if (bytes->size() <= kRawFontsMaxBytes && IsRawFontsSize(bytes->size())) {
    const Result<std::vector<Font>> fonts = DecodeRawFonts(*bytes);
    if (!fonts.Ok()) return Fail(fonts.WhyNot());
    ImportedWork out{{base, {}}, {}};
    // Document fonts count from 1; those the file does not reach stay the base's.
    for (std::size_t i = 0; i < fonts->size(); ++i) out.work.doc.FontBank[i + 1] = (*fonts)[i];
    return out;
  }
  if (LooksLikeAntic4Screen(*bytes)) {
    Result<ImportedWork> screen = ReadAntic4Screen(*bytes, base, name);
    const fs::path font = fs::path(path).replace_extension(".fnt");
    std::error_code ec;
    // The error code keeps a failed lookup from throwing. A font that is absent, unreadable or not
    // exactly 1024 bytes is passed over, and the map then shows the base's font 1.
    if (screen.Ok() && fs::is_regular_file(font, ec)) {
      const Result<Bytes> fontBytes = ReadWhole(font.string(), kFontFileSize);
      if (fontBytes.Ok() && fontBytes->size() == kFontFileSize) {
        screen->work.doc.FontBank[1] = DecodeFont(*fontBytes);
        // Replaces the reader's notes, whose remark that the font is a file apart no longer fits.
        screen->notes = {"its font is " + font.string() + ", in font 1"};
      }
    }
    return screen;
  }
  if (LooksLikeMch(*bytes) || EndsWithNoCase(path, ".mch")) return ReadMch(*bytes, base, name);
  if (LooksLikeEnvisionMap(*bytes) || EndsWithNoCase(path, ".map")) return ReadEnvisionMap(*bytes, base, name);
  return Fail("it is no file of another editor read here: the fonts of a .fn2 or .dat (2048 or 4096 bytes), "
              "a view file (.atrview), a map maker's map (.atrmap), an EnvisionPC map, an ANTIC 4 screen (.an4), a .a4.scr or a multicolour "
              "character file (.mch)");
}
