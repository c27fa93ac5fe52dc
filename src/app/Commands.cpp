/*
 * Turns menu and button commands into calls on the file, set and character operations, all working
 * on the one Editor. Commands that alter glyphs also note in ed.changes what they touched, and the
 * tail of the event paints from those notes. The set file commands note nothing here, because
 * LoadFile repaints by itself after a set load.
 */
#include "app/Commands.h"

#include "app/FileCommands.h"
#include "app/FontRangeDialog.h"
#include "app/Repaint.h"
#include "app/Unsaved.h"
#include "font/Sets.h"

void OpenProject(Editor& ed) {
  // The question comes before the file dialog, so a refusal leaves the document and the change
  // notes untouched.
  if (!ConfirmDiscard(ed)) return;
  LoadFile(ed, FileKind::Project);
  ed.changes.Everything();
}
void SaveProjectHere(Editor& ed) { SaveProject(ed, SaveMode::Save); }
void SaveProjectAs(Editor& ed) { SaveProject(ed, SaveMode::SaveAs); }

void LoadFont(Editor& ed) {
  LoadFile(ed, FileKind::Font);
  ed.changes.Everything();
}
void SaveFont(Editor& ed) { SaveFile(ed, FileKind::Font); }
void SaveRange(Editor& ed) { SaveFontRange(ed, 300, 200, 380, 50); }

void LoadOneSet(Editor& ed) { LoadFile(ed, FileKind::Set); }
void SaveOneSet(Editor& ed) { SaveFile(ed, FileKind::Set); }
void LoadAllSets(Editor& ed) { LoadFile(ed, FileKind::Sets); }
void SaveAllSets(Editor& ed) { SaveFile(ed, FileKind::Sets); }

void CopySet(Editor& ed) { ApplySetOp(ed.doc, ed.session, SetOp::Copy); }
void PasteSet(Editor& ed) {
  ApplySetOp(ed.doc, ed.session, SetOp::Paste);
  ed.changes.Font(ed.session.CurrentFont);
}
void ClearSet(Editor& ed) {
  ApplySetOp(ed.doc, ed.session, SetOp::Clear);
  ed.changes.Font(ed.session.CurrentFont);
}

template <CharOp Op>
void CharCommand(Editor& ed) {
  // Only an operation that reports true marks the current glyph, so others cause no repaint
  // through here.
  if (ApplyCharOp(ed.doc, ed.session, Op)) ed.changes.Glyph(ed.session.CurrentFont, ed.session.CurrentChar);
}

// The template's body is visible only in this file, so an operation used elsewhere needs its
// instantiation in this list.
template void CharCommand<CharOp::Paste>(Editor&);
template void CharCommand<CharOp::Copy>(Editor&);
template void CharCommand<CharOp::Rotate>(Editor&);
template void CharCommand<CharOp::HMirror>(Editor&);
template void CharCommand<CharOp::VMirror>(Editor&);
template void CharCommand<CharOp::Inverse>(Editor&);
template void CharCommand<CharOp::Clear>(Editor&);
template void CharCommand<CharOp::ShiftRight>(Editor&);
template void CharCommand<CharOp::ShiftLeft>(Editor&);
template void CharCommand<CharOp::ShiftDown>(Editor&);
template void CharCommand<CharOp::ShiftUp>(Editor&);
