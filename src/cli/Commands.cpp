#include "cli/Commands.h"

#include "app/State.h"
#include "cli/CliMessages.h"
#include "cli/CliOutput.h"
#include "cli/HeadlessEditor.h"
#include "cli/InputFile.h"
#include "cli/LoadInputs.h"
#include "export/ImageEncoders.h"
#include "export/ImageExport.h"
#include "export/TextExport.h"
#include "files/BinaryFile.h"
#include "files/ColorFile.h"
#include "files/FontFile.h"
#include "files/SetFile.h"
#include "font/FontBank.h"
#include "view/ViewFile.h"

namespace {

int Emit(const std::string& target, const std::vector<uint8_t>& bytes, std::ostream& out,
         std::ostream& err) {
  std::string error;
  if (WriteOutput(target, bytes, out, error)) return kExitOk;
  return Failure(err, target == "-" ? "standard output" : target, error);
}

void SaveCurrentFont() { SaveFontFile(); }
void SaveAllSets() { SaveSetFile(2); }

}  // namespace

bool WantsBmp(const std::string& output) { return WithExtension(output, ".bmp") == output; }

int RunTextCommand(const CliRequest& r, std::ostream& out, std::ostream& err) {
  if (const int status = LoadFontInput(r, err)) return status;
  return Emit(r.output.empty() ? "-" : r.output, EncodeTextLines(BuildExportText(r.format)), out,
              err);
}

int RunImageCommand(const CliRequest& r, std::ostream& out, std::ostream& err) {
  if (const int status = LoadFontInput(r, err)) return status;
  if (!r.colorsPath.empty())
    if (const int status = LoadColorsInput(r.colorsPath, err)) return status;
  GfxMode = r.gfx ? 1 : 0;
  PixelBuffer picture;
  DrawExportImage(picture, r.scale - 1);
  const std::vector<uint8_t> bytes = WantsBmp(r.output) ? EncodeBmp(picture) : EncodePng(picture);
  if (bytes.empty()) return Failure(err, r.output, "the picture could not be encoded");
  return Emit(r.output, bytes, out, err);
}

int RunExtractCommand(const CliRequest& r, std::ostream& out, std::ostream& err) {
  if (const int status = LoadProjectInput(r, err)) return status;
  std::vector<uint8_t> bytes;
  std::string error;
  bool saved = false;
  switch (r.part) {
    case ExtractPart::Font:
      PackFont(r.font);
      saved = SaveWithEditor(SaveCurrentFont, ".fnt", bytes, error);
      break;
    case ExtractPart::Sets: saved = SaveWithEditor(SaveAllSets, ".sets", bytes, error); break;
    case ExtractPart::Colors: saved = SaveWithEditor(SaveColorFile, ".col", bytes, error); break;
    case ExtractPart::View: saved = SaveWithEditor(SaveViewFile, ".ved", bytes, error); break;
    case ExtractPart::None: break;
  }
  if (!saved) return Failure(err, r.input, error.empty() ? "nothing to extract" : error);
  return Emit(r.output, bytes, out, err);
}

int RunInfoCommand(const CliRequest& r, std::ostream& out, std::ostream& err) {
  InputFile file;
  std::string error;
  if (!ReadInputFile(r.input, file, error)) return Failure(err, r.input, error);
  const FileReport report = DescribeFile(file.bytes, file.size);
  const FileKindInfo& info = InfoOf(report.kind);
  out << r.input << ": ";
  if (report.kind == FileKind::Unknown)
    out << "not a file of this program";
  else
    out << info.label << " file (" << info.extension << ")";
  out << ", " << file.size << (file.size == 1 ? " byte\n" : " bytes\n");
  for (const std::string& figure : report.figures) out << "  " << figure << "\n";
  const char* prefix = report.kind == FileKind::Unknown ? "  " : "  damaged: ";
  for (const std::string& problem : report.problems) out << prefix << problem << "\n";
  if (report.problems.empty()) return kExitOk;
  if (report.kind == FileKind::Unknown) return Failure(err, r.input, report.problems.front());
  return Failure(err, r.input,
                 "damaged " + std::string(info.label) + " file: " + report.problems.front());
}
