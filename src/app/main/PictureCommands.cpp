/*
 * Imports a picture into the current font, or into the font and the view map together. Both
 * commands ask for a file, convert it with the document's colours and current mode, and write to
 * the document only once the conversion has succeeded. A cancelled dialog ends quietly, while a
 * failed read or conversion shows its reason.
 */
#include "app/main/PictureCommands.h"

#include <optional>

#include "app/settings/Remembered.h"
#include "app/core/Repaint.h"
#include "app/core/Ui.h"
#include "files/BinaryFile.h"
#include "picture/PictureImport.h"
#include "picture/PictureReaders.h"

const char kPictureFilters[] = "PNG (*.png)|*.png|BMP (*.bmp)|*.bmp|All files (*)|*";

namespace {

constexpr char kTitle[] = "Import picture";

// Asks for a picture and reads it; nothing when the dialog was cancelled, and
// a message when the file is no picture that can be read.
std::optional<PixelBuffer> AskPicture(Editor& ed, const std::string& title) {
  const FileChoice choice = AskOpenFile(ed, title, kPictureFilters);
  if (choice.name.empty()) return std::nullopt;
  // One byte more than the limit is requested, so a file that is too large does not look like one
  // that just fits.
  const Result<FileHead> file = ReadInputFile(choice.name, kMaxPictureFileSize + 1);
  Result<PixelBuffer> picture = file.Ok() ? ReadPicture(file->bytes) : Fail(file.WhyNot());
  if (!picture.Ok()) {
    ed.ui.Message(kTitle, "Cannot import " + FileNameOfPath(choice.name) + ": " + picture.WhyNot(),
                  MessageButtons::Ok);
    return std::nullopt;
  }
  return std::move(*picture);
}

Font& CurrentFont(Editor& ed) {
  // An invalid number falls back to font 1, which keeps the index inside FontBank.
  const int font = IsFontNumber(ed.session.CurrentFont) ? ed.session.CurrentFont : 1;
  return ed.doc.FontBank[font];
}

}  // namespace

void ImportPictureAsFont(Editor& ed) {
  const std::optional<PixelBuffer> picture = AskPicture(ed, "Import picture as font");
  if (!picture) return;
  const Result<Font> sheet = FontOfSheet(*picture, ed.doc.colors, ed.session.GfxMode);
  if (!sheet.Ok()) {
    ed.ui.Message(kTitle, sheet.WhyNot(), MessageButtons::Ok);
    return;
  }
  CurrentFont(ed) = *sheet;
  ed.changes.Font(ed.session.CurrentFont);
}

void ImportPictureAsScreen(Editor& ed) {
  const std::optional<PixelBuffer> picture = AskPicture(ed, "Import picture as screen");
  if (!picture) return;
  Result<ScreenImport> screen = ScreenOfPicture(*picture, ed.doc.colors, ed.session.GfxMode, false);
  // The first attempt runs without merging. Too many cells is not a failure but a question, and
  // any answer other than Yes leaves the document untouched.
  if (screen.Ok() && !screen->TooManyCells().empty()) {
    const std::string question = screen->TooManyCells() + "\n\nMerge the most alike cells until " +
                                 std::to_string(kMaxScreenCharacters) + " characters remain?";
    if (ed.ui.Message(kTitle, question, MessageButtons::YesNo) != MessageResult::Yes) return;
    // Converts again from the picture, this time with merging on.
    screen = ScreenOfPicture(*picture, ed.doc.colors, ed.session.GfxMode, true);
  }
  if (!screen.Ok()) {
    ed.ui.Message(kTitle, screen.WhyNot(), MessageButtons::Ok);
    return;
  }
  PlaceScreen(*screen, CurrentFont(ed), ed.doc.ViewMap);
  ed.changes.Font(ed.session.CurrentFont);
  ed.changes.Whole(Canvas::ViewMap);
  if (const std::string report = screen->MergeReport(); !report.empty())
    ed.ui.Message(kTitle, report, MessageButtons::Ok);
}
