// The text and picture export fed with whatever font the fuzzer finds.
#include <cstring>

#include "FuzzUi.h"
#include "color/Colors.h"
#include "export/ImageEncoders.h"
#include "export/ImageExport.h"
#include "export/TextExport.h"
#include "font/FontBank.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzEditor();
  std::memset(ExportBuffer, 0, 1024);
  std::memcpy(ExportBuffer, data, size < 1024 ? size : 1024);
  UnpackFont(CurrentFont);
  // Change mode as the mode button does, so the buttons' colours follow.
  const int mode = size > 1024 ? data[1024] & 1 : 0;
  if (mode != GfxMode) {
    GfxMode = mode;
    SwitchButtonColors(mode);
  }
  for (int format = 0; format < 6; ++format) {
    const auto lines = BuildExportText(format);
    if (lines.empty()) std::abort();
    EncodeTextLines(lines);
  }
  PixelBuffer picture;
  DrawExportImage(picture, 0);
  if (picture.Width() != 256 || picture.Height() != 64) std::abort();
  if (EncodeBmp(picture).size() != 54 + 256 * 64 * 3) std::abort();
  static unsigned runs = 0;
  if (++runs % 64 == 0 && EncodePng(picture).empty()) std::abort();  // zlib is the slow part
  CheckOrAbort();
  return 0;
}
