/*
 * Runs the modal text export dialog: the logic supplies the formats, the line ends and the
 * exported lines, and the preview shows those lines as text the user can edit. Choosing a format
 * fills the preview anew, while Save hands the logic whatever the preview holds at that moment.
 * The logic is told to close however the dialog ends.
 */
#include <QComboBox>
#include <QDialog>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

#include "CaptionFit.h"
#include "Dialogs.h"
#include "ModalDialog.h"
#include "app/dialogs/TextExportDialog.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Replaces the whole text, so anything the user typed into the preview is lost.
void ShowLines(QPlainTextEdit* preview, const std::vector<std::string>& lines) {
  QStringList text;
  for (const std::string& line : lines) text << Q(line);
  preview->setPlainText(text.join('\n'));
}

// The preview's lines as they are now; a line break typed inside a paragraph
// (Shift+Enter) ends a line too.
std::vector<std::string> PreviewLines(const QPlainTextEdit* preview) {
  // A paragraph holding "AB", a line separator and "CD" gives the two lines "AB" and "CD". An
  // empty preview still has one block and so gives one empty line.
  std::vector<std::string> lines;
  for (QTextBlock b = preview->document()->begin(); b.isValid(); b = b.next())
    for (const QString& line : b.text().split(QChar::LineSeparator))
      lines.push_back(line.toStdString());
  return lines;
}

}  // namespace

void RunTextExportWindow(QWidget* mainWindow, TextExportDialog& logic) {
  QDialog dialog;
  PrepareModal(dialog, "textExport", TextExportDialog::kTitle, logic.Width(), logic.Height());

  auto* preview = PlaceGadget(new QPlainTextEdit(&dialog), "exportPreview", 10, 40, 400, 500);
  preview->setLineWrapMode(QPlainTextEdit::NoWrap);
  preview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  preview->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  preview->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  auto* save = PlaceGadget(new QPushButton("Save", &dialog), "exportSave", 230, 550, 80, 20);
  auto* cancel = PlaceGadget(new QPushButton("Cancel", &dialog), "exportCancel", 340, 550, 70, 20);
  auto* formats = PlaceGadget(new QComboBox(&dialog), "exportFormat", 70, 10, 340, 20);
  PlaceGadget(new QLabel("Export as..", &dialog), "exportAsLabel", 10, 10, 60, 20);
  auto* lineEndLabel =
      PlaceGadget(new QLabel("Line ends", &dialog), "exportLineEndLabel", 10, 550, 60, 20);
  auto* lineEnds = PlaceGadget(new QComboBox(&dialog), "exportLineEnd", 75, 550, 140, 20);
  // Entries are added in the order of Formats(), because the entry's index is what SelectFormat
  // gets.
  for (const TextFormat& format : logic.Formats()) formats->addItem(Q(format.caption));
  formats->setCurrentIndex(logic.Format());
  for (const LineEndChoice& choice : LineEndChoices()) lineEnds->addItem(choice.caption);
  lineEnds->setCurrentIndex(logic.LineEndIndex());
  const auto showFormat = [&logic, preview, lineEndLabel, lineEnds] {
    ShowLines(preview, logic.Lines());
    lineEndLabel->setVisible(logic.OffersLineEnds());
    lineEnds->setVisible(logic.OffersLineEnds());
  };
  showFormat();

  // activated comes from the user only, so setCurrentIndex above does not raise it. It also comes
  // when the same entry is picked again, which refills the preview.
  QObject::connect(formats, &QComboBox::activated, &dialog, [&logic, showFormat](int index) {
    logic.SelectFormat(index);
    showFormat();
  });
  QObject::connect(lineEnds, &QComboBox::activated, &dialog,
                   [&](int index) { logic.SelectLineEnd(index); });
  QObject::connect(save, &QPushButton::clicked, &dialog,
                   [&, preview] { logic.Save(PreviewLines(preview)); });
  QObject::connect(cancel, &QPushButton::clicked, &dialog, [&] {
    logic.Close();
    dialog.reject();
  });

  FitCaptions(&dialog);
  RunModal(dialog, mainWindow, logic.OffsetX(), logic.OffsetY());
  // Covers Escape and the title bar, where no button handler ran. After Cancel this is the second
  // call, so Close has to bear being repeated.
  logic.Close();
}
