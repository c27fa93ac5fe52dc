#pragma once
// Decoding the command line's inputs into a document the way the editor
// loads them.
#include <optional>
#include <ostream>

#include "cli/CliOptions.h"
#include "document/AtariMap.h"
#include "document/Document.h"
#include "document/Workspace.h"

// What the editor would hold after loading the inputs: it starts as at
// start-up, with the built-in font in font 1 and the default colours.
struct LoadedInput {
  Document doc = Document::StartUp();
  int font = 1;  // the font the command works on
  bool fontFile = false;  // the input was a font, not a project
  std::optional<AtariMap> map;  // the input was a map (.gbmap) or a workspace's --map
  bool workspace = false;  // the input was a workspace (.gbw)
  std::vector<NamedMap> maps;  // a workspace's maps, in order (LoadBudgetInput: every map loaded)
};

// Loads request.input: a font (or font range) into font 1, or a project
// with font request.font chosen. Returns an exit status; 0 when loaded.
// Damage the editor tolerates is warned about.
int LoadFontInput(const CliRequest& request, LoadedInput& input, std::ostream& err);

// Loads request.input for an Atari executable: a project with font
// request.font (default 1), a font file into font 1 with a map that shows
// its characters, a map (.gbmap) with the fonts and colours of
// request.projectPath (without one, those the editor starts with), or the
// map request.mapName of a workspace with its project. Returns an exit status.
int LoadScreenInput(const CliRequest& request, LoadedInput& input, std::ostream& err);

// Loads request.input for a map's export: the view map of a project or a
// view editor map into the document; or a map (.gbmap) or the map
// request.mapName of a workspace into input.map, with the fonts and colours
// of request.projectPath or the workspace's. Returns an exit status.
int LoadMapInput(const CliRequest& request, LoadedInput& input, std::ostream& err);

// Loads request.input, a project or a view editor map, for its view map.
// Returns an exit status.
int LoadViewMapInput(const CliRequest& request, LoadedInput& input, std::ostream& err);

// Loads request.input as a project, or a workspace's project with the map
// request.mapName when one is given. Returns an exit status.
int LoadProjectInput(const CliRequest& request, LoadedInput& input, std::ostream& err);

// Loads a map file (.gbmap) and names the map after the file, without its
// extension. Returns an exit status.
int LoadNamedMap(const std::string& path, NamedMap& map, std::ostream& err);

// Loads a colour file over the current colours. Returns an exit status.
// For the character budget: a project, a workspace with all its maps, or a
// map (.gbmap) in the fonts of --project (else the built-in ones).
int LoadBudgetInput(const CliRequest& request, LoadedInput& input, std::ostream& err);

int LoadColorsInput(const std::string& path, LoadedInput& input, std::ostream& err);
