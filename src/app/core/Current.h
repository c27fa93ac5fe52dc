#pragma once
// What is current: the character in the editor, as every window makes it so.
#include <string>

#include "app/core/Editor.h"

// "$41 (65)": upper-case hex without leading zeros, then decimal.
std::string CodeText(int code);

// Code (or -1: none) goes into the character editor. A character made current
// is picked as well: the preview shows it, and it is the one placed in sets
// and on the map.
void MakeCharCurrent(Editor& ed, int code);
// The code label shows the character in the editor; empty with none.
void ShowCurrentCode(Editor& ed);

