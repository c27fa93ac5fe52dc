#pragma once
// The command line of glyphbench-cli, parsed into one request.
#include <string>
#include <vector>

enum class CliCommand { Help, Version, Text, Image, Extract, Info, Xex, Map, Import, Mapfile, Workspace, Usage, Dedupe, Convert };
enum class ExtractPart { None, Font, Sets, Colors, View };

struct CliRequest {
  CliCommand command = CliCommand::Help;
  std::string input;
  std::string output;        // empty: none given; "-": standard output
  int format = -1;           // the index of --format in TextCommandFormatNames, for map in MapFormatNames
  bool zx0 = false;          // text, map --format raw: the bytes compressed with ZX0
  int scale = 1;             // 1..4
  bool gfx = false;
  std::string colorsPath;    // empty: the default colours
  std::string projectPath;   // xex, map of a map: the project of its fonts and colours; empty: none
  int font = 0;              // 1..10; 0: not given
  ExtractPart part = ExtractPart::None;
  int blank = -1;            // xex, map: the byte of an empty cell; -1: the font's blank code
  int firstLine = 0;         // text, map: basic's first line number; 0: the export's own
  int lineEnd = 1;           // text, map: an index into LineEndChoices (CR LF)
  bool screen = false;       // import: a screen picture rather than a font picture
  bool merge = false;        // import --screen: merge cells down to 128
  bool rows = false;         // map of a map: its row table rather than its cells
  std::string mapName;       // map, xex, extract: the map of a workspace; empty: none given
  int width = 0, height = 0; // mapfile: the map's size; 0: not given
  std::vector<std::string> mapPaths;  // workspace: the map files after the project (input)
  bool json = false;         // usage: the table as JSON
  bool compact = false;      // dedupe: the used characters moved to the lowest codes too
  int viewFont = 0;          // usage, dedupe: the font the view map and the sets count for; 0: font 1
  int maxChars = 0;          // dedupe: reduce each font to at most this many used characters; 0: no reduce
  int keepFirst = 1, keepLast = 0;  // dedupe --compact: codes that stay in place (first > last: none)
  std::string palette;       // image of a map: pal, ntsc, built-in or a palette file; empty: built-in
  bool window = false;       // image of a map: only the Atari's window from windowColumn, windowRow
  int windowColumn = 0, windowRow = 0;
};

// A request, or the reason the arguments cannot be one (a usage error).
struct ParsedArgs {
  CliRequest request;
  std::string error;
};

// args excludes the program name.
ParsedArgs ParseCliArgs(const std::vector<std::string>& args);

// --format's values in the order of the export dialogs' lists: asm-dec is
// text format 0, raw map format 0.
const std::vector<std::string>& TextFormatNames();
const std::vector<std::string>& MapFormatNames();

// The text command's --format values: the text formats, then raw (the font's
// 1024 bytes).
const std::vector<std::string>& TextCommandFormatNames();
bool WantsRawFont(const CliRequest& r);
