/*
 * Moves the view map between ViewMap and its file. Saving builds the whole image in memory before
 * writing; loading checks the signature before the first cell changes, then repaints.
 */
#include "view/ViewFile.h"

#include <string>

#include "app/State.h"
#include "app/Ui.h"
#include "view/ViewEditor.h"
#include "view/ViewMapEdit.h"

// An empty cell, -1, goes out as 0xFFFFFFFF and comes back as -1 through I32.
void WriteViewCells(ByteWriter& out) {
  for (int r = 0; r < kMapRows; ++r)
    for (int c = 0; c < kMapColumns; ++c) out.U32(uint32_t(ViewMap[c][r]));
}

void ReadViewCells(ByteReader& in) {
  for (int r = 0; r < kMapRows; ++r)
    for (int c = 0; c < kMapColumns; ++c) {
      const int32_t v = in.I32();
      ViewMap[c][r] = IsCharCode(v) ? v : -1;
    }
}

std::vector<uint8_t> ViewFileBytes() {
  ByteWriter out;
  out.U32(kViewSignature);
  WriteViewCells(out);
  return out.Data();
}

bool ReadViewFileBytes(const std::vector<uint8_t>& bytes) {
  ByteReader in(bytes);
  if (in.U32() != kViewSignature) return false;
  ReadViewCells(in);
  return true;
}

void SaveViewFile() {
  const FileChoice choice = TheUi().SaveFile("Save View Editor data (.ved)", kViewFilters);
  if (choice.name.empty()) return;
  // The extension is added only under the first filter, *.ved; under "All files" the name stays as
  // typed.
  const std::string path = choice.filterIndex == 0 ? WithExtension(choice.name, ".ved") : choice.name;
  SaveBytesOrReport(path, ViewFileBytes());
}

void LoadViewFile() {
  const FileChoice choice = TheUi().OpenFile("Load View Editor data (.ved)", kViewFilters);
  if (choice.name.empty()) return;
  std::vector<uint8_t> bytes;
  // An unreadable file skips the parsing and this message, leaving the map as it was.
  if (ReadFileHead(choice.name, kViewFileSize, bytes) && !ReadViewFileBytes(bytes)) {
    TheUi().Message("Error...", "This file not View Editor data!", MessageButtons::Ok);
    return;
  }
  DrawViewMap(-1, -1);
}
