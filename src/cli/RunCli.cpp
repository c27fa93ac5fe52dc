/*
 * Parses the arguments, prints the help or the version or runs the one command they name, and
 * returns the exit status. Results go to out and messages to err. The rest builds the help:
 * CliHelpText joins fixed passages with sentences that name the text formats, which Flow wraps to
 * the width, and in the end fills in the limits written as names in braces. The order matters:
 * Flow measures from the last line break of the text so far, and the limits go in once all
 * passages are there.
 */
#include "cli/RunCli.h"

#include <sstream>
#include <string_view>
#include <utility>

#include "cli/CliMessages.h"
#include "cli/CliOptions.h"
#include "cli/Commands.h"
#include "document/AtariMap.h"
#include "document/Document.h"
#include "document/Workspace.h"
#include "export/TextFormats.h"

namespace {

// The width Flow wraps at, indent included. The fixed passages are broken by hand and are not
// measured against it.
constexpr std::size_t kHelpWidth = 77;
constexpr std::string_view kHelpIndent = "      ";

// "a, b, c or d".
std::string Listed(const std::vector<std::string>& names, const char* lastJoin) {
  std::string text;
  // The first name gets nothing before it, the last one lastJoin, those between a comma. Being
  // first is tested before being last, so a single name stands alone: with " or ", two names give
  // "a or b" and three give "a, b or c". No names give an empty string.
  for (std::size_t i = 0; i < names.size(); ++i)
    text += (i == 0 ? "" : i + 1 == names.size() ? lastJoin : ", ") + names[i];
  return text;
}

// Continues the last line of help with words, starting an indented line
// before a word that would pass the width: the format lists grow with the
// format table.
void Flow(std::string& help, const std::string& words) {
  // The length of the unfinished last line: "ab", a line break and "cde" are 6 characters with the
  // break at index 2, so the column is 6 - 3 = 3. Without a break rfind returns npos, and npos + 1
  // wraps to 0, which makes the whole text the line.
  std::size_t column = help.size() - (help.rfind('\n') + 1);
  // Extraction splits at white space, so the spacing inside words does not survive, and a mark
  // such as a full stop must already be attached to its word.
  std::istringstream in(words);
  for (std::string word; in >> word;) {
    // The 1 is the space before the word. At column 70 a word of 6 characters ends at 77 and
    // stays, while one of 7 would end at 78 and moves to the next line. Words are not split, so
    // one too long for a line passes the width.
    if (column + 1 + word.size() > kHelpWidth) {
      help += '\n';
      help += kHelpIndent;
      column = kHelpIndent.size();
    } else {
      // A space comes before the first word too unless it wraps, so help should end within a line,
      // without a space of its own.
      help += ' ';
      ++column;
    }
    help += word;
    column += word.size();
  }
  help += '\n';
}

}  // namespace

#ifndef GLYPHBENCH_VERSION
// Used when the build does not define the version. A build that does must give something like a
// quoted string, since CliVersionText joins it to a std::string.
#define GLYPHBENCH_VERSION "unknown"
#endif

// A new limit needs both a name in braces in the text and an entry in limits; a name without an
// entry is printed as it stands, braces and all.
std::string CliHelpText() {
  // A raw string keeps line breaks and indents just as typed. This one stops in mid-sentence,
  // after "FORMAT is", without a line break, so that Flow can go on with the list of formats on
  // the same line.
  std::string help = R"(Usage: glyphbench-cli COMMAND ARGUMENTS

Turns Glyphbench fonts and projects into source text and pictures without a
window. Every result is byte for byte what the editor itself would save.

Commands:
  text INPUT --format FORMAT [--eol atascii|crlf] [--line N] [-o OUT]
  text INPUT --format raw [--compress zx0] [-o OUT]
      The font as source text, one of the editor's text exports. FORMAT is)";
  // The full stop is joined to the list before Flow splits it into words, so it stays with the
  // last format name. The names come from TextFormatNames, so a format added there shows here
  // without a change.
  Flow(help, Listed(TextFormatNames(), " or ") +
                 ". Lines end in CR LF; basic's with --eol atascii in ATASCII ($9B), as Atari "
                 "BASIC's ENTER reads them, and its lines are numbered from N (default 10000). "
                 "Without -o the text goes to standard output. FORMAT raw is the font's 1024 "
                 "bytes, with --compress zx0 packed as ZX0 (format 2), for an unpacker on the "
                 "Atari; the stream holds no length.");
  // Starts on a new line because Flow ended the last one, and stops without a line break after
  // "font 1);" for the next Flow. {window} appears in it three times, which is why the loop at the
  // end goes on searching after a hit.
  help += R"(  image INPUT [--scale 1-4] [--gfx] [--colors FILE.col] -o OUT.png|OUT.bmp
      The font as a picture: normal characters above, inverse ones below, at
      scale 1 (256 x 64) to 4 (1024 x 256), hi-res or with --gfx multicolour.
      The picture format follows OUT's extension; -o - writes PNG to standard
      output. Colours: those of --colors, else the project's own for a
      project, else the editor's default colours.
  image MAP.gbmap [--project P.proj] [--colors FILE.col]
      [--palette pal|ntsc|FILE] [--window COL,ROW] [--scale 1-4]
      -o OUT.png|OUT.bmp
      A map of the map editor as the Atari shows it and the editor paints
      it, a cell 8 x 8 pixels at scale 1, in the fonts and colours of
      P.proj (or FILE.col's; without either, those the editor starts
      with). The colours' RGB: the editor's built-in palette, or with
      --palette pal or ntsc the emulator's PAL or NTSC colours, or those
      of a palette file (.act, .pal: 768 or 384 bytes). --window draws
      only the Atari's {window} window from cell COL,ROW, placed as the
      map's executable places it, instead of the whole map.
  image W.gbw --map NAME [--palette pal|ntsc|FILE] [--window COL,ROW] ...
      The same of the map NAME of a workspace, in its fonts and colours.
  extract PROJECT.proj (--font N | --sets | --colors | --view) -o OUT
      One part of a project as the editor's own file: a font (.fnt), all
      sets (.sets), the colours (.col) or the view editor map (.ved).
      PROJECT may be a workspace (.gbw), whose project these come from.
  extract W.gbw [--map NAME] -o OUT
      Of a workspace, its map NAME as a map file (.gbmap); without --map, its
      project as a project file (.proj).
  info FILE
      Which of the editor's file kinds FILE is, what it holds and what is
      wrong with it if it is damaged; of a workspace also its maps' names
      and sizes.
  xex INPUT [--font N] [--gfx] [--colors FILE.col] [--blank N] -o OUT.xex
      An Atari executable that shows the work on the Atari: a {window} window
      onto the view map, scrolled with the arrow keys or the joystick, in
      hi-res or with --gfx multicolour. For a project its map, font N
      (default 1) and its colours; for a font file its 128 characters and
      the default colours. --colors takes the colours from FILE.col. An
      empty cell shows character N (0 to 255), by default the lowest whose
      glyph is empty (0, with a warning, when none is).
  xex MAP.gbmap [--project P.proj] [--colors FILE.col] -o OUT.xex
      An Atari executable of a map: a {window} window from its top-left
      corner, scrolled over the whole map with the arrow keys or the
      joystick, each row in its own mode, font and colours, with the fonts
      and colours of P.proj (without it, the built-in font in font 1 and the
      default colours). A map too big for the Atari's memory fails, saying
      by how many bytes.
  xex W.gbw --map NAME [--colors FILE.col] -o OUT.xex
      The same of the map NAME of a workspace, with the workspace's fonts and
      colours.
  map INPUT --format FORMAT [--blank N] [--eol atascii|crlf] [--line N]
      [--compress zx0] -o OUT
      The view map for a program of your own, from a project or a view
      editor map (.ved). FORMAT raw is the 2400 bytes, row by row, 60 a row,
      an empty cell written as N (0 to 255; by default as for xex, with
      the project's font 1);)";
  // The list is the subject of the sentence here, hence " and " as the last join where the text
  // command has " or ".
  Flow(help, Listed(TextFormatNames(), " and ") +
                 " are source text like the text command's, one map row a line (basic: three "
                 "lines a row, numbered from 20000 unless --line N, so a font's and a map's lines ENTER "
                 "together).");
  // The names in braces are replaced at the end without wrapping the lines again, so a longer
  // value makes its line longer.
  help += R"(  map MAP.gbmap --format FORMAT [--rows] [--project P.proj]
      [--colors FILE.col] [--eol atascii|crlf] [--line N] [--compress zx0]
      -o OUT
      A map of the map editor for a program of your own: raw, its cells row
      by row, as many a row as the map is wide; with --rows its row table
      instead, 7 bytes a row from the top: ANTIC mode (2 hi-res, 4
      multicolour), font (1 to 10), then COLBK, COLPF0, COLPF1, COLPF2 and
      COLPF3 as the row shows them (a row without colours of its own shows
      those of P.proj, or FILE.col's, else the default colours). Source
      text as above, one map row a line or more; basic fails when its lines
      would be numbered past {basicLast}. --compress zx0 packs raw bytes, the
      cells or the row table, as ZX0 (format 2) for an unpacker on the Atari.
  map W.gbw --map NAME --format FORMAT [--rows] [--eol atascii|crlf]
      [--line N] [--compress zx0] -o OUT
      The same for the map NAME of a workspace, in the workspace's colours.
  mapfile INPUT [--width W] [--height H] -o OUT.gbmap
      A map file of the view map of a project or a view editor map (.ved), as
      the map editor's Import view map makes it: empty cells code 0, every
      row hi-res in font 1 with the project's colours; at the top-left of a
      map of W x H cells (1 to {mapSide} each; default {viewMap}).
  workspace PROJECT.proj [MAP.gbmap...] -o OUT.gbw
      The project and the maps packed into one workspace file, each map named
      after its file without the extension (the names must differ; at most
      {maps} maps).
  convert INPUT -o OUT.gbw|OUT.proj|OUT.fnt|OUT.fn2
      INPUT, recognised by its content, as the file kind OUT's extension
      names. INPUT is a project, a workspace, a map (.gbmap), a font, or the
      raw fonts of other Atari font editors: a two-font .fn2 or a binary
      export of fonts 1+2 (.dat, 2048 bytes) or 1+2+3+4 (4096 bytes), which
      become fonts 1 to 4. OUT.fnt takes font 1, OUT.fn2 fonts 1 and 2, and
      a project no maps: what is left out is said.
  convert INPUT [--map NAME] [--palette pal|ntsc|FILE] -o OUT.tmj|OUT.json
      A map for the Tiled map editor: one tile layer of the map's cells
      (the input's one map, or its map NAME) and beside OUT, for each look
      of its rows (font, mode, colours), a tileset picture OUT-K.png of the
      256 codes as the map shows them, in the palette as for image.
  convert INPUT [--map NAME] -o OUT.atrview
      The map (the input's one, or its map NAME) as another font editor's
      view file: fonts 1 to 4, the colours, one mode and the view, refused
      where a row is in font 5 to 10 or the rows mix the two modes. An
      .atrview INPUT is read too: fonts 1 to 4, the colours, its view or
      each of its pages as a map.
)";
  // The braces of the JSON sample survive the filling in of the limits, because the loop looks for
  // complete names such as {chars}, not for single braces.
  help += R"(  usage INPUT [--font N] [--view-font N] [--json] [--project P.proj]
      How often each character of each font is used: by the rows of every
      map in that font (the inverse uses also apart), and by the view map
      and the sets, which count for font 1 unless --view-font N. A table
      per font that anything uses (or font N): code, count, inverse uses
      and the lowest code with the same glyph. --json writes
      {"fonts": [{"font": F, "chars": [{"code": C, "count": N,
      "inverse": K, "duplicateOf": D or null}, ...]}, ...]}. INPUT is a
      project, a workspace or a map (.gbmap, in the fonts of P.proj).
  dedupe INPUT [--font N] [--view-font N] [--max N] [--gfx]
      [--compact [--keep A..B]] -o OUT
      Every character whose glyph equals a lower code's merged into it and
      cleared, every map cell, view map cell and set cell rewritten so that
      everything shows as before. --max N (1 to {chars}) then merges the most
      alike characters, those whose merge changes the fewest screen pixels
      where they are used, until each font uses at most N (code 0 stays;
      the view map and the sets count as hi-res, or multicolour with
      --gfx). --compact then moves the used characters to the lowest codes
      (code 0 stays, and with --keep A..B the codes A to B, 1 to 127). Of a
      project, or of a workspace with every map; says on standard error what
      each font gave back and how many pixels --max changed.
)";
  // Just the names in braces follow the constants. Plain numbers, such as the 128 in "until 128
  // remain", are part of the text and have to be changed by hand.
  help += R"(  import PICTURE [--gfx] [--colors FILE.col] -o OUT.fnt
      A PNG or BMP font picture into a font: laid out as the image command
      draws one, at scale 1 to 4, the inverse lower half ignored or absent.
      Hi-res: pixels brighter than halfway between the picture's darkest and
      lightest colours are set. --gfx: each pixel pair takes the nearest of
      the colours BAK, PF0, PF1 and PF2 (the default colours, or FILE.col's).
  import PICTURE --screen [--gfx] [--merge] [--colors FILE.col] -o OUT.proj
      A screen picture into a project: the picture's different 8 x 8 cells
      become font 1 from character 0 on, the cells the view map from its
      top-left corner, with the colours used. Hi-res one picture pixel a
      character pixel; --gfx one or two picture pixels a pixel pair. At most
      {viewMap} cells. More than {chars} different cells fail, unless --merge
      merges the most alike ones until 128 remain (it says how many cells
      changed).

INPUT is a font file (.fnt), or a project (.proj) or a workspace (.gbw)
with --font N (1 to 10)
(xex: --font is optional, font 1 by default).
OUT - means standard output. Files are replaced whole or not at all.

Options:
  -h, --help     show this text
  --version      show the version

Exit status: 0 success, 1 failed conversion or (info) a damaged or foreign
file, 2 wrong arguments. Messages go to standard error.

Environment:
  GLYPHBENCH_ATARI800  the Atari emulator that the editor's Run on Atari (F9)
                       starts on such an executable; when unset, atari800 on
                       the PATH, in /usr/games, or fetched into the build
                       folder by scripts/fetch-atari800.sh
)";
  // The limits the text names, from the constants that hold them.
  const std::pair<std::string_view, std::string> limits[] = {
      {"{window}", std::to_string(kAtariWindowColumns) + " x " + std::to_string(kAtariWindowRows)},
      {"{basicLast}", std::to_string(kBasicLastLine)},
      {"{mapSide}", std::to_string(kAtariMapMaxSide)},
      {"{viewMap}", std::to_string(kMapColumns) + " x " + std::to_string(kMapRows)},
      {"{maps}", std::to_string(kWorkspaceMaxMaps)},
      {"{chars}", std::to_string(kCharCount)},
  };
  // Each search starts again where the value was put in. This ends because the values are numbers,
  // some joined by " x ", and so contain no name in braces. It has to run after the last passage
  // is appended, or names in later text would be missed.
  for (const auto& [name, value] : limits)
    for (std::size_t at = help.find(name); at != std::string::npos; at = help.find(name, at))
      help.replace(at, name.size(), value);
  return help;
}

std::string CliVersionText() { return std::string("glyphbench-cli ") + GLYPHBENCH_VERSION + "\n"; }

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const ParsedArgs parsed = ParseCliArgs(args);
  // A parse error ends the run here, so no command runs on arguments that were refused.
  if (!parsed.error.empty()) return UsageError(err, parsed.error);
  const CliRequest& r = parsed.request;
  // There is no default, so a compiler that checks switches over enums can point out a command
  // added to CliCommand without a case here.
  switch (r.command) {
    // Help that was asked for is a result: it goes to out with kExitOk, unlike a usage error.
    case CliCommand::Help: out << CliHelpText(); return kExitOk;
    case CliCommand::Version: out << CliVersionText(); return kExitOk;
    case CliCommand::Text: return RunTextCommand(r, out, err);
    case CliCommand::Image: return RunImageCommand(r, out, err);
    case CliCommand::Extract: return RunExtractCommand(r, out, err);
    case CliCommand::Info: return RunInfoCommand(r, out, err);
    case CliCommand::Xex: return RunXexCommand(r, out, err);
    case CliCommand::Map: return RunMapCommand(r, out, err);
    case CliCommand::Import: return RunImportCommand(r, out, err);
    case CliCommand::Mapfile: return RunMapfileCommand(r, out, err);
    case CliCommand::Workspace: return RunWorkspaceCommand(r, out, err);
    case CliCommand::Convert: return RunConvertCommand(r, out, err);
    case CliCommand::Usage: return RunUsageCommand(r, out, err);
    case CliCommand::Dedupe: return RunDedupeCommand(r, out, err);
  }
  // Each case returns, so this is reached only by a value that has no case; it counts as wrong
  // arguments.
  return kExitUsage;
}
