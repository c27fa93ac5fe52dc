#pragma once
// The file commands: dialog, read, decode, message, assign, repaint; and
// encode, atomic write, message.
#include <string>
#include <vector>

#include "app/Editor.h"
#include "files/FileKinds.h"

enum class SaveMode { Save, SaveAs };

// Asks for a file of kind and loads it into the part of the document the
// kind holds (the current font, the current set, ...), then repaints what shows it.
void LoadFile(Editor& ed, FileKind kind);
// Asks for a name and writes the part of the document the kind holds.
// Returns true when a file was written.
bool SaveFile(Editor& ed, FileKind kind, const FilePart& part);
bool SaveFile(Editor& ed, FileKind kind);

// Save writes to the project's path, SaveAs (or Save without one) asks first.
void SaveProject(Editor& ed, SaveMode mode);

// Writes atomically and shows "Error!" naming the file and the reason when
// the write fails. Returns true when the file was written.
bool SaveBytesOrReport(Editor& ed, const std::string& path, const std::vector<uint8_t>& bytes);
