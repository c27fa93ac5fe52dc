/*
 * Holds the constant tables that drive the text exports and hands them out as spans. A format's or
 * line end's place in its table is also its number, so moving a row changes what a stored or
 * passed index means. The spans view static data and stay valid as long as the program runs.
 */
#include "export/TextFormats.h"

namespace {

// Atari BASIC's editor takes lines of at most 120 characters: "11200 DATA "
// and 20 values of up to three digits stay well inside.
constexpr int kBasicValuesPerLine = 20;

// Fields a row leaves out keep the defaults of TextFormat, and those it names must follow the
// order of the struct. The separator goes only between values on one line; madpascal therefore
// sets lineJoin as well, to carry its list across line ends.
constexpr TextFormat kFormats[] = {
    {.cliName = "asm-dec", .caption = "Assembler: Byte in decimal", .extension = ".asm",
     .head = "{NAME}", .linePrefix = "    .BYTE "},
    {.cliName = "asm-hex", .caption = "Assembler: Byte in hexadecimal", .extension = ".asm",
     .head = "{NAME}", .linePrefix = "    .BYTE ", .valuePrefix = "$", .base = 16},
    {.cliName = "action-dec", .caption = "Action!: Byte in decimal", .extension = ".act",
     .head = "PROC {name}()=[", .tail = "]\nMODULE", .separator = " "},
    {.cliName = "action-hex", .caption = "Action!: Byte in hexadecimal", .extension = ".act",
     .head = "PROC {name}()=[", .tail = "]\nMODULE", .valuePrefix = "$", .base = 16,
     .separator = " "},
    {.cliName = "basic", .caption = "Atari Basic", .extension = ".lst",
     .head = "{line} REM .oO DATA {NAME} Oo.", .numbered = true, .lineNumberStep = 10,
     .linePrefix = " DATA ", .maxValuesPerLine = kBasicValuesPerLine, .atariLineEnds = true},
    {.cliName = "madpascal", .caption = "MadPascal: Array byte in hexadecimal", .extension = ".pas",
     .head = "qvx_{name}: array [0..{last}] of byte = (", .tail = ");", .linePrefix = "\t",
     .valuePrefix = "$", .base = 16, .separator = ", ", .lineJoin = ","},
    // Last, so the other formats keep their numbers.
    {.cliName = "ca65", .caption = "Assembler (ca65): Byte in hexadecimal", .extension = ".s",
     .head = "{NAME}:", .linePrefix = "    .byte ", .valuePrefix = "$", .base = 16},
};

constexpr LineEndChoice kLineEnds[] = {
    {LineEnd::Atascii, "atascii", "ATASCII ($9B)", "\x9B"},
    {LineEnd::CrLf, "crlf", "CR LF", "\r\n"},
};

}  // namespace

std::span<const TextFormat> TextFormats() { return kFormats; }

std::span<const LineEndChoice> LineEndChoices() { return kLineEnds; }

// CrLf gives 1 and Atascii 0. A value not in the table also gives 0, so the result can be used as
// an index but does not tell a miss from the first entry.
int LineEndIndexOf(LineEnd end) {
  for (std::size_t i = 0; i < LineEndChoices().size(); ++i)
    if (LineEndChoices()[i].end == end) return int(i);
  return 0;
}
