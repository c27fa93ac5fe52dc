#pragma once
// The commands that menus and buttons share, each an action on the editor.
#include "app/core/Editor.h"
#include "app/main/MainActions.h"
#include "font/CharOps.h"

constexpr int kExitMenuId = 4;
constexpr int kImportMenuId = 52, kExportFontPairMenuId = 53;

void OpenProject(Editor& ed);
void SaveProjectHere(Editor& ed);
void SaveProjectAs(Editor& ed);
void LoadFont(Editor& ed);
void SaveFont(Editor& ed);
void SaveRange(Editor& ed);
void LoadOneSet(Editor& ed);
void SaveOneSet(Editor& ed);
void LoadAllSets(Editor& ed);
void SaveAllSets(Editor& ed);
void CopySet(Editor& ed);
void PasteSet(Editor& ed);
void ClearSet(Editor& ed);

template <CharOp Op>
void CharCommand(Editor& ed);
// Copy also puts the character on the desktop's clipboard, as a picture and
// as a line of source text; Paste takes a picture of a character another
// program put there, else the editor's own copy.
void CopyChar(Editor& ed);
void PasteChar(Editor& ed);
template <int Delta>
void FontStep(Editor& ed) { StepFont(ed, Delta); }
template <int Delta>
void SetStep(Editor& ed) { StepSet(ed, Delta); }
