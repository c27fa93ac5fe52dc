#pragma once
// What the two map export dialogs (the view map's and the map editor's)
// share: BASIC's line-end choice, ZX0 packing of raw bytes and whether the
// dialog is still open.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "atari/MapExport.h"
#include "document/Result.h"
#include "export/TextFormats.h"

class MapExportChoices {
 public:
  // "Line ends", an index into LineEndChoices(); CR LF at first.
  int LineEndIndex() const { return lineEnd_; }
  void SelectLineEnd(int index) {
    if (index >= 0 && std::size_t(index) < LineEndChoices().size()) lineEnd_ = index;
  }
  LineEnd ChosenLineEnd() const { return LineEndChoices()[std::size_t(lineEnd_)].end; }

  // "Compress (ZX0)": raw bytes are written packed as ZX0.
  bool Compress() const { return compress_; }
  void SetCompress(bool on) { compress_ = on; }
  // What is written of the format's bytes: packed when asked; refused with
  // the reason when asked of a text format.
  Result<std::vector<uint8_t>> Packed(const MapFormat& format, std::vector<uint8_t> bytes) const;

  void Close() { open_ = false; }
  bool IsOpen() const { return open_; }

 protected:
  int lineEnd_ = LineEndIndexOf(LineEnd::CrLf);
  bool open_ = true;
  bool compress_ = false;
};
