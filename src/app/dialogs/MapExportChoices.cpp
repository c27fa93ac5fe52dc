/*
 * Hands a map export's bytes on unchanged, packs them as ZX0, or refuses to pack a text format.
 */
#include "app/dialogs/MapExportChoices.h"

#include <string>

#include "export/Zx0.h"

Result<std::vector<uint8_t>> MapExportChoices::Packed(const MapFormat& format, std::vector<uint8_t> bytes) const {
  if (!compress_) return bytes;
  if (format.text)
    return Fail(std::string("Compress (ZX0) packs raw bytes only: choose \"Raw bytes\" or untick it."));
  return CompressZx0(bytes);
}
