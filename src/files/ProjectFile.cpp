/*
 * Saves the program's global state as a project file and loads it back, with the dialogs around
 * it. Fonts pass through the shared ExportBuffer one at a time, and the order of parts in
 * ProjectBytes must match the reads in LoadProject.
 */
#include "files/ProjectFile.h"

#include <vector>

#include "app/State.h"
#include "app/Ui.h"
#include "color/Swatches.h"
#include "files/BinaryFile.h"
#include "files/ColorFile.h"
#include "files/FontFile.h"
#include "files/SetFile.h"
#include "font/FontBank.h"
#include "view/ViewFile.h"

namespace {

constexpr char kFilters[] = "Project (*.proj)|*.proj|All files (*.*)|*.*";
constexpr uint32_t kSignature = Signature("FPRJ");

void ShowProject(const std::string& path) {
  ProjectPath = path;
  TheUi().SetStatusText(2, "Project: " + FileNameOfPath(path));
}

std::vector<uint8_t> ProjectBytes() {
  ByteWriter out;
  out.U32(kSignature);
  for (int f = 1; f <= kFontCount; ++f) {
    // PackFont fills ExportBuffer, which the next font overwrites, so its bytes are copied out
    // before the loop goes on.
    PackFont(f);
    out.Bytes(ExportBuffer, kFontFileSize);
  }
  WriteSetCells(out, 1, kSetCount);
  WriteColorValues(out);
  WriteViewCells(out);
  return out.Data();
}

void ReadFonts(ByteReader& in) {
  for (int f = 1; f <= kFontCount; ++f) {
    // The buffer must hold the whole font before UnpackFont takes it from there.
    for (int b = 0; b < kFontFileSize; ++b) ExportBuffer[b] = in.U8();
    UnpackFont(f);
  }
}

}  // namespace

int32_t MapCellOfValue(int32_t value) { return value >= -1 && value < kCharCount ? value : -1; }

std::string FileNameOfPath(const std::string& path) {
  // Both separators count, whatever the platform: "a/b\c.proj" gives "c.proj", and a path that
  // ends in a separator gives an empty name.
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void SaveProject(const std::string& mode) {
  std::string name = ProjectPath;
  if (mode == "zapiszjako") name = TheUi().SaveFile("Save project (.proj)", kFilters).name;
  // Empty after a cancelled dialog, or when no project has a path yet; either way nothing is
  // written.
  if (name.empty()) return;
  name = WithExtension(name, ".proj");
  if (SaveBytesOrReport(name, ProjectBytes())) ShowProject(name);
}

void LoadProject() {
  const FileChoice choice = TheUi().OpenFile("Load project (.proj)", kFilters);
  if (choice.name.empty()) return;
  std::vector<uint8_t> bytes;
  if (!ReadFileHead(choice.name, kProjectFileSize, bytes)) return;
  ByteReader in(std::move(bytes));
  // The signature is checked before any global is touched, so a refused file leaves the open
  // project as it was.
  if (in.U32() != kSignature) {
    TheUi().Message("Error!", "This file is not project QVX!", MessageButtons::Ok);
    return;
  }
  ShowProject(choice.name);
  ReadFonts(in);
  ReadSetCells(in, 1, kSetCount);
  ReadColorValues(in);
  PaintAllSwatches();
  ReadViewCells(in);
}
