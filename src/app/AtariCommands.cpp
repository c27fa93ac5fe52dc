#include "app/AtariCommands.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "app/FileCommands.h"
#include "app/Ui.h"
#include "atari/AtariExecutable.h"
#include "atari/MapExecutable.h"

namespace {

bool EndsWithNoCase(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         std::equal(tail.begin(), tail.end(), text.end() - std::ptrdiff_t(tail.size()),
                    [](char a, char b) {
                      return std::tolower(static_cast<unsigned char>(a)) ==
                             std::tolower(static_cast<unsigned char>(b));
                    });
}

// The name a save dialog gave, with the extension of its filter when the
// name lacks it ("" leaves the name as typed).
std::string WithExtension(const std::string& name, const std::string& extension) {
  return extension.empty() || EndsWithNoCase(name, extension) ? name : name + extension;
}

// True when the emulator is installed; else says so and how to install it.
bool EmulatorReady(Editor& ed) {
  if (ed.ui.EmulatorInstalled()) return true;
  ed.ui.Message("Run on Atari",
                "The Atari emulator atari800 is not installed.\n\n"
                "On Debian it is the package atari800 in the contrib section: add contrib "
                "to the apt sources, then run\n    sudo apt install atari800",
                MessageButtons::Ok);
  return false;
}

// Writes the program to the emulator's folder as name and starts the
// emulator on it.
void RunProgram(Editor& ed, const std::vector<uint8_t>& program, const std::string& name) {
  const std::filesystem::path folder = EmulatorFolder();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string path = (folder / name).string();
  // A replaced file leaves an emulator still running the last one undisturbed.
  if (!SaveBytesOrReport(ed, path, program)) return;
  if (!ed.ui.StartEmulator(EmulatorArguments((folder / "atari800.cfg").string(), path)))
    ed.ui.Message("Error!", "The Atari emulator atari800 could not be started.",
                  MessageButtons::Ok);
}

}  // namespace

std::vector<uint8_t> CurrentAtariExecutable(const Editor& ed) {
  const int font = IsFontNumber(ed.session.CurrentFont) ? ed.session.CurrentFont : 1;
  return BuildAtariExecutable(ed.doc.FontBank[font], ed.doc.ViewMap, ed.doc.colors,
                              ed.session.GfxMode, DefaultBlankCode(ed.doc.FontBank[font]).code);
}

std::vector<std::string> EmulatorArguments(const std::string& configPath,
                                           const std::string& executablePath) {
  return {"-config", configPath, "-xl", "-xl-rev", "altirra", "-nobasic", "-run", executablePath};
}

std::string EmulatorFolder() {
  // One folder a user: another user's files in the shared temporary folder
  // cannot be replaced.
  const char* user = std::getenv("USER");
  std::error_code ec;
  const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  return (base / (std::string("glyphbench-atari-") + (user && *user ? user : "user"))).string();
}

void RunOnAtari(Editor& ed) {
  if (EmulatorReady(ed)) RunProgram(ed, CurrentAtariExecutable(ed), "view.xex");
}

void RunMapOnAtari(Editor& ed, const AtariMap& map, int column, int row) {
  if (!EmulatorReady(ed)) return;
  const Result<std::vector<uint8_t>> program = BuildMapExecutable(ed.doc, map, column, row);
  if (!program.Ok())
    ed.ui.Message("Run on Atari", program.WhyNot(), MessageButtons::Ok);
  else
    RunProgram(ed, *program, "map.xex");
}

void SaveAtariExecutable(Editor& ed) {
  const FileChoice choice =
      ed.ui.SaveFileWithExtensions("Save Atari executable (.xex)",
                                   "Atari executable (*.xex)|*.xex|All files (*.*)|*", {".xex", ""});
  if (choice.name.empty()) return;
  const std::string path = WithExtension(choice.name, choice.filterIndex == 0 ? ".xex" : "");
  SaveBytesOrReport(ed, path, CurrentAtariExecutable(ed));
}
