/*
 * Builds an executable from the current state of the document, either to run it or to save it.
 */
#include "app/main/AtariCommands.h"

#include "app/core/Emulator.h"
#include "atari/AtariExecutable.h"

std::vector<uint8_t> CurrentAtariExecutable(const Editor& ed) {
  // FontBank is indexed with this number, so one that is no font number falls back to font 1.
  const int font = IsFontNumber(ed.session.CurrentFont) ? ed.session.CurrentFont : 1;
  return BuildAtariExecutable(ed.doc.FontBank[font], ed.doc.ViewMap, ed.doc.colors,
                              ed.session.GfxMode, DefaultBlankCode(ed.doc.FontBank[font]).code);
}

void RunOnAtari(Editor& ed) {
  if (EmulatorReady(ed)) RunProgramOnAtari(ed, CurrentAtariExecutable(ed), "view.xex");
}

void SaveAtariExecutable(Editor& ed) { SaveExecutableAs(ed, CurrentAtariExecutable(ed)); }
