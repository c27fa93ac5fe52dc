// convert: fonts and work between this program's files and the raw font
// files of other Atari font editors (.fn2, .dat), recognised by content.
#include <filesystem>
#include <string>

#include "cli/CliMessages.h"
#include "cli/CliOutput.h"
#include "cli/Commands.h"
#include "cli/InputFile.h"
#include "cli/LoadInputs.h"
#include "export/ImageEncoders.h"
#include "files/AtrView.h"
#include "files/BinaryFile.h"
#include "files/PaletteLoad.h"
#include "files/ForeignImport.h"
#include "files/RawFonts.h"
#include "files/WorkspaceCodec.h"
#include "map/TiledMap.h"

namespace {

// What convert writes, by the output's extension.
enum class ConvertTo { Workspace, Project, Font, FontPair, Tiled, AtrView };
// Pairs the ending of an output name with the form to write. Two endings may share one form, as
// .tmj and .json do.
struct ConvertTarget {
  const char* extension;
  ConvertTo to;
};
// RunConvertCommand keeps the last match of its scan, so the order of the rows is free only as
// long as no ending is the tail of another.
constexpr ConvertTarget kTargets[] = {{".gbw", ConvertTo::Workspace},
                                      {".proj", ConvertTo::Project},
                                      {".fnt", ConvertTo::Font},
                                      {".fn2", ConvertTo::FontPair},
                                      {".tmj", ConvertTo::Tiled},
                                      {".json", ConvertTo::Tiled},
                                      {".atrview", ConvertTo::AtrView}};

// The map of a Tiled export: the one the input holds, or --map NAME of several.
const AtariMap* ChosenMap(const CliRequest& r, const LoadedInput& input, std::ostream& err) {
  // A given name must match exactly, case included. The pointer returned leads into input.maps, so
  // it holds only while input lives and that vector is left unchanged.
  for (const NamedMap& named : input.maps)
    if (named.name == r.mapName) return &named.map;
  // With no name given, a single map is taken as it is; three maps give the failure that asks for
  // --map, and none the one that says so.
  if (r.mapName.empty() && input.maps.size() == 1) return &input.maps[0].map;
  if (!r.mapName.empty())
    Failure(err, r.input, "it holds no map named '" + r.mapName + "'");
  else
    Failure(err, r.input,
            input.maps.empty() ? std::string("it holds no map for Tiled")
                               : "it holds " + std::to_string(input.maps.size()) + " maps: choose one with --map NAME");
  return nullptr;
}

// The map file and, beside it, a tileset picture for each look of its rows.
int WriteTiled(const CliRequest& r, const LoadedInput& input, std::ostream& out, std::ostream& err) {
  if (r.output == "-") return UsageError(err, "a Tiled map's tilesets are files beside it: name the map's file with -o");
  const AtariMap* map = ChosenMap(r, input, err);
  if (!map) return kExitFailed;
  // An empty palette option is passed on as "built-in", so both cases share one load and one
  // failure path.
  const Result<Palette> palette = LoadPalette(r.palette.empty() ? "built-in" : r.palette);
  if (!palette.Ok()) return Failure(err, palette.WhyNot());
  const std::filesystem::path path(r.output);
  const TiledMap tiled = MakeTiledMap(*map, input.doc, *palette, path.stem().string());
  // The pictures are written before the map file, so a failure on the way leaves no new map file
  // that names missing pictures. Pictures already written stay.
  for (const TiledMap::Tileset& set : tiled.tilesets) {
    const Result<std::vector<uint8_t>> png = EncodePng(set.picture);
    if (!png.Ok()) return Failure(err, set.image, png.WhyNot());
    // The picture goes into the map file's folder: "out/level.tmj" puts it under "out", and a name
    // without a folder puts it in the current one.
    const std::string file = (path.parent_path() / set.image).string();
    if (const Result<void> written = WriteFileAtomically(file, *png); !written.Ok())
      return Failure(err, file, written.WhyNot());
  }
  return WriteOutput(r, Bytes(tiled.json.begin(), tiled.json.end()), out, err);
}

// Another editor's file over the start-up document; what it could not keep is said.
int LoadForeign(const std::string& path, std::size_t size, LoadedInput& input, std::ostream& err) {
  input = LoadedInput();
  Result<ImportedWork> imported = ImportForeignFile(path, input.doc);
  if (!imported.Ok()) return Failure(err, path, imported.WhyNot());
  for (const std::string& note : imported->notes) Warning(err, path, note);
  // These moves empty imported->work, so anything needed from it must be read before here.
  input.doc = std::move(imported->work.doc);
  input.maps = std::move(imported->work.maps);
  // For raw font files input.font is a count, not a choice of font: the bytes of two fonts give 2.
  // RunConvertCommand reads it as heldFonts.
  if (IsRawFontsSize(size)) {
    input.font = int(size / kFontFileSize);  // how many fonts the file held
    input.fontFile = true;
  }
  return kExitOk;
}

// Picks the loader by the kind the file's bytes show: unknown files go to LoadForeign, fonts and
// ranges to LoadFontInput, and the rest to LoadBudgetInput. The file is read here just for its
// kind and size. Where the input is only fonts, font and fontFile must both be set, because
// heldFonts depends on them.
int LoadConvertInput(const CliRequest& r, LoadedInput& input, std::ostream& err) {
  const Result<InputFile> file = ReadNamedFile(r.input);
  if (!file.Ok()) return Failure(err, r.input, file.WhyNot());
  if (file->kind == FileKind::Unknown) return LoadForeign(r.input, file->size, input, err);
  if (file->kind == FileKind::Font || file->kind == FileKind::Range) {
    if (const int status = LoadFontInput(r, input, err)) return status;
    // Replaces whatever font number the loader left with the count of fonts held, which is one.
    input.font = 1;
    input.fontFile = true;
    return kExitOk;
  }
  return LoadBudgetInput(r, input, err);
}

}  // namespace

int RunConvertCommand(const CliRequest& r, std::ostream& out, std::ostream& err) {
  const ConvertTarget* target = nullptr;
  for (const ConvertTarget& t : kTargets)
    if (EndsWithNoCase(r.output, t.extension)) target = &t;
  // Checked before loading, so a wrong ending is told without the input being read.
  if (!target)
    return UsageError(err, "the output's name must end in .gbw, .proj, .fnt, .fn2, .atrview or (Tiled) .tmj or .json, not '" +
                               r.output + "'");
  LoadedInput input;
  if (const int status = LoadConvertInput(r, input, err)) return status;
  if (target->to == ConvertTo::Tiled) return WriteTiled(r, input, out, err);
  if (target->to == ConvertTo::AtrView) {
    const AtariMap* map = ChosenMap(r, input, err);
    if (!map) return kExitFailed;
    // ChosenMap has found a map by now, so input.maps is not empty and maps[0] exists.
    const std::string name = r.mapName.empty() ? input.maps[0].name : r.mapName;
    const Result<AtrViewFile> view = WriteAtrView(input.doc, *map, name);
    if (!view.Ok()) return Failure(err, r.input, view.WhyNot());
    for (const std::string& note : view->notes) Warning(err, r.input, note);
    return WriteOutput(r, Bytes(view->json.begin(), view->json.end()), out, err);
  }
  // Decides the warnings about fonts left behind. A file of fonts counts those it held, while
  // other inputs count the whole bank. A count of 4 warns for .fnt and .fn2 alike, a count of 2
  // only for .fnt.
  const int heldFonts = input.fontFile ? input.font : kFontCount;
  Bytes bytes;
  switch (target->to) {
    case ConvertTo::Workspace: {
      const Result<Bytes> encoded = EncodeWorkspace(Workspace{input.doc, input.maps});
      if (!encoded.Ok()) return Failure(err, r.output, encoded.WhyNot());
      bytes = *encoded;
      break;
    }
    case ConvertTo::Project:
      if (!input.maps.empty())
        Warning(err, r.input,
                std::to_string(input.maps.size()) + " map(s) left out: a project (.proj) holds no maps; "
                "convert to .gbw to keep them");
      bytes = EncodeProject(input.doc);
      break;
    case ConvertTo::Font:
      if (heldFonts > 1) Warning(err, r.input, "only font 1 is written: a font file holds one font");
      bytes = EncodeFont(input.doc.FontBank[1]);
      break;
    // Both have returned above. The cases are listed so that the switch names every ConvertTo
    // value.
    case ConvertTo::Tiled:
    case ConvertTo::AtrView:
      break;
    case ConvertTo::FontPair:
      if (heldFonts > 2) Warning(err, r.input, "only fonts 1 and 2 are written: a .fn2 holds two fonts");
      // The span covers FontBank[1] and FontBank[2], since the bank is counted from 1 here. Both
      // are written even when the input held one font; the second is then whatever the document
      // has there.
      bytes = EncodeRawFonts(std::span<const Font>(&input.doc.FontBank[1], 2));
      break;
  }
  return WriteOutput(r, bytes, out, err);
}
