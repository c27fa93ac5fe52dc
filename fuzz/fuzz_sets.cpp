/*
 * LoadSetFile, called with 2, reads each input from disk.
 */
#include "FuzzUi.h"
#include "files/SetFile.h"
#include "render/Canvases.h"

GLYPH_LOADER_FUZZER(LoadSetFile(2))
