/*
 * Turns a picture file the user picks into the current font, or into a font together with the view
 * map. AskPicture handles the dialog, the size check and the decoding for both commands. The
 * converters then work from the document's colours and the current graphics mode, and the document
 * is touched only after a conversion succeeded. Each command ends by marking what it changed in
 * ed.changes, the record PaintChanges repaints from.
 */
#include "app/PictureCommands.h"

#include <filesystem>
#include <optional>

#include "app/Repaint.h"
#include "app/Ui.h"
#include "files/BinaryFile.h"
#include "picture/PictureImport.h"
#include "picture/PictureReaders.h"

const char kPictureFilters[] = "PNG (*.png)|*.png|BMP (*.bmp)|*.bmp|All files (*)|*";

namespace {

constexpr char kTitle[] = "Import picture";

// Asks for a picture and reads it; nothing when the dialog was cancelled, and
// a message when the file is no picture that can be read.
std::optional<PixelBuffer> AskPicture(Editor& ed, const std::string& title) {
  const FileChoice choice = ed.ui.OpenFile(title, kPictureFilters);
  if (choice.name.empty()) return std::nullopt;
  const std::string name = FileNameOfPath(choice.name);
  std::vector<uint8_t> bytes;
  std::string whyNot;
  // One byte past the limit is asked for, so a file that is too large shows as a size above
  // kMaxPictureFileSize without being read whole.
  if (!ReadFileHead(choice.name, kMaxPictureFileSize + 1, bytes))
    whyNot = "the file cannot be read";
  else if (bytes.size() > kMaxPictureFileSize)
    whyNot = "the file is larger than any picture of at most " + std::to_string(kMaxPictureSide) +
             " x " + std::to_string(kMaxPictureSide) + " pixels";
  PictureRead read;
  if (whyNot.empty()) {
    read = ReadPicture(bytes);
    whyNot = read.whyNot;
  }
  if (!whyNot.empty()) {
    ed.ui.Message(kTitle, "Cannot import " + name + ": " + whyNot, MessageButtons::Ok);
    return std::nullopt;
  }
  return std::move(read.picture);
}

// A session number that names no font gives font 1, so the index into FontBank stays in range.
Font& CurrentFont(Editor& ed) {
  const int font = IsFontNumber(ed.session.CurrentFont) ? ed.session.CurrentFont : 1;
  return ed.doc.FontBank[font];
}

}  // namespace

void ImportPictureAsFont(Editor& ed) {
  const std::optional<PixelBuffer> picture = AskPicture(ed, "Import picture as font");
  if (!picture) return;
  const FontSheetImport sheet = FontOfSheet(*picture, ed.doc.colors, ed.session.GfxMode);
  if (!sheet.Ok()) {
    ed.ui.Message(kTitle, sheet.whyNot, MessageButtons::Ok);
    return;
  }
  CurrentFont(ed) = sheet.font;
  ed.changes.Font(ed.session.CurrentFont);
}

void ImportPictureAsScreen(Editor& ed) {
  const std::optional<PixelBuffer> picture = AskPicture(ed, "Import picture as screen");
  if (!picture) return;
  // The first pass merges nothing. Only when it finds too many different cells, and the user
  // agrees to lose detail, does a second pass merge them; answering No leaves the document as it
  // was.
  ScreenImport screen = ScreenOfPicture(*picture, ed.doc.colors, ed.session.GfxMode, false);
  if (screen.tooManyCells) {
    const std::string question = screen.whyNot + "\n\nMerge the most alike cells until " +
                                 std::to_string(kMaxScreenCharacters) + " characters remain?";
    if (ed.ui.Message(kTitle, question, MessageButtons::YesNo) != MessageResult::Yes) return;
    screen = ScreenOfPicture(*picture, ed.doc.colors, ed.session.GfxMode, true);
  }
  if (!screen.Ok()) {
    ed.ui.Message(kTitle, screen.whyNot, MessageButtons::Ok);
    return;
  }
  PlaceScreen(screen, CurrentFont(ed), ed.doc.ViewMap);
  ed.changes.Font(ed.session.CurrentFont);
  ed.changes.Whole(Canvas::ViewMap);
  if (const std::string report = screen.MergeReport(); !report.empty())
    ed.ui.Message(kTitle, report, MessageButtons::Ok);
}
