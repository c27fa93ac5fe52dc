/*
 * LoadProject reads each input from disk; broken invariants then abort.
 */
#include "FuzzUi.h"
#include "files/ProjectFile.h"
#include "render/Canvases.h"

GLYPH_LOADER_FUZZER(LoadProject())
