// import: a PNG or BMP picture into a font, or into a project's font and view map.
#include <filesystem>

#include "cli/CliMessages.h"
#include "cli/CliOutput.h"
#include "cli/Commands.h"
#include "cli/LoadInputs.h"
#include "files/BinaryFile.h"
#include "files/Codecs.h"
#include "picture/PictureImport.h"
#include "picture/PictureReaders.h"

namespace {

// The whole file, or the reason it cannot be a picture that is read.
bool ReadPictureBytes(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) {
    error = "no such file";
    return false;
  }
  if (fs::is_directory(status)) {
    error = "is a directory";
    return false;
  }
  if (!ReadFileHead(path, kMaxPictureFileSize + 1, bytes)) {
    error = "cannot be read";
    return false;
  }
  if (bytes.size() > kMaxPictureFileSize) {
    error = "larger than any picture of at most " + std::to_string(kMaxPictureSide) + " x " +
            std::to_string(kMaxPictureSide) + " pixels";
    return false;
  }
  return true;
}

int Write(const std::string& target, const std::vector<uint8_t>& bytes, std::ostream& out,
          std::ostream& err) {
  std::string error;
  if (WriteOutput(target, bytes, out, error)) return kExitOk;
  return Failure(err, target == "-" ? "standard output" : target, error);
}

}  // namespace

int RunImportCommand(const CliRequest& r, std::ostream& out, std::ostream& err) {
  LoadedInput input;
  if (!r.colorsPath.empty())
    if (const int status = LoadColorsInput(r.colorsPath, input, err)) return status;
  std::vector<uint8_t> bytes;
  std::string error;
  if (!ReadPictureBytes(r.input, bytes, error)) return Failure(err, r.input, error);
  const PictureRead read = ReadPicture(bytes);
  if (!read.Ok()) return Failure(err, r.input, read.whyNot);

  if (!r.screen) {
    const FontSheetImport sheet = FontOfSheet(read.picture, input.doc.colors, r.gfx);
    if (!sheet.Ok()) return Failure(err, r.input, sheet.whyNot);
    return Write(r.output, EncodeFont(sheet.font), out, err);
  }
  const ScreenImport screen = ScreenOfPicture(read.picture, input.doc.colors, r.gfx, r.merge);
  if (!screen.Ok())
    return Failure(err, r.input,
                   screen.whyNot + (screen.tooManyCells ? " --merge merges the most alike." : ""));
  // As the editor at start-up would hold it after the import: the rest of
  // font 1 stays the built-in font's.
  PlaceScreen(screen, input.doc.FontBank[1], input.doc.ViewMap);
  if (const std::string report = screen.MergeReport(); !report.empty()) Warning(err, r.input, report);
  return Write(r.output, EncodeProject(input.doc), out, err);
}
