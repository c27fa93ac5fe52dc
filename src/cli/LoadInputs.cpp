/*
 * Turns the paths and options of a request into a LoadedInput, or writes a message to err and
 * returns a nonzero status that callers pass up unchanged. A loader reads the file and settles its
 * kind through Examine, and the kind decides which options are allowed and which decoder runs. The
 * loaders of a main input replace the whole LoadedInput on their way, so anything added to it,
 * such as a chosen font or a map, has to be set after them. LoadColorsInput instead decodes over
 * the document it is given, so it has to follow the main load.
 */
#include "cli/LoadInputs.h"

#include <filesystem>

#include "cli/CliMessages.h"
#include "cli/InputFile.h"
#include "atari/AtariExecutable.h"
#include "files/BinaryFile.h"
#include "files/Codecs.h"
#include "files/WorkspaceCodec.h"

namespace {

// Reads a file for its kind.
int Examine(const std::string& path, InputFile& file, std::ostream& err) {
  Result<InputFile> read = ReadNamedFile(path);
  if (!read.Ok()) return Failure(err, path, read.WhyNot());
  file = std::move(*read);
  const Result<FileKind> known = RequireKnownKind(file.kind, file.size);
  if (!known.Ok()) return Failure(err, path, known.WhyNot());
  return kExitOk;
}

// Reads request.input for its kind; --map chooses a map of a workspace only.
int ExamineInput(const CliRequest& request, InputFile& file, std::ostream& err) {
  if (const int status = Examine(request.input, file, err)) return status;
  // The kind is known only once the file is read, so this cannot be settled while the arguments
  // are parsed. It is a matter of wrong arguments, not of a bad file, so it ends in UsageError and
  // not in Failure.
  if (!request.mapName.empty() && file.kind != FileKind::Workspace)
    return UsageError(err, "--map chooses a map of a workspace (.gbw); " + request.input + " is " +
                               KindPhrase(file.kind));
  return kExitOk;
}

// Damage the editor reads past without a word.
void WarnOfDamage(const InputFile& file, std::ostream& err) {
  // Warnings leave the exit status alone. Callers run this before Decode, so the problems are
  // listed even when decoding then fails.
  for (const std::string& problem : DescribeFile(file.bytes, file.size).problems)
    Warning(err, file.path, problem);
}

// Decodes the file into the part of the document its kind holds, as the
// editor's load does.
int Decode(const InputFile& file, const FilePart& part, Document& doc, std::ostream& err) {
  // The table entry of the kind supplies the decoder. doc is changed in place and not reset here,
  // so a caller that wants the start-up state beneath must assign a new LoadedInput first.
  const Result<void> decoded = InfoOf(file.kind).decode(file.bytes, part, doc);
  if (decoded.Ok()) return kExitOk;
  return Failure(err, file.path, decoded.WhyNot());
}

int WrongKind(const std::string& path, FileKind kind, const std::string& wanted,
              std::ostream& err) {
  return Failure(err, path, "is " + KindPhrase(kind) + ", not " + wanted);
}

std::string NameList(const std::vector<NamedMap>& maps) {
  std::string names;
  // The separator goes in once the text has something in it: maps A and B give "A, B". No maps
  // give an empty string, so callers test for that and word it themselves.
  for (const NamedMap& m : maps) names += (names.empty() ? "" : ", ") + m.name;
  return names;
}

// The workspace's project, and its map request.mapName when one is named
// (or, with mapWanted, must be).
int LoadWorkspace(const CliRequest& request, const InputFile& file, bool mapWanted, LoadedInput& input,
                  std::ostream& err) {
  // Decoded in full before input is touched, so a broken workspace leaves input as it was.
  Result<DecodedWorkspace> decoded = DecodeWorkspace(file.bytes);
  if (!decoded.Ok()) return Failure(err, file.path, decoded.WhyNot());
  if (const std::string note = SkippedChunksNote(decoded->skipped); !note.empty())
    Warning(err, file.path, note);
  Workspace& w = decoded->workspace;
  // This waits until after decoding because the message lists the names to choose from, as in "(A,
  // B)".
  if (mapWanted && request.mapName.empty())
    return UsageError(err, file.path + " is a workspace: choose one of its maps with --map NAME" +
                               (w.maps.empty() ? " (it holds none)" : " (" + NameList(w.maps) + ")"));
  input = LoadedInput();
  input.workspace = true;
  if (!request.mapName.empty()) {
    const NamedMap* named = w.Find(request.mapName);
    if (!named)
      return Failure(err, file.path,
                     "it has no map named '" + request.mapName + "'" +
                         (w.maps.empty() ? "; it holds none" : "; its maps: " + NameList(w.maps)));
    // A copy, made before w.maps is moved away below: the pointer from Find must not be followed
    // after that move, and input.maps still gets the complete list.
    input.map = named->map;
  }
  input.doc = std::move(w.doc);
  input.maps = std::move(w.maps);
  return kExitOk;
}

}  // namespace

int LoadFontInput(const CliRequest& request, LoadedInput& input, std::ostream& err) {
  const std::string& path = request.input;
  InputFile file;
  if (const int status = Examine(path, file, err)) return status;
  // The reset also puts input.font at 1, which is the font that a font file is decoded into below.
  input = LoadedInput();
  switch (file.kind) {
    case FileKind::Font:
    case FileKind::Range:
      if (request.font)
        return UsageError(err, path + " is a font file; --font chooses a font of a project");
      WarnOfDamage(file, err);
      // A character takes 8 bytes, so a range of 512 bytes holds 64 and the warning says 0 to 63.
      if (file.kind == FileKind::Range)
        Warning(err, path,
                "a font range: its characters become characters 0 to " +
                    std::to_string(file.size / 8 - 1) + ", the rest stay blank");
      return Decode(file, FilePart{.font = input.font}, input.doc, err);
    case FileKind::Project:
    case FileKind::Workspace:
      // 0 means that no font was given. There is no default here; LoadScreenInput, which has one,
      // loads projects without this function.
      if (!request.font)
        return UsageError(err, path + " is a " + InfoOf(file.kind).label +
                                   ": choose one of its fonts with --font N (1 to 10)");
      if (file.kind == FileKind::Workspace) {
        if (const int status = LoadWorkspace(request, file, false, input, err)) return status;
      } else {
        WarnOfDamage(file, err);
        if (const int status = Decode(file, FilePart{}, input.doc, err)) return status;
      }
      // Set last, because LoadWorkspace assigns a new LoadedInput, which would put the font back
      // to 1.
      input.font = request.font;
      return kExitOk;
    default:
      return WrongKind(path, file.kind, "a font (.fnt) or a project (.proj)", err);
  }
}

namespace {

int LoadProjectFile(const std::string& path, LoadedInput& input, std::ostream& err) {
  InputFile file;
  if (const int status = Examine(path, file, err)) return status;
  if (file.kind != FileKind::Project) return WrongKind(path, file.kind, "a project (.proj)", err);
  WarnOfDamage(file, err);
  // Whatever the caller had put into input is dropped here, so a map that goes with this project
  // must be stored after the call.
  input = LoadedInput();
  return Decode(file, FilePart{}, input.doc, err);
}

int RefuseViewOptions(const CliRequest& request, const std::string& what, std::ostream& err) {
  // Font numbers start at 1, so 0 can stand for not given; character 0 is a valid blank, so there
  // a negative value does.
  if (request.font || request.gfx || request.blank >= 0)
    return UsageError(err, request.input + " is " + what + ": its rows choose their fonts and modes, "
                                           "and it has no empty cells (--font, --gfx and --blank do not apply)");
  return kExitOk;
}

// A map's rows choose their fonts, modes and colours; a project gives them.
int LoadAtariMapInput(const CliRequest& request, const InputFile& file, LoadedInput& input,
                      std::ostream& err) {
  if (const int status = RefuseViewOptions(request, "a map", err)) return status;
  // The map is decoded before the project is read, so a broken map is reported first and input
  // stays untouched.
  Result<AtariMap> map = DecodeAtariMap(file.bytes);
  if (!map.Ok()) return Failure(err, file.path, map.WhyNot());
  input = LoadedInput();
  if (!request.projectPath.empty())
    if (const int status = LoadProjectFile(request.projectPath, input, err)) return status;
  input.map = std::move(*map);
  return kExitOk;
}

// A workspace's map shows in the workspace's own fonts and colours.
int LoadWorkspaceMapInput(const CliRequest& request, const InputFile& file, LoadedInput& input,
                          std::ostream& err) {
  if (!request.projectPath.empty())
    return UsageError(err, "--project goes with a map (.gbmap); " + request.input +
                               " is a workspace, with a project of its own");
  if (const int status = RefuseViewOptions(request, "a workspace's map", err)) return status;
  return LoadWorkspace(request, file, true, input, err);
}

int LoadViewMapFile(const InputFile& file, LoadedInput& input, std::ostream& err) {
  // A project is read a second time by its path, which keeps its checks and warnings in one place.
  // A view file is decoded from the bytes at hand, over the start-up fonts and colours.
  if (file.kind == FileKind::Project) return LoadProjectFile(file.path, input, err);
  if (file.kind != FileKind::View)
    return WrongKind(file.path, file.kind, "a project (.proj) or a view editor map (.ved)", err);
  WarnOfDamage(file, err);
  input = LoadedInput();
  return Decode(file, FilePart{}, input.doc, err);
}

}  // namespace

int LoadProjectInput(const CliRequest& request, LoadedInput& input, std::ostream& err) {
  InputFile file;
  if (const int status = ExamineInput(request, file, err)) return status;
  if (file.kind == FileKind::Workspace) return LoadWorkspace(request, file, false, input, err);
  // Any other kind goes on to LoadProjectFile, whose own kind check refuses a font or a map.
  return LoadProjectFile(request.input, input, err);
}

int LoadBudgetInput(const CliRequest& request, LoadedInput& input, std::ostream& err) {
  InputFile file;
  if (const int status = ExamineInput(request, file, err)) return status;
  if (file.kind == FileKind::Map) {
    Result<AtariMap> map = DecodeAtariMap(file.bytes);
    if (!map.Ok()) return Failure(err, file.path, map.WhyNot());
    input = LoadedInput();
    if (!request.projectPath.empty())
      if (const int status = LoadProjectFile(request.projectPath, input, err)) return status;
    // The single map goes into input.maps, not input.map, so that it is found in the same place as
    // a workspace's maps. The file "dir/level.gbmap" gives the name "level".
    input.maps.push_back({std::filesystem::path(file.path).stem().string(), std::move(*map)});
    return kExitOk;
  }
  if (!request.projectPath.empty())
    return UsageError(err, "--project goes with a map (.gbmap), not " + KindPhrase(file.kind));
  if (file.kind == FileKind::Workspace) return LoadWorkspace(request, file, false, input, err);
  return LoadProjectFile(request.input, input, err);
}

int LoadScreenInput(const CliRequest& request, LoadedInput& input, std::ostream& err) {
  InputFile file;
  if (const int status = ExamineInput(request, file, err)) return status;
  if (file.kind == FileKind::Map) return LoadAtariMapInput(request, file, input, err);
  if (file.kind == FileKind::Workspace) return LoadWorkspaceMapInput(request, file, input, err);
  if (!request.projectPath.empty())
    return UsageError(err, "--project goes with a map (.gbmap), not " + KindPhrase(file.kind));
  if (file.kind == FileKind::Project) {
    if (const int status = LoadProjectFile(request.input, input, err)) return status;
    input.font = request.font ? request.font : 1;
    return kExitOk;
  }
  // Projects and workspaces are dealt with above, so what LoadFontInput can still accept is a font
  // or a range; it refuses the rest.
  if (const int status = LoadFontInput(request, input, err)) return status;
  // A font file brings no view map of its own. This comes after the load, which replaced the whole
  // document.
  input.doc.ViewMap = FontShowcaseMap();
  input.fontFile = true;
  return kExitOk;
}

int LoadMapInput(const CliRequest& request, LoadedInput& input, std::ostream& err) {
  InputFile file;
  if (const int status = ExamineInput(request, file, err)) return status;
  if (file.kind == FileKind::Map) return LoadAtariMapInput(request, file, input, err);
  if (file.kind == FileKind::Workspace) return LoadWorkspaceMapInput(request, file, input, err);
  // Tested ahead of the options below, so that a font is refused for its kind and not for --rows.
  if (file.kind != FileKind::Project && file.kind != FileKind::View)
    return WrongKind(file.path, file.kind,
                     "a map (.gbmap), a workspace (.gbw), a project (.proj) or a view editor map (.ved)",
                     err);
  // The view map has no rows of its own, and its cells need no colours.
  for (const auto& [given, option] : {std::pair{request.rows, "--rows"},
                                      {!request.projectPath.empty(), "--project"},
                                      {!request.colorsPath.empty(), "--colors"}})
    if (given)
      return UsageError(err, std::string(option) + " goes with a map (.gbmap), not " +
                                 KindPhrase(file.kind));
  return LoadViewMapFile(file, input, err);
}

int LoadViewMapInput(const CliRequest& request, LoadedInput& input, std::ostream& err) {
  InputFile file;
  if (const int status = Examine(request.input, file, err)) return status;
  return LoadViewMapFile(file, input, err);
}

int LoadColorsInput(const std::string& path, LoadedInput& input, std::ostream& err) {
  InputFile file;
  if (const int status = Examine(path, file, err)) return status;
  if (file.kind != FileKind::Colors) return WrongKind(path, file.kind, "a colour file (.col)", err);
  WarnOfDamage(file, err);
  // There is no reset here: the colours go over the document already loaded, and the other fields
  // of input are kept.
  return Decode(file, FilePart{}, input.doc, err);
}

int LoadNamedMap(const std::string& path, NamedMap& named, std::ostream& err) {
  InputFile file;
  if (const int status = Examine(path, file, err)) return status;
  if (file.kind != FileKind::Map) return WrongKind(path, file.kind, "a map (.gbmap)", err);
  Result<AtariMap> map = DecodeAtariMap(file.bytes);
  if (!map.Ok()) return Failure(err, path, map.WhyNot());
  std::string name = FileNameOfPath(path);
  // Cuts at the last dot, so "level.1.gbmap" becomes "level.1". A leading dot is not taken for the
  // start of an extension: ".gbmap" keeps its whole name and does not become empty.
  if (const std::size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.resize(dot);
  if (const Result<void> fit = CheckMapName(name); !fit.Ok())
    return Failure(err, path, "its name '" + name + "' cannot name a map: " + fit.WhyNot());
  // named is written only when everything has passed, so a failure leaves the caller's map as it
  // was.
  named = NamedMap{std::move(name), std::move(*map)};
  return kExitOk;
}
