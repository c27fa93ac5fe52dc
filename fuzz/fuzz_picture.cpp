// The picture readers fed bytes directly, and every picture they read turned
// into a font and into a screen, merging included, in both modes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "picture/PictureImport.h"
#include "picture/PictureReaders.h"

namespace {

void Fail(const char* problem) {
  std::fprintf(stderr, "invariant broken: %s\n", problem);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A refusal ends the run early, but only if it carries a reason.
  const Result<PixelBuffer> read = ReadPicture({data, size});
  if (!read.Ok()) {
    if (read.WhyNot().empty()) Fail("a picture refused without its reason");
    return 0;
  }
  const PixelBuffer& p = *read;
  if (p.Width() < 1 || p.Height() < 1 || p.Width() > kMaxPictureSide || p.Height() > kMaxPictureSide)
    Fail("a picture read has no pixels or is larger than the limit");
  const Colors colors;
  for (const bool gfx : {false, true}) {
    const Result<Font> sheet = FontOfSheet(p, colors, gfx);
    // Checked one way only: a sheet taken must be 256, 512 or another multiple wide, while a
    // refusal at such a width passes.
    if (sheet.Ok() && p.Width() % 256 != 0) Fail("a font picture taken at a width of no scale");
    const Result<ScreenImport> screen = ScreenOfPicture(p, colors, gfx, true);
    if (!screen.Ok()) {
      if (screen.WhyNot().empty()) Fail("a screen refused without its reason");
      // The other mode is still tried after a refusal in this one.
      continue;
    }
    if (!screen->TooManyCells().empty() ||
        screen->cells.size() != std::size_t(screen->columns) * screen->rows)
      Fail("a screen of more than 128 characters or of the wrong number of cells");
    // Cells index glyphs from 0, so with 128 glyphs the highest cell allowed is 127.
    for (const int cell : screen->cells)
      if (cell < 0 || cell >= int(screen->glyphs.size())) Fail("a cell names no character");
    // Placed only once every cell is known to name a glyph; the result itself is not compared with
    // anything.
    Font font{};
    MapCells map{};
    PlaceScreen(*screen, font, map);
  }
  return 0;
}
