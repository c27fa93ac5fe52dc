// The text and picture export fed with whatever font the fuzzer finds.
#include "FuzzKit.h"
#include "color/Colors.h"
#include "export/ImageEncoders.h"
#include "export/ImageExport.h"
#include "export/TextExport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Editor& ed = FuzzEditor();
  DecodeOrAbort(ed, FileKind::Font, data, size);
  // Change mode as the mode button does, so the buttons' colours follow.
  const bool gfx = size > 1024 && (data[1024] & 1);
  if (gfx != ed.session.GfxMode) {
    ed.session.GfxMode = gfx;
    SwitchButtonColors(ed.session, gfx);
  }
  const Font& font = ed.doc.FontBank[ed.session.CurrentFont];
  for (int format = 0; std::size_t(format) < TextFormats().size(); ++format) {
    const auto lines = BuildExportText(font, format);
    if (lines.empty()) std::abort();
    EncodeTextLines(lines);
  }
  PixelBuffer picture;
  DrawExportImage(picture, font, ed.doc.colors, ed.session.GfxMode, 0);
  if (picture.Width() != 256 || picture.Height() != 64) std::abort();
  if (EncodeBmp(picture)->size() != 54 + 256 * 64 * 3) std::abort();
  static unsigned runs = 0;
  if (++runs % 64 == 0 && !EncodePng(picture).Ok()) std::abort();  // zlib is the slow part
  CheckOrAbort(ed);
  return 0;
}
