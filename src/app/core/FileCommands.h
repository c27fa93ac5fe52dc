#pragma once
// The file commands: dialog, read, decode, message, assign, repaint; and
// encode, atomic write, message.
#include <string>
#include <vector>

#include "app/core/Editor.h"
#include "files/FileKinds.h"

enum class SaveMode { Save, SaveAs };

// Asks for a file of kind and loads it into the part of the document the
// kind holds (the current font, the current set, ...), then repaints what
// shows it: the sets, the colours or the view map. A font or project load
// paints no canvas but the swatches; its caller repaints them all.
void LoadFile(Editor& ed, FileKind kind);
// Reads and opens the project or workspace at path, as Open... would once it
// was chosen (a workspace after asking about unsaved maps); a file that
// cannot be read or is neither gets its message. True when it was opened.
bool OpenProjectFile(Editor& ed, const std::string& path);
// Project > Open...: a project or a workspace, after the question about
// unsaved work. True when one was opened.
bool OpenProjectOrWorkspace(Editor& ed);
// Project > Open and Save as: the project's filter, then the workspace's.
std::string ProjectFilters();
// The project (or workspace) at path is the editor's now: remembered among
// the recent ones, named in the status bar, saved.
void ShowProject(Editor& ed, const std::string& path);
// Asks for a name and writes the part of the document the kind holds (a
// project is then the editor's project). Returns true when a file was written.
bool SaveFile(Editor& ed, FileKind kind, const FilePart& part);
bool SaveFile(Editor& ed, FileKind kind);

// Save writes to the project's path (a workspace's too) and does nothing
// without one; SaveAs asks for a name, a project's or a workspace's. A
// project saved while the map editor holds maps worth keeping first asks
// whether a workspace is to be saved instead. The project's path and the status text change only after the
// file was written. Returns true when it was.
bool SaveProject(Editor& ed, SaveMode mode);

// "Cannot open PATH: REASON", the one message of a file that could not be opened.
void ReportUnopened(Editor& ed, const std::string& path, const std::string& reason);
// Decodes bytes of kind into the document, as loading a file of kind does;
// false (with the reason shown) when they are not of that kind. A file chosen
// in its own dialog gets the kind's message; one from outside (namePath) is
// named in it, as the command line names it.
bool LoadBytes(Editor& ed, FileKind kind, const std::string& path, const std::vector<uint8_t>& bytes,
               bool namePath = false);

// A file of another editor (ImportForeignFile): its fonts into the document
// and its maps added to the workspace's; what it could not keep is said.
// False, with the reason shown, when it is none or is damaged.
bool ImportForeign(Editor& ed, const std::string& path);
// Project > Import...: a file of another editor, chosen in its dialog.
void ImportFile(Editor& ed);
// Project > Export fonts 1+2 (.fn2)...: the two-font file of other font editors.
void ExportFontPair(Editor& ed);

// Writes atomically and shows "Error!" naming the file and the reason when
// the write fails. Returns true when the file was written.
bool SaveBytesOrReport(Editor& ed, const std::string& path, const std::vector<uint8_t>& bytes);
