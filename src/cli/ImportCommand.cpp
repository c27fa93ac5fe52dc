// import: a PNG or BMP picture into a font, or into a project's font and view map.
#include "cli/CliMessages.h"
#include "cli/CliOutput.h"
#include "cli/Commands.h"
#include "cli/LoadInputs.h"
#include "files/BinaryFile.h"
#include "files/Codecs.h"
#include "picture/PictureImport.h"
#include "picture/PictureReaders.h"

int RunImportCommand(const CliRequest& r, std::ostream& out, std::ostream& err) {
  LoadedInput input;
  if (!r.colorsPath.empty())
    if (const int status = LoadColorsInput(r.colorsPath, input, err)) return status;
  const Result<FileHead> file = ReadInputFile(r.input, kMaxPictureFileSize + 1);
  const Result<PixelBuffer> picture = file.Ok() ? ReadPicture(file->bytes) : Fail(file.WhyNot());
  if (!picture.Ok()) return Failure(err, r.input, picture.WhyNot());

  if (!r.screen) {
    const Result<Font> font = FontOfSheet(*picture, input.doc.colors, r.gfx);
    if (!font.Ok()) return Failure(err, r.input, font.WhyNot());
    return WriteOutput(r, EncodeFont(*font), out, err);
  }
  const Result<ScreenImport> screen = ScreenOfPicture(*picture, input.doc.colors, r.gfx, r.merge);
  if (!screen.Ok()) return Failure(err, r.input, screen.WhyNot());
  if (const std::string tooMany = screen->TooManyCells(); !tooMany.empty())
    return Failure(err, r.input, tooMany + " --merge merges the most alike.");
  // As the editor at start-up would hold it after the import: the rest of
  // font 1 stays the built-in font's.
  PlaceScreen(*screen, input.doc.FontBank[1], input.doc.ViewMap);
  if (const std::string report = screen->MergeReport(); !report.empty()) Warning(err, r.input, report);
  return WriteOutput(r, EncodeProject(input.doc), out, err);
}
