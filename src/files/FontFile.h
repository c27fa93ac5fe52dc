#pragma once

inline constexpr char kFontFilters[] = "Font (*.fnt)|*.fnt|All files (*.*)|*.*";
inline constexpr int kFontFileSize = 1024;

// Reads a font file into the current font; the caller repaints.
void LoadFontFile();
// Writes ExportBuffer as it is; the caller packs the current font first.
void SaveFontFile();
// The range dialog at the main window's position plus (offsetX, offsetY).
void SaveFontRange(int offsetX, int offsetY, int width, int height);
