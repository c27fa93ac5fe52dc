/*
 * Saves and loads the program's current colours through file dialogs. Both directions work on the
 * shared arrays ColorRegisters and DisplayColors, entries 1 to 6, so a load takes effect at once
 * and the repaints must follow it. A cancelled dialog, seen as an empty name, ends either action
 * before anything is touched.
 */
#include "files/ColorFile.h"

#include <vector>

#include "app/State.h"
#include "app/Ui.h"
#include "color/Swatches.h"
#include "files/BinaryFile.h"
#include "render/Canvases.h"

namespace {

constexpr char kFilters[] = "Text (*.col)|*.col|All files (*.*)|*.*";
constexpr uint32_t kSignature = Signature("QVXC");

}  // namespace

void WriteColorValues(ByteWriter& out) {
  for (int k = 1; k <= 6; ++k) out.U8(uint8_t(ColorRegisters[k]));
  for (int k = 1; k <= 6; ++k) out.U32(DisplayColors[k]);
}

void ReadColorValues(ByteReader& in) {
  for (int k = 1; k <= 6; ++k) ColorRegisters[k] = in.U8();
  for (int k = 1; k <= 6; ++k) DisplayColors[k] = in.U32();
}

void SaveColorFile() {
  const FileChoice choice = TheUi().SaveFile("Save colors (.col)", kFilters);
  if (choice.name.empty()) return;
  ByteWriter out;
  out.U32(kSignature);
  WriteColorValues(out);
  SaveBytesOrReport(WithExtension(choice.name, ".col"), out.Data());
}

void LoadColorFile() {
  const FileChoice choice = TheUi().OpenFile("Load colors (.col)", kFilters);
  if (choice.name.empty()) return;
  std::vector<uint8_t> bytes;
  if (!ReadFileHead(choice.name, kColorFileSize, bytes)) return;
  ByteReader in(std::move(bytes));
  // Checked before ReadColorValues, which overwrites the shared colours as it reads: a wrong file
  // leaves them as they were.
  if (in.U32() != kSignature) {
    TheUi().Message("Error!", "This file is not QVX color data!", MessageButtons::Ok);
    return;
  }
  ReadColorValues(in);
  PaintAllSwatches();
  UpdateButtonIndicators();
  RepaintAll();
}
