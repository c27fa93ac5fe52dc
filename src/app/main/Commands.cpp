/*
 * Carries out the file, set and character commands, mostly by handing them to shared functions and
 * then noting in ed.changes what has to be repainted. Characters are copied and pasted through the
 * session's CharClipboard: copying fills it and then publishes it on the desktop's clipboard,
 * while pasting may first refill it from a picture found there. The character operations share one
 * template, whose instances are listed at the end.
 */
#include "app/main/Commands.h"

#include "app/core/FileCommands.h"
#include "app/dialogs/FontRangeDialog.h"
#include "app/core/Repaint.h"
#include "app/core/Ui.h"
#include "app/history/Unsaved.h"
#include "export/ImageEncoders.h"
#include "export/ImageExport.h"
#include "export/TextExport.h"
#include "font/Sets.h"
#include "picture/PictureImport.h"
#include "picture/PictureReaders.h"

void OpenProject(Editor& ed) {
  // A project that was not opened leaves the canvases as they are.
  if (OpenProjectOrWorkspace(ed)) ed.changes.Everything();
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

namespace {

// The picture export's look at x4 and the assembler's bytes.
constexpr int kClipboardScaleIndex = 3;
constexpr const char* kClipboardFormat = "asm-hex";

}  // namespace

void CopyChar(Editor& ed) {
  const Session& s = ed.session;
  if (!IsFontNumber(s.CurrentFont) || !IsCharCode(s.CurrentChar)) return;
  // This has to come first: the picture and the text below are both made from the CharClipboard it
  // fills.
  CharCommand<CharOp::Copy>(ed);
  PixelBuffer picture;
  DrawCharImage(picture, s.CharClipboard, ed.doc.colors, s.GfxMode, kClipboardScaleIndex);
  const TextFormat* format = FindTextFormat(kClipboardFormat);
  // Without a picture the clipboard still gets the bytes as text.
  const Result<std::vector<uint8_t>> png = EncodePng(picture);
  // Either part can be empty on its own: the picture when encoding failed, the text when the
  // format is not found.
  ed.ui.PutOnClipboard(png.Ok() ? *png : std::vector<uint8_t>(),
                       format ? ValuesLine(*format, s.CharClipboard.rows) : "");
}

void PasteChar(Editor& ed) {
  Session& s = ed.session;
  if (!IsFontNumber(s.CurrentFont) || !IsCharCode(s.CurrentChar)) return;
  const SystemClipboard held = ed.ui.ClipboardHolds();
  // The editor's own copy is pasted straight from CharClipboard, without a detour through its
  // picture.
  if (!held.ours && !held.png.empty()) {
    const Result<PixelBuffer> picture = ReadPng(held.png);
    // A failed read passes its reason on, so the message below covers both an unreadable picture
    // and one that gives no glyph. CharClipboard and the document are then unchanged.
    const Result<Glyph> glyph = picture.Ok() ? GlyphOfPicture(*picture, ed.doc.colors, s.GfxMode)
                                             : Result<Glyph>(Fail(picture.WhyNot()));
    if (!glyph.Ok()) {
      ed.ui.Message("Paste", glyph.WhyNot(), MessageButtons::Ok);
      return;
    }
    // The foreign glyph replaces the editor's own copy, because the paste below reads from there.
    s.CharClipboard = *glyph;
  }
  CharCommand<CharOp::Paste>(ed);
}

template <CharOp Op>
void CharCommand(Editor& ed) {
  // The glyph is marked for repainting only when ApplyCharOp returns true.
  if (ApplyCharOp(ed.doc, ed.session, Op)) ed.changes.Glyph(ed.session.CurrentFont, ed.session.CurrentChar);
}

// The template's body is visible only here, so an operation used from another source file needs
// its line in this list, or the program does not link.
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
