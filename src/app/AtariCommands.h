#pragma once
// The Atari menu: the work shown on the emulated machine, saved as an Atari
// executable, and the view map exported for the user's own program.
#include <string>
#include <vector>

#include "app/Editor.h"
#include "document/AtariMap.h"

constexpr int kRunOnAtariMenuId = 33;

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

// The emulator's program: the one GLYPHBENCH_ATARI800 names (chosen: a path,
// or a name looked up on the PATH), and when that is unset atari800 on the
// PATH, in /usr/games, then the copy scripts/fetch-atari800.sh unpacks into
// the build folder (build/atari800) that holds the executable's folder.
// Empty when there is none.
std::string FindEmulator(const std::string& chosen, const std::string& pathVariable,
                         const std::string& executableFolder);

// What F9 says where no emulator is found: the commands that install it or
// fetch it, and a word on the variable when it names no program.
std::string EmulatorMissingText(const std::string& chosen);

// F9: writes the executable to the emulator's folder and starts the emulator
// on it, a process apart; where it is not installed, says so and how to
// install it, and does nothing else.
void RunOnAtari(Editor& ed);
void SaveAtariExecutable(Editor& ed);

// F9 of the map window: the same for the map's executable (map.xex), its
// window's top-left cell at (column, row) or as near as the map allows; a map
// too big for the Atari's memory is refused with the reason, and nothing is
// written or started.
void RunMapOnAtari(Editor& ed, const AtariMap& map, int column = 0, int row = 0);
// The map's executable saved where the user says; a map too big for the
// Atari is refused with the reason before any name is asked.
void SaveMapExecutable(Editor& ed, const AtariMap& map);
