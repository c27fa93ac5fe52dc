#pragma once
// Screens and maps of other Atari editors, read into fonts and maps of this
// program's workspace. Each refuses damaged or foreign bytes with the
// reason; what a format holds that a map cannot keep is noted.
//  - an EnvisionPC map (.map): ANTIC mode 2 or 4, size, five colours (BAK
//    first), cells, its font and, in later versions, tiles, a mask and font
//    banks 0..9;
//  - an ANTIC 4 screen (.an4): width - 1, height - 1, five colours (BAK
//    first), cells; its font is a file apart;
//  - a converter's ANTIC 4 output: a 40 x 30 screen (.a4.scr) whose row r
//    shows in font r / 3 of the ten fonts of its .a4.fnt;
//  - a multicolour character file (.mch): 30 rows of 32, 40 or 48 cells,
//    each a flag byte (bit 7 inverse) and its own 8 glyph bytes, then the
//    five colour registers (BAK first) of each of 240 scan lines. The
//    glyphs go into as few fonts as the rows need, each row in one font.
#include <string>
#include <vector>

#include "document/Workspace.h"
#include "files/Codecs.h"

struct ImportedWork {
  Workspace work;                  // the base document with the file's fonts, and its maps
  std::vector<std::string> notes;  // what the file held that is not kept
};

// True when the bytes look like the kind: the layout fits the size exactly.
bool LooksLikeEnvisionMap(ByteSpan bytes);
bool LooksLikeAntic4Screen(ByteSpan bytes);

Result<ImportedWork> ReadEnvisionMap(ByteSpan bytes, const Document& base, const std::string& mapName);
Result<ImportedWork> ReadAntic4Screen(ByteSpan bytes, const Document& base, const std::string& mapName);

bool LooksLikeMch(ByteSpan bytes);
Result<ImportedWork> ReadMch(ByteSpan bytes, const Document& base, const std::string& mapName);

constexpr std::size_t kRastaScreenBytes = 40 * 30, kRastaFontBytes = 10 * 1024;
Result<ImportedWork> ReadRastaScreen(ByteSpan screen, ByteSpan fonts, const Document& base,
                                     const std::string& mapName);
