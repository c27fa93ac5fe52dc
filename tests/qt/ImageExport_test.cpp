/*
 * Drives the dialog that exports the current font as a picture: its gadgets, the preview at four
 * scales, and the BMP and PNG files it writes. OpenAndRun opens the dialog from the main window
 * and hands it to a script; AnswerSave, called beforehand, decides what the file dialog returns.
 * ShowsFontPicture is the common measure: it draws the font afresh with DrawExportImage and
 * compares that with a grabbed preview or a file read back. List index i stands for scale i + 1,
 * so the picture is 256 * (i + 1) by 64 * (i + 1) pixels.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "CanvasWidget.h"
#include "MainWindow.h"
#include "QtTestKit.h"
#include "QtUi.h"
#include "app/main/MainEvent.h"
#include "export/ImageExport.h"
#include "support/TempDir.h"

namespace {

constexpr char kTitle[] = "Export font to image PNG, BMP...";

QDialog* OpenExport() { return VisibleDialog(kTitle); }

// Pixel for pixel, the picture must be the font drawn at that scale.
::testing::AssertionResult ShowsFontPicture(const Editor& ed, const QImage& image,
                                            int scaleIndex) {
  // Drawn from the editor's present font, colours and mode, so a test may change these before it
  // opens the dialog.
  PixelBuffer expected;
  DrawExportImage(expected, ed.doc.FontBank[ed.session.CurrentFont], ed.doc.colors,
                  ed.session.GfxMode, scaleIndex);
  // The sizes are compared first, so that the loop below stays inside the image.
  if (image.size() != QSize(expected.Width(), expected.Height()))
    return ::testing::AssertionFailure() << "size " << image.width() << "x" << image.height();
  // The image's alpha is forced to opaque, the drawn buffer's is not: DrawExportImage has to
  // deliver opaque pixels for a match.
  for (int y = 0; y < expected.Height(); ++y)
    for (int x = 0; x < expected.Width(); ++x)
      if ((image.pixel(x, y) | 0xFF000000u) != expected.At(x, y))
        return ::testing::AssertionFailure() << "pixel " << x << "," << y;
  return ::testing::AssertionSuccess();
}

class ImageExportWindowTest : public ShownMainWindow {
 protected:
  void TearDown() override {
    QtUi::fileDialogHook = nullptr;
    ShownMainWindow::TearDown();
  }

  // The next save dialog answers name (in the test folder) with that filter.
  void AnswerSave(const std::string& name, int filterIndex, std::string* title = nullptr) {
    // The arguments are captured by value, but title is a pointer: its string must live until the
    // save is over.
    QtUi::fileDialogHook = [=, this](bool, const std::string& t, const std::string&) {
      if (title) *title = t;
      return FileChoice{dir_.File(name), filterIndex};
    };
  }

  // Presses "Export to image" and runs script in the dialog it opens.
  void OpenAndRun(const std::function<void(QDialog*)>& script) {
    EXPECT_TRUE(PressAndScriptDialog(*window_, Gadget::ExportImageButton, kTitle, script))
        << "the dialog did not open";
    // The main window is disabled while the dialog is open; it must be usable again afterwards.
    EXPECT_TRUE(window_->isEnabled());
  }

  TempDir dir_;
};

TEST_F(ImageExportWindowTest, OpensAtX1WithItsGadgets) {
  OpenAndRun([&](QDialog* dialog) {
    EXPECT_FALSE(window_->isEnabled());
    EXPECT_EQ(dialog->size(), QSize(570, 360));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_EQ(dialog->pos(), window_->pos() + QPoint(100, 100));
    struct Place {
      const char* name;
      QRect rect;
    };
    // Positions are relative to the parent, so the preview's (0, 0) is the corner of the scrolled
    // area, not of the dialog.
    for (const Place& p : {Place{"imageScaleLabel", {20, 23, 70, 20}},
                           Place{"imageScale", {100, 20, 40, 20}},
                           Place{"imageSaveBmp", {410, 20, 70, 20}},
                           Place{"imageSizeLabel", {260, 23, 130, 20}},
                           Place{"imageSavePng", {490, 20, 70, 20}},
                           Place{"imageScroll", {10, 50, 550, 280}},
                           Place{"imagePreview", {0, 0, 256, 64}}})
      EXPECT_EQ(Child<QWidget>(dialog, p.name)->geometry(), p.rect) << p.name;
    EXPECT_EQ(Child<QLabel>(dialog, "imageScaleLabel")->text(), "Image scale:");
    EXPECT_EQ(Child<QLabel>(dialog, "imageSizeLabel")->text(), "Image size: 256x64");
    EXPECT_EQ(Child<QPushButton>(dialog, "imageSaveBmp")->text(), "Save BMP");
    EXPECT_EQ(Child<QPushButton>(dialog, "imageSavePng")->text(), "Save PNG");
    auto* scales = Child<QComboBox>(dialog, "imageScale");
    ASSERT_EQ(scales->count(), 4);
    EXPECT_FALSE(scales->isEditable());
    EXPECT_EQ(scales->currentIndex(), 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(scales->itemText(i), QString("x%1").arg(i + 1));
    auto* scroll = Child<QScrollArea>(dialog, "imageScroll");
    EXPECT_EQ(scroll->widget(), Child<CanvasWidget>(dialog, "imagePreview"));
    EXPECT_EQ(scroll->horizontalScrollBar()->singleStep(), 1);
    EXPECT_EQ(scroll->verticalScrollBar()->singleStep(), 1);
  });
}

TEST_F(ImageExportWindowTest, ScaleListResizesThePreviewAndTheLabel) {
  const char* labels[4] = {"Image size: 256x64", "Image size: 512x128", "Image size: 768x192",
                           "Image size: 1024x256"};
  // Set before the dialog opens; the expected picture is drawn with the same flag.
  window_->Editor().session.GfxMode = true;
  OpenAndRun([&](QDialog* dialog) {
    auto* scales = Child<QComboBox>(dialog, "imageScale");
    auto* canvas = Child<CanvasWidget>(dialog, "imagePreview");
    EXPECT_TRUE(ShowsFontPicture(window_->Editor(), canvas->grab().toImage(), 0));
    for (int i = 1; i < 4; ++i) {
      QTest::keyClick(scales, Qt::Key_Down);
      ASSERT_EQ(scales->currentIndex(), i);
      EXPECT_EQ(Child<QLabel>(dialog, "imageSizeLabel")->text(), labels[i]);
      EXPECT_EQ(canvas->geometry().size(), QSize(256 * (i + 1), 64 * (i + 1)));
      EXPECT_TRUE(ShowsFontPicture(window_->Editor(), canvas->grab().toImage(), i)) << i;
    }
    // One step up from index 3 is index 2, scale x3: 3 * 256 by 3 * 64, or 768 by 192.
    QTest::keyClick(scales, Qt::Key_Up);
    EXPECT_EQ(Child<QLabel>(dialog, "imageSizeLabel")->text(), labels[2]);
    EXPECT_EQ(canvas->size(), QSize(768, 192));
  });
}

// Each save is read back by Qt's own image reader.
struct SaveCase {
  const char* button;
  // The list opens at index 0, so this is also the scale index of the picture expected.
  int presses;  // of Key_Down in the scale list
  // With 0 a name lacking the extension gets it; with 1 the name stays as entered.
  int filterIndex;
  const char* entered;
  const char* written;
  const char* format;
  const char* title;
};

class ImageSave : public ImageExportWindowTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(ImageSave, WritesThePreviewAndCloses) {
  const SaveCase& c = GetParam();
  std::string title;
  AnswerSave(c.entered, c.filterIndex, &title);
  OpenAndRun([&](QDialog* dialog) {
    for (int i = 0; i < c.presses; ++i) QTest::keyClick(Child<QComboBox>(dialog, "imageScale"), Qt::Key_Down);
    QTest::mouseClick(Child<QPushButton>(dialog, c.button), Qt::LeftButton);
    // The dialog must be gone as soon as the click returns, while the script still runs.
    EXPECT_EQ(OpenExport(), nullptr);
  });
  EXPECT_EQ(title, c.title);
  QImageReader reader(QString::fromStdString(dir_.File(c.written)));
  // For a name without a picture extension, such as pic.bin, the reader has to tell the format
  // from the content.
  EXPECT_EQ(reader.format(), c.format);
  const QImage image = reader.read();
  ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
  EXPECT_TRUE(ShowsFontPicture(window_->Editor(), image, c.presses));
}

// The cases cover a name left bare by filter 1 (font), a foreign extension kept (pic.bin), and
// FONT.PNG, which gets no second extension although its case differs.
INSTANTIATE_TEST_SUITE_P(
    BmpAndPng, ImageSave,
    ::testing::Values(
        SaveCase{"imageSaveBmp", 0, 0, "font", "font.bmp", "bmp", "Save font to image BMP format (.bmp)"},
        SaveCase{"imageSaveBmp", 3, 1, "font", "font", "bmp", "Save font to image BMP format (.bmp)"},
        SaveCase{"imageSavePng", 1, 0, "font", "font.png", "png", "Save font to image PNG format (.png)"},
        SaveCase{"imageSavePng", 3, 1, "pic.bin", "pic.bin", "png", "Save font to image PNG format (.png)"},
        SaveCase{"imageSavePng", 2, 0, "FONT.PNG", "FONT.PNG", "png", "Save font to image PNG format (.png)"}));

TEST_F(ImageExportWindowTest, CancelledSaveDialogKeepsItOpen) {
  // A default FileChoice stands for a cancelled dialog. Both buttons are tried in the same dialog,
  // which shows that the first cancel leaves it working.
  QtUi::fileDialogHook = [](bool, const std::string&, const std::string&) { return FileChoice{}; };
  OpenAndRun([&](QDialog* dialog) {
    QTest::mouseClick(Child<QPushButton>(dialog, "imageSaveBmp"), Qt::LeftButton);
    QTest::mouseClick(Child<QPushButton>(dialog, "imageSavePng"), Qt::LeftButton);
    EXPECT_EQ(OpenExport(), dialog);
    dialog->close();
    EXPECT_EQ(OpenExport(), nullptr);
  });
  EXPECT_TRUE(std::filesystem::is_empty(dir_.Path()));
}

// At every scale the preview shows its whole height in the dialog: a
// preview wider than the dialog scrolls sideways only.
TEST_F(ImageExportWindowTest, ThePreviewsWholeHeightShowsAtEveryScale) {
  OpenAndRun([&](QDialog* dialog) {
    auto* scales = Child<QComboBox>(dialog, "imageScale");
    auto* scroll = Child<QScrollArea>(dialog, "imageScroll");
    auto* canvas = Child<CanvasWidget>(dialog, "imagePreview");
    EXPECT_TRUE(dialog->rect().contains(scroll->geometry()));
    for (int i = 0; i < kImageScaleCount; ++i) {
      SCOPED_TRACE(i);
      // Index 0 is already selected; a key press there would skip x1.
      if (i > 0) QTest::keyClick(scales, Qt::Key_Down);
      QApplication::processEvents();
      EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
      EXPECT_GE(scroll->viewport()->height(), canvas->height());
      // The area is 550 wide, so 768 and 1024 scroll sideways. At x4 the preview is 256 high in an
      // area of 280, which leaves 24 for the scroll bar and the frame.
      EXPECT_EQ(scroll->horizontalScrollBar()->isVisible(), canvas->width() > scroll->viewport()->width());
    }
  });
}

TEST_F(ImageExportWindowTest, EveryOpeningStartsAtX1) {
  OpenAndRun([&](QDialog* dialog) {
    QTest::keyClick(Child<QComboBox>(dialog, "imageScale"), Qt::Key_Down);
  });
  OpenAndRun([&](QDialog* dialog) {
    EXPECT_EQ(Child<QComboBox>(dialog, "imageScale")->currentIndex(), 0);
    EXPECT_EQ(Child<QWidget>(dialog, "imagePreview")->size(), QSize(256, 64));
  });
}

}  // namespace
