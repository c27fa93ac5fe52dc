/*
 * Builds Atari executables from the editor's view or from a map, and either starts the emulator on
 * them or saves them under a name the user picks. Both run commands first ask whether the emulator
 * is installed, then build the bytes, write them to the emulator's folder and start it on that
 * file. Both save commands build the bytes before the dialog opens. Finding the emulator is a
 * separate search over plain strings, which takes the variable's value, the PATH and the
 * executable's folder as arguments instead of reading them itself.
 */
#include "app/AtariCommands.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "app/FileCommands.h"
#include "app/Remembered.h"
#include "app/Ui.h"
#include "atari/AtariExecutable.h"
#include "atari/MapExecutable.h"

namespace {

bool EndsWithNoCase(const std::string& text, const std::string& tail) {
  // The size test comes first because text.end() minus a longer tail would point before the start
  // of text.
  return text.size() >= tail.size() &&
         std::equal(tail.begin(), tail.end(), text.end() - std::ptrdiff_t(tail.size()),
                    [](char a, char b) {
                      // tolower is undefined for negative values, which a plain char holds for
                      // non-ASCII bytes where char is signed, hence the casts.
                      return std::tolower(static_cast<unsigned char>(a)) ==
                             std::tolower(static_cast<unsigned char>(b));
                    });
}

// The name a save dialog gave, with the extension of its filter when the
// name lacks it ("" leaves the name as typed).
std::string WithExtension(const std::string& name, const std::string& extension) {
  // With ".xex", "view" becomes "view.xex" while "VIEW.XEX" stays as it is.
  return extension.empty() || EndsWithNoCase(name, extension) ? name : name + extension;
}

namespace fs = std::filesystem;

bool IsProgram(const fs::path& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  // One execute bit of the three is enough, so this does not prove that the current user may run
  // the file.
  constexpr fs::perms anyExecute =
      fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  // Folders usually carry execute bits too, so the regular-file test is what keeps them out.
  // status follows symbolic links, so a link to a program counts.
  return !ec && fs::is_regular_file(status) && (status.permissions() & anyExecute) != fs::perms::none;
}

// The program name in the folders of a PATH-like list, or "".
std::string FindInFolders(const std::string& name, const std::string& folders) {
  std::size_t start = 0;
  // The last folder has no colon after it: end becomes the list's size, start then passes it and
  // the loop stops. An empty list still goes round once and finds nothing.
  while (start <= folders.size()) {
    std::size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    const std::string folder = folders.substr(start, end - start);
    // Empty entries are skipped: in "/usr/bin::/bin" the middle one would otherwise look the name
    // up in the working folder.
    if (!folder.empty() && IsProgram(fs::path(folder) / name)) return (fs::path(folder) / name).string();
    start = end + 1;
  }
  return {};
}

// build/atari800/usr/games/atari800 beside the build tree the executable is
// in, however deep (build/src/qt, build/tests, ...).
std::string FindInBuildTree(const std::string& executableFolder) {
  if (executableFolder.empty()) return {};
  std::error_code ec;
  fs::path folder = fs::weakly_canonical(executableFolder, ec);
  if (ec) folder = executableFolder;
  // Looks in the folder itself and up to three above it: from build/src/qt it tries build/src/qt,
  // build/src, build and the folder holding build.
  for (int up = 0; up < 4 && !folder.empty(); ++up) {
    for (const char* inside : {"atari800/usr/games/atari800", "atari800/usr/bin/atari800"})
      if (IsProgram(folder / inside)) return (folder / inside).string();
    // The root is its own parent, so climbing further would only repeat it.
    if (folder == folder.parent_path()) break;
    folder = folder.parent_path();
  }
  return {};
}

// True when the emulator is installed; else says so and how to install it.
bool EmulatorReady(Editor& ed) {
  if (ed.ui.EmulatorInstalled()) return true;
  const char* chosen = std::getenv("GLYPHBENCH_ATARI800");
  ed.ui.Message("Run on Atari", EmulatorMissingText(chosen ? chosen : ""), MessageButtons::Ok);
  return false;
}

// Writes the program to the emulator's folder as name and starts the
// emulator on it.
void RunProgram(Editor& ed, const std::vector<uint8_t>& program, const std::string& name) {
  const std::filesystem::path folder = EmulatorFolder();
  std::error_code ec;
  // An error here is not reported on its own; without the folder the save below fails, and the
  // emulator is not started.
  std::filesystem::create_directories(folder, ec);
  const std::string path = (folder / name).string();
  // A replaced file leaves an emulator still running the last one undisturbed.
  if (!SaveBytesOrReport(ed, path, program)) return;
  if (!ed.ui.StartEmulator(EmulatorArguments((folder / "atari800.cfg").string(), path)))
    ed.ui.Message("Error!", "The Atari emulator atari800 could not be started.",
                  MessageButtons::Ok);
}

}  // namespace

std::string FindEmulator(const std::string& chosen, const std::string& pathVariable,
                         const std::string& executableFolder) {
  // A chosen name settles the search: when it leads to no program the result is empty, with no
  // fallback to the default places, so that EmulatorMissingText can name the wrong setting.
  if (!chosen.empty()) {
    if (chosen.find('/') == std::string::npos) return FindInFolders(chosen, pathVariable);
    if (!IsProgram(chosen)) return {};
    std::error_code ec;
    // Made absolute so that the path still holds if the working folder changes; if that fails, the
    // path is returned as it was given.
    const fs::path whole = fs::absolute(chosen, ec);
    return ec ? chosen : whole.lexically_normal().string();
  }
  // The order matters: a copy on the PATH wins over /usr/games, and the build tree's copy is the
  // last resort.
  std::string found = FindInFolders("atari800", pathVariable);
  if (found.empty()) found = FindInFolders("atari800", "/usr/games");
  if (found.empty()) found = FindInBuildTree(executableFolder);
  return found;
}

std::string EmulatorMissingText(const std::string& chosen) {
  std::string text = "The Atari emulator atari800 is not installed.\n\n";
  if (!chosen.empty())
    text += "GLYPHBENCH_ATARI800 names " + chosen + ", which is no program; unset it or name the "
            "emulator's program.\n\n";
  return text +
         "On Debian it is the package atari800 in the contrib section: add contrib to the apt "
         "sources, then install it:\n"
         "    echo \"deb http://deb.debian.org/debian $(. /etc/os-release; echo "
         "$VERSION_CODENAME) contrib\" | sudo tee /etc/apt/sources.list.d/contrib.list\n"
         "    sudo apt update && sudo apt install atari800\n\n"
         "Or fetch it into the build folder without installing it, from the source folder:\n"
         "    scripts/fetch-atari800.sh build/atari800\n\n"
         "Or set GLYPHBENCH_ATARI800 to the emulator's program.";
}

std::vector<uint8_t> CurrentAtariExecutable(const Editor& ed) {
  // The font number indexes FontBank twice below, so one out of range is replaced by font 1 first.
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
  // An unset or empty USER gives "glyphbench-atari-user".
  return (base / (std::string("glyphbench-atari-") + (user && *user ? user : "user"))).string();
}

void RunOnAtari(Editor& ed) {
  if (EmulatorReady(ed)) RunProgram(ed, CurrentAtariExecutable(ed), "view.xex");
}

void RunMapOnAtari(Editor& ed, const AtariMap& map, int column, int row) {
  // Asked before building, so without an emulator the user hears of that and not of a map that is
  // too big.
  if (!EmulatorReady(ed)) return;
  const Result<std::vector<uint8_t>> program = BuildMapExecutable(ed.doc, map, column, row);
  if (!program.Ok())
    ed.ui.Message("Run on Atari", program.WhyNot(), MessageButtons::Ok);
  else
    RunProgram(ed, *program, "map.xex");
}

namespace {

void SaveExecutableAs(Editor& ed, const std::vector<uint8_t>& program) {
  const FileChoice choice =
      AskSaveFile(ed, "Save Atari executable (.xex)",
                  "Atari executable (*.xex)|*.xex|All files (*.*)|*", {".xex", ""});
  // No name means no file was chosen, so nothing is written.
  if (choice.name.empty()) return;
  // Only the first filter adds ".xex"; under "All files" the name stays as typed.
  const std::string path = WithExtension(choice.name, choice.filterIndex == 0 ? ".xex" : "");
  SaveBytesOrReport(ed, path, program);
}

}  // namespace

void SaveAtariExecutable(Editor& ed) { SaveExecutableAs(ed, CurrentAtariExecutable(ed)); }

void SaveMapExecutable(Editor& ed, const AtariMap& map) {
  const Result<std::vector<uint8_t>> program = BuildMapExecutable(ed.doc, map);
  if (!program.Ok())
    ed.ui.Message("Save Atari executable", program.WhyNot(), MessageButtons::Ok);
  else
    SaveExecutableAs(ed, *program);
}
