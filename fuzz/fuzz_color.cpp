#include "FuzzUi.h"
#include "files/ColorFile.h"
#include "render/Canvases.h"

GLYPH_LOADER_FUZZER(LoadColorFile())
