#pragma once
// Runs the editor's own load and save operations without a window: the file
// dialogs are answered with the command line's names and the messages the
// operations show become the command's errors. So every byte the command line
// reads or writes goes through the same code as in the editor.
#include <cstdint>
#include <string>
#include <vector>

// Resets the model to the editor's start-up state.
void StartHeadlessEditor();

// Calls a load operation (LoadFontFile, LoadProject, ...) with its open
// dialog answered by path. False with the message it showed, if any.
bool LoadWithEditor(void (*load)(), const std::string& path, std::string& error);

// Calls a save operation (SaveColorFile, ...) with its save dialog answered by
// a scratch file ending in extension, and returns the bytes it wrote.
bool SaveWithEditor(void (*save)(), const std::string& extension, std::vector<uint8_t>& bytes,
                    std::string& error);
