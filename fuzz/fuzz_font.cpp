/*
 * LoadFontFile reads each input from disk; broken invariants then abort.
 */
#include "FuzzUi.h"
#include "files/FontFile.h"
#include "render/Canvases.h"

GLYPH_LOADER_FUZZER(LoadFontFile())
