/*
 * Carries out commands that turn a request into one output. Apart from info, each loads its input
 * into a LoadedInput, stops with the loader's status if that is not zero, encodes what was loaded
 * and hands the bytes to WriteOutput, whose status becomes its own. The info command reads the
 * file without the loaders and prints a report to out. Where the loaded input holds an AtariMap,
 * the extract, executable and map commands take a separate path for it; otherwise they work from
 * the document's fonts, colours and view map.
 */
#include "cli/Commands.h"

#include "cli/CliMessages.h"
#include "cli/CliOutput.h"
#include "cli/InputFile.h"
#include "cli/LoadInputs.h"
#include "atari/AtariExecutable.h"
#include "atari/MapExecutable.h"
#include "atari/MapExport.h"
#include "export/ImageEncoders.h"
#include "export/ImageExport.h"
#include "export/TextExport.h"
#include "export/Zx0.h"
#include "files/BinaryFile.h"
#include "files/Codecs.h"
#include "files/FileKinds.h"

namespace {

// The file kind each part of a project is extracted as.
FileKind KindOfPart(ExtractPart part) {
  switch (part) {
    case ExtractPart::Font: return FileKind::Font;
    case ExtractPart::Sets: return FileKind::Sets;
    case ExtractPart::Colors: return FileKind::Colors;
    case ExtractPart::View: return FileKind::View;
    case ExtractPart::None: break;
  }
  return FileKind::Unknown;
}

// --eol where the format offers the choice, else CR LF.
LineEnd LineEndOf(const CliRequest& r, const TextFormat& format) {
  // The request's value is used directly as an index, so LineEndChoices needs an entry at each
  // value it can take.
  return format.atariLineEnds ? LineEndChoices()[std::size_t(r.lineEnd)].end : LineEnd::CrLf;
}

// --blank, else the lowest code whose glyph is empty, saying so when none is.
uint8_t BlankOf(const CliRequest& r, const Font& font, std::ostream& err) {
  // A negative r.blank means no code was given. Code 0 is a real choice, so the test is for >= 0
  // and not for non-zero.
  if (r.blank >= 0) return uint8_t(r.blank);
  const BlankCode blank = DefaultBlankCode(font);
  // Without an empty glyph a code still comes back; the flag tells that fallback apart from a font
  // whose character 0 really is empty.
  if (!blank.emptyGlyph)
    Warning(err, r.input, "no character of the font is empty: empty cells become code 0");
  return blank.code;
}

}  // namespace

// A name counts as BMP when asking for the .bmp extension changes nothing; "a.png" would come back
// different and goes out as PNG.
bool WantsBmp(const std::string& output) { return WithExtension(output, ".bmp") == output; }

namespace {

// Raw bytes as the request wants them written: as they are, or compressed.
std::vector<uint8_t> RawBytes(const CliRequest& r, std::vector<uint8_t> bytes) {
  return r.zx0 ? CompressZx0(bytes) : bytes;
}

}  // namespace

int RunTextCommand(const CliRequest& r, std::ostream& out, std::ostream& err) {
  LoadedInput input;
  if (const int status = LoadFontInput(r, input, err)) return status;
  // Only the raw font passes through RawBytes, so r.zx0 does not touch the text built below.
  if (WantsRawFont(r)) return WriteOutput(r, RawBytes(r, EncodeFont(input.doc.FontBank[input.font])), out, err);
  // A first line of 0 means not given and takes kFontFirstLine, so numbering cannot be made to
  // start at 0.
  return WriteOutput(r,
                     EncodeTextLines(BuildExportText(input.doc.FontBank[input.font], r.format,
                                                     r.firstLine ? r.firstLine : kFontFirstLine),
                                     LineEndOf(r, TextFormats()[std::size_t(r.format)])),
                     out, err);
}

int RunImageCommand(const CliRequest& r, std::ostream& out, std::ostream& err) {
  if (IsMapImage(r)) return RunMapImageCommand(r, out, err);
  // Reached only when the picture is a font's. These options would change nothing there, so they
  // are refused instead of being dropped silently.
  if (!r.palette.empty() || r.window || !r.projectPath.empty())
    return UsageError(err, "--palette, --window and --project go with a map (.gbmap), not " + r.input);
  LoadedInput input;
  if (const int status = LoadFontInput(r, input, err)) return status;
  // Loaded second into the same document, so the named file's colours are the ones drawn, not
  // those that came with the input.
  if (!r.colorsPath.empty())
    if (const int status = LoadColorsInput(r.colorsPath, input, err)) return status;
  PixelBuffer picture;
  // DrawExportImage takes the scale counted from 0: a request for 4 passes 3.
  DrawExportImage(picture, input.doc.FontBank[input.font], input.doc.colors, r.gfx, r.scale - 1);
  const Result<std::vector<uint8_t>> bytes =
      WantsBmp(r.output) ? EncodeBmp(picture) : EncodePng(picture);
  if (!bytes.Ok()) return Failure(err, r.output, bytes.WhyNot());
  return WriteOutput(r, *bytes, out, err);
}

int RunExtractCommand(const CliRequest& r, std::ostream& out, std::ostream& err) {
  LoadedInput input;
  if (const int status = LoadProjectInput(r, input, err)) return status;
  // This test comes before the one for a part, so a map is written whole whatever r.part says.
  if (input.map) return WriteOutput(r, EncodeAtariMap(*input.map), out, err);
  // Without a part, a workspace gives its document as a project. For a plain project a part must
  // be named.
  if (r.part == ExtractPart::None) {
    if (!input.workspace)
      return UsageError(err, r.input + " is a project: extract needs exactly one of --font N, --sets, "
                                       "--colors, --view");
    return WriteOutput(r, EncodeProject(input.doc), out, err);
  }
  const FileKindInfo& info = InfoOf(KindOfPart(r.part));
  FilePart part;
  part.font = r.font;
  // A kind without an encoder leaves the bytes empty and ends in the same failure as an encoder
  // that yields nothing, so no empty file is written.
  const std::vector<uint8_t> bytes = info.encode ? info.encode(input.doc, part) : std::vector<uint8_t>();
  if (bytes.empty()) return Failure(err, r.input, "nothing to extract");
  return WriteOutput(r, bytes, out, err);
}

int RunInfoCommand(const CliRequest& r, std::ostream& out, std::ostream& err) {
  const Result<InputFile> read = ReadNamedFile(r.input);
  if (!read.Ok()) return Failure(err, r.input, read.WhyNot());
  const InputFile& file = *read;
  // The bytes may be just the head of a long file, so the whole size is passed beside them.
  const FileReport report = DescribeFile(file.bytes, file.size);
  const FileKindInfo& info = InfoOf(report.kind);
  out << r.input << ": ";
  if (report.kind == FileKind::Unknown)
    out << "not a file of this program";
  else
    out << info.label << " file (" << info.extension << ")";
  out << ", " << file.size << (file.size == 1 ? " byte\n" : " bytes\n");
  for (const std::string& figure : report.figures) out << "  " << figure << "\n";
  // For an unknown kind the problems say why the file was not recognised, so they are not called
  // damage.
  const char* prefix = report.kind == FileKind::Unknown ? "  " : "  damaged: ";
  for (const std::string& problem : report.problems) out << prefix << problem << "\n";
  // The full list has gone to out; err gets only the first problem. The calls to front() need an
  // entry, which this return guarantees.
  if (report.problems.empty()) return kExitOk;
  if (report.kind == FileKind::Unknown) return Failure(err, r.input, report.problems.front());
  return Failure(err, r.input,
                 "damaged " + std::string(info.label) + " file: " + report.problems.front());
}

int RunXexCommand(const CliRequest& r, std::ostream& out, std::ostream& err) {
  LoadedInput input;
  if (const int status = LoadScreenInput(r, input, err)) return status;
  if (!r.colorsPath.empty())
    if (const int status = LoadColorsInput(r.colorsPath, input, err)) return status;
  // On the map path r.gfx and r.blank play no part; they matter only for the view map below.
  if (input.map) {
    const Result<std::vector<uint8_t>> xex = BuildMapExecutable(input.doc, *input.map);
    if (!xex.Ok()) return Failure(err, r.input, xex.WhyNot());
    return WriteOutput(r, *xex, out, err);
  }
  return WriteOutput(r,
                     BuildAtariExecutable(input.doc.FontBank[input.font], input.doc.ViewMap,
                                          input.doc.colors, r.gfx,
                                          BlankOf(r, input.doc.FontBank[input.font], err)),
                     out, err);
}

int RunMapCommand(const CliRequest& r, std::ostream& out, std::ostream& err) {
  LoadedInput input;
  if (const int status = LoadMapInput(r, input, err)) return status;
  if (!r.colorsPath.empty())
    if (const int status = LoadColorsInput(r.colorsPath, input, err)) return status;
  // The same r.format indexes MapFormats here and TextFormats in RunTextCommand, so its meaning
  // depends on the command.
  const MapFormat& format = MapFormats()[std::size_t(r.format)];
  const TextOptions options{r.firstLine ? r.firstLine : kMapFirstLine,
                            LineEndChoices()[std::size_t(r.lineEnd)].end};
  if (input.map) {
    const Result<std::vector<uint8_t>> bytes =
        ExportAtariMap(*input.map, input.doc.colors, r.rows ? MapExportPart::Rows : MapExportPart::Cells,
                       format, options);
    if (!bytes.Ok()) return Failure(err, r.input, bytes.WhyNot());
    return WriteOutput(r, RawBytes(r, *bytes), out, err);
  }
  // The blank code is looked for in font 1 here, while RunXexCommand looks in the font the input
  // selected.
  const uint8_t blank = BlankOf(r, input.doc.FontBank[1], err);
  return WriteOutput(r, RawBytes(r, BuildMapFile(input.doc.ViewMap, format, blank, options)), out, err);
}
