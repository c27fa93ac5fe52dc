#include "files/PaletteLoad.h"

#include "color/PaletteFile.h"
#include "files/BinaryFile.h"

bool IsKnownPaletteName(const std::string& name) {
  for (const PaletteChoice& choice : PaletteChoices())
    if (name == choice.cliName) return true;
  return false;
}

Result<Palette> LoadPalette(const std::string& nameOrPath) {
  for (const PaletteChoice& choice : PaletteChoices())
    if (nameOrPath == choice.cliName) return choice.palette();
  // One byte more than the longest palette file, so a longer file is told by its size.
  const Result<FileHead> head = ReadInputFile(nameOrPath, kPaletteFileBytes);
  if (!head.Ok()) return Fail(nameOrPath + ": " + head.WhyNot());
  if (const Result<void> size = CheckPaletteFileSize(head->size, nameOrPath); !size.Ok()) return Fail(size.WhyNot());
  return ReadPaletteFile(head->bytes, nameOrPath);
}
