/*
 * Builds the text of the About box and shows it with an OK button; a build that does not define
 * GLYPHBENCH_VERSION shows "unknown" in place of the version.
 */
#include "app/main/About.h"

#include "app/core/Ui.h"
#include "export/ImageEncoders.h"

#ifndef GLYPHBENCH_VERSION
#define GLYPHBENCH_VERSION "unknown"
#endif

std::string AboutText(const std::string& toolkitVersion) {
  std::string text = "Glyphbench " GLYPHBENCH_VERSION
                     "\nAn editor of Atari 8-bit character sets.\n\n"
                     "MIT License\nCopyright (c) 2026 Glyphbench maintainers\n\n";
  if (!toolkitVersion.empty()) text += toolkitVersion + "\n";
  return text + "libpng " + PngLibraryVersion();
}

void ShowAbout(Editor& ed) {
  ed.ui.Message("About Glyphbench", AboutText(ed.ui.ToolkitVersion()), MessageButtons::Ok);
}
