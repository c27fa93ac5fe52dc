/*
 * Moves whole fonts between files and the current font by way of the shared ExportBuffer, and
 * leaves everything as it was when a dialog returns an empty name.
 */
#include "files/FontFile.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/State.h"
#include "app/Ui.h"
#include "files/BinaryFile.h"
#include "files/FontRange.h"
#include "font/FontBank.h"

void LoadFontFile() {
  const FileChoice choice = TheUi().OpenFile("Load font (.fnt)", kFontFilters);
  if (choice.name.empty()) return;
  // Bytes after the 1024th have no place in a font and are never read.
  std::vector<uint8_t> bytes;
  if (!ReadFileHead(choice.name, kFontFileSize, bytes)) return;
  // Clears what an earlier use left in the buffer, so a short file ends in blank characters: 800
  // bytes leave the last 28 empty.
  std::memset(ExportBuffer, 0, kFontFileSize);
  std::copy(bytes.begin(), bytes.end(), ExportBuffer);
  UnpackFont(CurrentFont);
}

void SaveFontFile() {
  const FileChoice choice = TheUi().SaveFile("Save font (.fnt)", kFontFilters);
  if (choice.name.empty()) return;
  SaveBytesOrReport(WithExtension(choice.name, ".fnt"),
                    std::vector<uint8_t>(ExportBuffer, ExportBuffer + kFontFileSize));
}

void SaveFontRange(int offsetX, int offsetY, int width, int height) {
  FontRangeDialog dialog(offsetX, offsetY, width, height);
  TheUi().RunFontRangeDialog(dialog);
}
