/*
 * Carries out the map window's commands that read and write files, ask for a size or build an
 * Atari program. They work on the open map in ed.mapEditor and ask through ed.ui or the file
 * choosers, where an empty name means cancelled and ends the command quietly. Failures come back
 * as a Result and are turned into a message here. Opening and importing add to the map list, while
 * resizing alters the open map in place and hands its earlier state to ed.changes.
 */
#include "app/map/MapCommands.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "app/dialogs/AtariMapExportDialog.h"
#include "app/map/MapEditor.h"
#include "app/settings/Remembered.h"
#include "app/core/Ui.h"
#include "app/history/Undo.h"
#include "app/core/WorkspaceFiles.h"
#include "app/history/Unsaved.h"
#include "app/map/MapList.h"
#include "files/BinaryFile.h"
#include "app/core/Emulator.h"
#include "atari/MapExecutable.h"
#include "export/ImageEncoders.h"
#include "map/MapPaint.h"
#include "map/TiledMap.h"
#include "files/AtrView.h"
#include "map/MapRegisters.h"

namespace {

constexpr char kImportTitle[] = "Import view map (.ved, .proj)";
constexpr char kImportFilters[] =
    "View map (*.ved;*.proj)|*.ved;*.proj|All files (*.*)|*";

// The size the user gives, from width x height; false when cancelled or not a size.
bool AskSize(Editor& ed, const char* title, int& width, int& height) {
  if (!ed.ui.AskMapSize(title, width, height)) return false;
  if (AtariMap::IsSize(width, height)) return true;
  const std::string most = std::to_string(kAtariMapMaxSide);
  ed.ui.Message("Error!", "A map is 1 to " + most + " cells wide and 1 to " + most + " cells high.",
                MessageButtons::Ok);
  return false;
}

// The map a view map file holds (.ved, or the view map of a .proj), as a new map.
Result<AtariMap> ReadViewMap(const std::string& path) {
  const Result<FileHead> file = ReadInputFile(path, LargestFileSize());
  if (!file.Ok()) return Fail(file.WhyNot());
  // The kind is judged from the bytes together with the path, because the "All files" filter lets
  // the user choose anything; a kind other than the two below is refused at the end.
  const FileKind kind = DetectFileKind(file->bytes, path);
  if (kind == FileKind::View) {
    const Result<MapCells> cells = DecodeViewMap(file->bytes);
    if (!cells.Ok()) return Fail(cells.WhyNot());
    return AtariMapOfViewMap(*cells);
  }
  if (kind == FileKind::Project) {
    // The whole project is decoded for its view map alone, so a project that fails to decode is
    // refused even if the failure lies elsewhere in it.
    const Result<Document> project = DecodeProject(file->bytes);
    if (!project.Ok()) return Fail(project.WhyNot());
    return AtariMapOfViewMap(project->ViewMap);
  }
  return Fail("it is neither a view map nor a project");
}

}  // namespace

void NewMap(Editor& ed) { AddNewMap(ed); }

void ResizeMap(Editor& ed) {
  MapEditorState& s = ed.mapEditor;
  int width = s.map.width, height = s.map.height;
  if (!AskSize(ed, "Resize map", width, height)) return;
  // The same size again ends here, so that no change is recorded for it.
  if (width == s.map.width && height == s.map.height) return;
  // Copied before Resize, which works in place; afterwards the cells cut off could no longer be
  // given to the history.
  AtariMap before = s.map;
  s.map.Resize(width, height);
  ed.changes.Map(std::move(before));
  // A smaller map can leave the selection partly outside: columns 30 to 49 on a map cut to 40 wide
  // become 30 to 39. The view's first column and row are only ever lowered, so a map that grows
  // keeps its view.
  s.selection = Intersect(s.selection, WholeMap(s.map));
  s.firstColumn = std::min(s.firstColumn, LastFirstColumn(s));
  s.firstRow = std::min(s.firstRow, LastFirstRow(s));
}

// The map joins the list beside the others: nothing is replaced.
void OpenMap(Editor& ed) {
  const FileKindInfo& info = InfoOf(FileKind::Map);
  const FileChoice choice = AskOpenFile(ed, info.loadTitle, info.filters);
  if (!choice.name.empty()) JoinMapFile(ed, choice.name);
}

bool SaveMap(Editor& ed, SaveMode mode) {
  MapEditorState& s = ed.mapEditor;
  const FileKindInfo& info = InfoOf(FileKind::Map);
  std::string path = s.path;
  if (mode == SaveMode::SaveAs || path.empty()) {
    const FileChoice choice =
        AskSaveFile(ed, info.saveTitle, info.filters, FilterExtensions(info));
    if (choice.name.empty()) return false;
    // The filter index goes along with the name, since the file kind's info and the chosen filter
    // both bear on the name finally used.
    path = SavedName(info, choice.name, choice.filterIndex);
  }
  // The path, the saved mark and the title's state follow only after a successful write, so a
  // failed "Save as" leaves the map tied to its earlier file.
  if (!SaveBytesOrReport(ed, path, EncodeAtariMap(s.map))) return false;
  s.path = path;
  // Pending changes are committed before the mark is set, so that the mark stands on a history
  // that already contains them.
  CommitChanges(ed);
  ed.history.MarkMapSaved();
  ShowModified(ed);
  return true;
}

void SaveMapHere(Editor& ed) { SaveMap(ed, SaveMode::Save); }
void SaveMapAs(Editor& ed) { SaveMap(ed, SaveMode::SaveAs); }

void ImportViewMap(Editor& ed) {
  const FileChoice choice = AskOpenFile(ed, kImportTitle, kImportFilters);
  if (choice.name.empty()) return;
  Result<AtariMap> map = ReadViewMap(choice.name);
  // The file is read and the room in the list checked before AddMap, so a refusal at either point
  // leaves the list as it was.
  if (!map.Ok()) return ReportUnopened(ed, choice.name, map.WhyNot());
  if (!RoomForAnotherMap(ed, "Import view map")) return;
  AddMap(ed, UniqueMapName(ed.mapEditor, MapNameOfPath(choice.name)), std::move(*map), "");
}

void ExportMap(Editor& ed) {
  AtariMapExportDialog dialog(ed);
  ed.ui.RunAtariMapExportDialog(dialog);
}

// The scale is lowered one step at a time until the longer side fits: with 1024 as the longest
// side, a map 400 cells wide at zoom 3 would count 1200, so it is drawn at 2, which counts 800.
void ExportMapPicture(Editor& ed) {
  const FileChoice choice = AskSaveFile(ed, "Export picture", "PNG (*.png)|*.png|BMP (*.bmp)|*.bmp|All files (*)|*",
                                        {".png", ".bmp", ""});
  if (choice.name.empty()) return;
  const AtariMap& map = ed.mapEditor.map;
  // The window's zoom, less where a side would pass what a 1024-cell side is at zoom 1.
  int scale = ed.mapEditor.zoom;
  while (scale > 1 && 8 * scale * std::max(map.width, map.height) > 8 * kAtariMapMaxSide) --scale;
  MapPaintOptions options;
  options.zoom = scale;
  options.palette = &ed.palette.colors;
  // A cell is 8 by 8 pixels before scaling, so a map of 40 by 24 cells at scale 2 gives a picture
  // of 640 by 384.
  PixelBuffer picture{8 * scale * map.width, 8 * scale * map.height};
  PaintAtariMap(map, ed.doc, options, picture);
  // The index counts the filters from 0. Choosing PNG or BMP settles the format whatever the name
  // ends in; under "All files" a .bmp ending gives BMP and anything else PNG.
  const bool bmp = choice.filterIndex == 1 || (choice.filterIndex == 2 && EndsWithNoCase(choice.name, ".bmp"));
  const Result<std::vector<uint8_t>> bytes = bmp ? EncodeBmp(picture) : EncodePng(picture);
  if (!bytes.Ok())
    ed.ui.Message("Error!", "Cannot save " + choice.name + ": " + bytes.WhyNot(), MessageButtons::Ok);
  else
    SaveBytesOrReport(ed, choice.name, *bytes);
}

void ExportTiledMap(Editor& ed) {
  const FileChoice choice = AskSaveFile(ed, "Export Tiled map",
                                        "Tiled map (*.tmj)|*.tmj|Tiled map (*.json)|*.json|All files (*)|*",
                                        {".tmj", ".json", ""});
  if (choice.name.empty()) return;
  const std::filesystem::path path(choice.name);
  const TiledMap tiled = MakeTiledMap(ed.mapEditor.map, ed.doc, ed.palette.colors, path.stem().string());
  // The pictures are written before the map file that refers to them. The first failure ends the
  // export without writing the map file, though pictures already written stay on the disk.
  for (const TiledMap::Tileset& set : tiled.tilesets) {
    const Result<std::vector<uint8_t>> png = EncodePng(set.picture);
    if (!png.Ok()) {
      ed.ui.Message("Error!", "Cannot save " + set.image + ": " + png.WhyNot(), MessageButtons::Ok);
      return;
    }
    if (!SaveBytesOrReport(ed, (path.parent_path() / set.image).string(), *png)) return;
  }
  SaveBytesOrReport(ed, choice.name, std::vector<uint8_t>(tiled.json.begin(), tiled.json.end()));
}

void ExportAtrView(Editor& ed) {
  const MapEditorState& m = ed.mapEditor;
  // Built before a name is asked, so a map that cannot be a view file is refused without the user
  // choosing a place for it.
  const Result<AtrViewFile> view = WriteAtrView(ed.doc, m.map, m.maps[std::size_t(m.current)].name);
  if (!view.Ok()) {
    ed.ui.Message("Export view file", "The map cannot be a view file: " + view.WhyNot(), MessageButtons::Ok);
    return;
  }
  const FileChoice choice = AskSaveFile(ed, "Export view file (.atrview)", "View file (*.atrview)|*.atrview|All files (*)|*",
                                        {".atrview", ""});
  if (choice.name.empty()) return;
  if (!SaveBytesOrReport(ed, choice.name, std::vector<uint8_t>(view->json.begin(), view->json.end()))) return;
  // Notes appear only once the file is written, one message each, as their text begins with
  // "Saved".
  for (const std::string& note : view->notes) ed.ui.Message("Export view file", "Saved; " + note + ".", MessageButtons::Ok);
}

// F9 of the map window: the map on the Atari, its window at the map's top left.
void RunMapOnAtari(Editor& ed, const AtariMap& map, int column, int row) {
  // Asked first, so that no program is built when there is no emulator ready to run it.
  if (!EmulatorReady(ed)) return;
  const Result<std::vector<uint8_t>> program = BuildMapExecutable(ed.doc, map, column, row);
  if (!program.Ok())
    ed.ui.Message("Run on Atari", program.WhyNot(), MessageButtons::Ok);
  else
    RunProgramOnAtari(ed, *program, "map.xex");
}

void SaveMapExecutable(Editor& ed, const AtariMap& map) {
  const Result<std::vector<uint8_t>> program = BuildMapExecutable(ed.doc, map);
  if (!program.Ok())
    ed.ui.Message("Save Atari executable", program.WhyNot(), MessageButtons::Ok);
  else
    SaveExecutableAs(ed, *program);
}

// The Atari's window starts where the map window's view does.
void RunOpenMapOnAtari(Editor& ed) {
  RunMapOnAtari(ed, ed.mapEditor.map, ed.mapEditor.firstColumn, ed.mapEditor.firstRow);
}
void SaveOpenMapExecutable(Editor& ed) { SaveMapExecutable(ed, ed.mapEditor.map); }
