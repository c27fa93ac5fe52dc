#pragma once
// Pictures into characters: a font sheet (the picture export's layout) into a
// font, and a screen picture into a font and a view map. Pure functions of the
// picture, the colours and the mode; a picture that cannot be taken gives the
// reason, in words for the user.
#include <string>
#include <vector>

#include "document/Document.h"
#include "document/Result.h"
#include "pixels/PixelBuffer.h"

// A picture laid out as the picture export draws a font (32 x 4 characters,
// the normal ones in the upper half, the inverse half below ignored or
// absent), at a scale of 1 to 4 found from its size. Hi-res: a pixel is set
// when its brightness lies on LUM's side of the midpoint between the picture's
// darkest and lightest colours (a picture of one colour is an empty font).
// GFX: each pixel pair takes the nearest of BAK, PF0, PF1 and PF2. Each
// scaled pixel is read at its centre.
Result<Font> FontOfSheet(const PixelBuffer& picture, const Colors& colors, bool gfx);

// A picture of one character, 8 x 8 pixels at a scale of 1 to 4 found from
// its size, read by the same rules as a font picture.
Result<Glyph> GlyphOfPicture(const PixelBuffer& picture, const Colors& colors, bool gfx);

constexpr int kMaxScreenCharacters = kCharCount;

struct ScreenImport {
  int columns = 0, rows = 0;  // the picture's cells
  int pixelsPerPair = 1;      // GFX: picture pixels across one pixel pair
  int differentCells = 0;     // before any merge
  int changedCells = 0;       // cells whose character differs from the picture after a merge
  std::vector<Glyph> glyphs;  // the characters, from code 0, in order of first appearance
  std::vector<int> cells;     // row by row, each cell's character code
  // Why the characters do not fit into a font, for the user: more of them
  // than it holds. Empty when they fit.
  std::string TooManyCells() const;
  // What a merge did, for the user; empty when nothing was merged.
  std::string MergeReport() const;
};

// A picture cut into cells of 8 x 8 character pixels: hi-res one picture
// pixel a character pixel; GFX one or two picture pixels a pixel pair (two
// when the width allows it and every pair of neighbouring pixels is alike).
// At most 60 x 40 cells. Identical cells become one character. Of more than
// 128 different cells, without merge, the result keeps them all and
// TooManyCells() says so, for the caller to refuse or to offer the merge;
// with merge the most alike characters (fewest differing pixels) are merged,
// the one on fewer cells into the other, until 128 remain.
Result<ScreenImport> ScreenOfPicture(const PixelBuffer& picture, const Colors& colors, bool gfx,
                                     bool merge);

// The characters into font from code 0 and the cells into map from its
// top-left corner; the rest of both stay as they were. A screen of too many
// characters is not placed.
void PlaceScreen(const ScreenImport& screen, Font& font, MapCells& map);
