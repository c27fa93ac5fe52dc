// The picture of a map as the Atari shows it, in a palette of choice.
#include <string>

#include "cli/CliMessages.h"
#include "cli/CliOutput.h"
#include "cli/Commands.h"
#include "cli/InputFile.h"
#include "cli/LoadInputs.h"
#include "export/ImageEncoders.h"
#include "files/BinaryFile.h"
#include "files/PaletteLoad.h"
#include "map/AtariWindow.h"
#include "map/MapPaint.h"

namespace {

// Wider or higher pictures are refused: the largest map at scale 1 is this wide.
constexpr int kMapImageMaxSide = 8 * kAtariMapMaxSide;

// The palette --palette names (the built-in one when none). Returns an exit status.
int LoadPaletteOption(const std::string& value, Palette& palette, std::ostream& err) {
  // An option left out arrives as an empty string, and the built-in palette is then asked for by
  // its name.
  const Result<Palette> loaded = LoadPalette(value.empty() ? "built-in" : value);
  if (!loaded.Ok()) return Failure(err, loaded.WhyNot());
  palette = *loaded;
  return kExitOk;
}

}  // namespace

// --map settles it without reading the file. A file that cannot be read gives false, and no
// message is written here.
bool IsMapImage(const CliRequest& r) {
  if (!r.mapName.empty()) return true;
  const Result<InputFile> file = ReadNamedFile(r.input);
  return file.Ok() && file->kind == FileKind::Map;
}

int RunMapImageCommand(const CliRequest& r, std::ostream& out, std::ostream& err) {
  LoadedInput input;
  if (const int status = LoadMapInput(r, input, err)) return status;
  // This has to follow LoadMapInput, which replaces the document and would undo these colours.
  if (!r.colorsPath.empty())
    if (const int status = LoadColorsInput(r.colorsPath, input, err)) return status;
  Palette palette;
  if (const int status = LoadPaletteOption(r.palette, palette, err)) return status;
  // input.map is set for a map file or a workspace's map but stays empty for a project or a view
  // map, so call this only for requests that IsMapImage accepts.
  const AtariMap map = r.window ? AtariWindowOf(*input.map, r.windowColumn, r.windowRow) : *input.map;
  // Starting with 8LL makes the products long long, so they do not wrap at the range of int before
  // the limit check, which itself comes before the casts to int and the picture's memory. 40
  // columns at scale 2 give 640 pixels.
  const long long width = 8LL * r.scale * map.width, height = 8LL * r.scale * map.height;
  if (width > kMapImageMaxSide || height > kMapImageMaxSide)
    return Failure(err, r.input,
                   "the picture would be " + std::to_string(width) + " x " + std::to_string(height) +
                       " pixels, more than " + std::to_string(kMapImageMaxSide) +
                       " a side; choose a smaller --scale or a --window");
  MapPaintOptions options;
  options.zoom = r.scale;
  options.palette = &palette;
  PixelBuffer picture{static_cast<int>(width), static_cast<int>(height)};
  PaintAtariMap(map, input.doc, options, picture);
  const Result<std::vector<uint8_t>> bytes = WantsBmp(r.output) ? EncodeBmp(picture) : EncodePng(picture);
  if (!bytes.Ok()) return Failure(err, r.output, bytes.WhyNot());
  return WriteOutput(r, *bytes, out, err);
}
