#pragma once
// The Atari emulator (atari800), a program apart: where it is found, how it is
// started on one of our executables, and the private folder those are written to.
#include <string>
#include <vector>

#include "app/core/Editor.h"
#include "document/Result.h"

// What GLYPHBENCH_ATARI800 says ("" when unset): the only place that reads it.
std::string ChosenEmulator();

// The emulator's program: the one chosen names (a path, or a name looked up
// on the PATH), and when that is empty atari800 on the PATH, in /usr/games,
// then the copy scripts/fetch-atari800.sh unpacks into the build folder
// (build/atari800) that holds the executable's folder. Where there is none,
// the reason says how to install it.
Result<std::string> FindEmulator(const std::string& chosen, const std::string& pathVariable,
                         const std::string& executableFolder);

// What F9 says where no emulator is found: the commands that install it or
// fetch it, and a word on the variable when it names no program.
std::string EmulatorMissingText(const std::string& chosen);

// The emulator's command line after its program name: an XL with its
// built-in operating system, no BASIC, our own configuration file (so the
// user's is never written), a PAL or an NTSC Atari showing the colours of
// the palette file (none: its own) and the executable to run.
// The part of it that makes the emulator a PAL or an NTSC Atari showing the
// colours of a palette file.
std::vector<std::string> PaletteArguments(const std::string& palettePath, bool ntsc);
std::vector<std::string> EmulatorArguments(const std::string& configPath,
                                           const std::string& executablePath,
                                           const std::string& palettePath = "", bool ntsc = false);

// This editor's own folder for the programs it runs: made at the first call,
// mode 0700, under $XDG_RUNTIME_DIR where set (else the temporary folder),
// removed when the editor ends; two editors never share one.
Result<std::string> EmulatorFolder();

// True when the emulator is installed; else says so and how to install it.
bool EmulatorReady(Editor& ed);
// Writes the program to the private folder as name and starts the emulator on it.
void RunProgramOnAtari(Editor& ed, const std::vector<uint8_t>& program, const std::string& name);
// Asks for a name and saves the program there as an Atari executable.
void SaveExecutableAs(Editor& ed, const std::vector<uint8_t>& program);
