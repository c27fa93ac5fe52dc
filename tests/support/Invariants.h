#pragma once
#include <string>

// Checks what must hold after any event or load, whatever the input: pixels
// 0 or 1, cells -1 or 0..127, state variables within their ranges. Returns a
// description of the first violation, or an empty text when all hold.
std::string CheckModelInvariants();

// Every pixel of every painted canvas buffer is a display colour or one of
// the fixed greys the canvases use.
std::string CheckCanvasColors();
