/*
 * Finds the atari800 emulator, builds its command line and starts it on a program the editor made.
 * The search ends in a path or in a text on how to install it. To run, the program and the current
 * palette are first written to a private folder, then the Ui starts the emulator with arguments
 * naming those files. RunProgramOnAtari does not check that the emulator is there; EmulatorReady
 * does that, for callers to ask first.
 */
#include "app/core/Emulator.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>

#include "app/core/FileCommands.h"
#include "app/core/Ui.h"
#include "app/settings/Remembered.h"
#include "color/PaletteFile.h"
#include "files/BinaryFile.h"

namespace {

namespace fs = std::filesystem;

// status follows links, so a link to a program counts. The regular-file test is needed because
// folders carry execute bits too. An execute bit for anyone is enough, whether or not it applies
// to this user.
bool IsProgram(const fs::path& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  constexpr fs::perms anyExecute =
      fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  return !ec && fs::is_regular_file(status) && (status.permissions() & anyExecute) != fs::perms::none;
}

// The program name in the folders of a PATH-like list, or "".
std::string FindInFolders(const std::string& name, const std::string& folders) {
  // Empty entries are skipped: "/a::/b" tries /a and /b only, and an empty list finds nothing.
  std::size_t start = 0;
  while (start <= folders.size()) {
    std::size_t end = folders.find(':', start);
    // The last entry has no colon after it. Left at npos, end + 1 would wrap to 0 and the search
    // would start over without end.
    if (end == std::string::npos) end = folders.size();
    const std::string folder = folders.substr(start, end - start);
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
  // Tries the folder itself and at most three above it: from build/src/qt the third try is build,
  // which holds atari800/.
  for (int up = 0; up < 4 && !folder.empty(); ++up) {
    for (const char* inside : {"atari800/usr/games/atari800", "atari800/usr/bin/atari800"})
      if (IsProgram(folder / inside)) return (folder / inside).string();
    // The root is its own parent, so going further up would only repeat it.
    if (folder == folder.parent_path()) break;
    folder = folder.parent_path();
  }
  return {};
}

}  // namespace

namespace {

std::string LookForEmulator(const std::string& chosen, const std::string& pathVariable,
                            const std::string& executableFolder) {
  // A chosen name is final: if it is no program the result is empty, with no falling back to the
  // usual places, so the user hears of the setting instead of getting another emulator.
  if (!chosen.empty()) {
    if (chosen.find('/') == std::string::npos) return FindInFolders(chosen, pathVariable);
    if (!IsProgram(chosen)) return {};
    std::error_code ec;
    // A relative path is fixed to the present working folder: ./bin/atari800 in /work becomes
    // /work/bin/atari800.
    const fs::path whole = fs::absolute(chosen, ec);
    return ec ? chosen : whole.lexically_normal().string();
  }
  std::string found = FindInFolders("atari800", pathVariable);
  if (found.empty()) found = FindInFolders("atari800", "/usr/games");
  if (found.empty()) found = FindInBuildTree(executableFolder);
  return found;
}

}  // namespace

Result<std::string> FindEmulator(const std::string& chosen, const std::string& pathVariable,
                                 const std::string& executableFolder) {
  std::string found = LookForEmulator(chosen, pathVariable, executableFolder);
  if (found.empty()) return Fail(EmulatorMissingText(chosen));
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

std::vector<std::string> PaletteArguments(const std::string& palettePath, bool ntsc) {
  // The palette option has to match the system: -palettep goes with -pal, -paletten with -ntsc.
  return {ntsc ? "-ntsc" : "-pal", ntsc ? "-paletten" : "-palettep", palettePath};
}

std::vector<std::string> EmulatorArguments(const std::string& configPath,
                                           const std::string& executablePath,
                                           const std::string& palettePath, bool ntsc) {
  std::vector<std::string> arguments{"-config", configPath, "-xl", "-xl-rev", "altirra", "-nobasic"};
  // Without a palette neither -pal nor -ntsc is passed, so ntsc then has no effect.
  if (!palettePath.empty()) {
    const std::vector<std::string> palette = PaletteArguments(palettePath, ntsc);
    arguments.insert(arguments.end(), palette.begin(), palette.end());
  }
  arguments.insert(arguments.end(), {"-run", executablePath});
  return arguments;
}

namespace {

// The folder of this editor's programs for the emulator: made at the first
// run, private to this process (0700), removed when the editor ends.
class PrivateFolder {
 public:
  ~PrivateFolder() {
    std::error_code ec;
    // The error code form keeps a failed removal from throwing out of the destructor.
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  Result<std::string> Get() {
    // A folder deleted meanwhile is made again under a new name, so callers should ask each time
    // rather than keep the path.
    if (!path_.empty() && fs::is_directory(path_)) return path_;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    fs::path base = runtime && *runtime && fs::is_directory(runtime, ec) ? fs::path(runtime)
                                                                         : fs::temp_directory_path(ec);
    if (base.empty()) base = "/tmp";
    // mkdtemp overwrites the six X in place, so it needs this writable string, which then holds
    // the real name.
    std::string pattern = (base / "glyphbench-XXXXXX").string();
    // mkdtemp makes the folder with mode 0700 under a name no one could guess.
    if (!mkdtemp(pattern.data())) return Fail("no private folder could be made in " + base.string());
    path_ = pattern;
    return path_;
  }

 private:
  std::string path_;
};

// As a static it is destroyed when main returns or exit is called, and that removes the folder.
PrivateFolder privateFolder;

}  // namespace

std::string ChosenEmulator() {
  const char* chosen = std::getenv("GLYPHBENCH_ATARI800");
  return chosen ? chosen : "";
}

Result<std::string> EmulatorFolder() { return privateFolder.Get(); }

// True when the emulator is installed; else says so and how to install it.
bool EmulatorReady(Editor& ed) {
  const Result<void> installed = ed.ui.EmulatorInstalled();
  if (installed.Ok()) return true;
  ed.ui.Message("Run on Atari", installed.WhyNot(), MessageButtons::Ok);
  return false;
}

// Writes the program to the emulator's folder as name and starts the
// emulator on it.
void RunProgramOnAtari(Editor& ed, const std::vector<uint8_t>& program, const std::string& name) {
  const Result<std::string> made = EmulatorFolder();
  if (!made.Ok()) {
    ed.ui.Message("Error!", "Cannot run on Atari: " + made.WhyNot(), MessageButtons::Ok);
    return;
  }
  const std::filesystem::path folder = *made;
  const std::string path = (folder / name).string();
  // A replaced file leaves an emulator still running the last one undisturbed.
  if (!SaveBytesOrReport(ed, path, program)) return;
  // The emulator shows the editor's palette, so both show the same RGB.
  const std::string palette = (folder / "palette.act").string();
  // Written again at each run, so a palette changed since the last one is picked up.
  if (!SaveBytesOrReport(ed, palette, EncodePaletteFile(ed.palette.colors))) return;
  if (!ed.ui.StartEmulator(
          EmulatorArguments((folder / "atari800.cfg").string(), path, palette, ed.palette.Ntsc())))
    ed.ui.Message("Error!", "The Atari emulator atari800 could not be started.",
                  MessageButtons::Ok);
}


void SaveExecutableAs(Editor& ed, const std::vector<uint8_t>& program) {
  const FileChoice choice =
      AskSaveFile(ed, "Save Atari executable (.xex)",
                  "Atari executable (*.xex)|*.xex|All files (*.*)|*", {".xex", ""});
  if (choice.name.empty()) return;
  // Only the first filter passes .xex on; under All files the extension is empty.
  const std::string path = WithExtension(choice.name, choice.filterIndex == 0 ? ".xex" : "");
  SaveBytesOrReport(ed, path, program);
}

