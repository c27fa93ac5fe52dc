/*
 * Runs the decoder fuzzer on inputs of file kind Colors.
 */
#include "FuzzKit.h"

GLYPH_DECODER_FUZZER(FileKind::Colors)
