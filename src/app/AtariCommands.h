#pragma once
// The Atari menu: the work shown on the emulated machine, saved as an Atari
// executable, and the view map exported for the user's own program.
#include <string>
#include <vector>

#include "app/Editor.h"

// The executable of the current font, colours, mode and view map, empty
// cells as the font's blank code.
std::vector<uint8_t> CurrentAtariExecutable(const Editor& ed);

// The emulator's command line after its program name: an XL with its
// built-in operating system, no BASIC, our own configuration file (so the
// user's is never written) and the executable to run.
std::vector<std::string> EmulatorArguments(const std::string& configPath,
                                           const std::string& executablePath);

// Where Run on Atari writes the executable and keeps the emulator's
// configuration: a folder of the system's temporary folder.
std::string EmulatorFolder();

// F9: writes the executable to the emulator's folder and starts the emulator
// on it, a process apart; where it is not installed, says so and how to
// install it, and does nothing else.
void RunOnAtari(Editor& ed);
// Where the emulator is not installed, says so and how to install it: false.
bool EmulatorReady(Editor& ed);
// Writes executable to the emulator's folder as name and starts the emulator on it.
void StartOnAtari(Editor& ed, const std::vector<uint8_t>& executable, const std::string& name);
void SaveAtariExecutable(Editor& ed);
