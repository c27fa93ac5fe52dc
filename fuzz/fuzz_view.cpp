/*
 * LoadViewFile reads each input from disk; broken invariants then abort.
 */
#include "FuzzUi.h"
#include "render/Canvases.h"
#include "view/ViewFile.h"

GLYPH_LOADER_FUZZER(LoadViewFile())
