#pragma once
// Another editor's file, recognised by its content, read over a document:
// a view file (.atrview), a map maker's map (.atrmap), the raw fonts of other font editors (.fn2, .dat), an EnvisionPC map, an
// ANTIC 4 screen (.an4, with the font of the .fnt beside it when there is
// one), a converter's .a4.scr with its .a4.fnt, or a multicolour character
// file (.mch).
#include <string>

#include "files/ForeignScreens.h"

// Fails with the reason when the file is none of these or is damaged.
Result<ImportedWork> ImportForeignFile(const std::string& path, const Document& base);
