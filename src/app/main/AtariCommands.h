#pragma once
// The Atari menu: the work shown on the emulated machine, saved as an Atari
// executable, and the view map exported for the user's own program.
#include <string>
#include <vector>

#include "app/core/Editor.h"

constexpr int kRunOnAtariMenuId = 33;

// The executable of the current font, colours, mode and view map, empty
// cells as the font's blank code.
std::vector<uint8_t> CurrentAtariExecutable(const Editor& ed);

// F9: writes the executable to the emulator's folder and starts the emulator
// on it, a process apart; where it is not installed, says so and how to
// install it, and does nothing else.
void RunOnAtari(Editor& ed);
void SaveAtariExecutable(Editor& ed);

