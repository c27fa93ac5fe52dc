/*
 * Drives the image export dialog through a scripted user interface, which answers file dialogs
 * from a queue and records the dialogs and messages shown. A save goes from a queued answer
 * through the rule for extensions to a file in a temporary folder; the tests read that file back,
 * decode it and compare it with the dialog's preview. The preview itself is checked against a
 * direct DrawExportImage call. An answer has to be queued before the save that is to use it, as a
 * save without one counts as cancelled.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/dialogs/ImageExportDialog.h"
#include "export/ImageExport.h"
#include "PictureDecoders.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

namespace {

class ImageDialog : public ::testing::Test {
 protected:
  FreshEditor editor;
  TempDir dir;
  // Has to be declared after editor, which it is built from: members are constructed in the order
  // of their declaration.
  ImageExportDialog dialog{editor.ed, 100, 100, 570, 330};

  // Queues the result of a file dialog. filterIndex counts the entries of the filter list from 0:
  // 0 is the picture's own type, 1 is all files.
  void Answer(const std::string& name, int filterIndex = 0) {
    editor.ui.fileAnswers.push_back({dir.File(name), filterIndex});
  }
  int FilesWritten() const {
    // A default-constructed iterator is the end. Entries directly in the folder are counted, so a
    // test that puts a file there itself has to allow for it.
    return int(std::distance(std::filesystem::directory_iterator(dir.Path()),
                             std::filesystem::directory_iterator()));
  }
};

TEST_F(ImageDialog, OpensAtX1WithThePreviewDrawn) {
  EXPECT_EQ(std::string(ImageExportDialog::kTitle), "Export font to image PNG, BMP...");
  EXPECT_EQ(dialog.ScaleIndex(), 0);
  EXPECT_EQ(dialog.SizeLabel(), "Image size: 256x64");
  PixelBuffer expected;
  DrawExportImage(expected, editor.doc.FontBank[1], editor.doc.colors, false, 0);
  EXPECT_TRUE(SamePicture(dialog.Preview(), expected));
  const std::array<std::string, 4> names = {"x1", "x2", "x3", "x4"};
  EXPECT_EQ(ImageExportDialog::ScaleNames(), names);
}

TEST(ImageExportDialogPreview, ShowsTheCurrentFontInTheDisplayColoursAndMode) {
  // The fixture would build its dialog before the font and colours are set. Here the dialog comes
  // after them, so its first preview has to show them.
  FreshEditor editor;
  editor.session.CurrentFont = 3;
  editor.doc.FontBank[3][0].Set(0, 0, true);
  editor.doc.colors.DisplayColors[kLum] = ColorRef(10, 20, 30);
  editor.doc.colors.DisplayColors[kBak] = ColorRef(40, 50, 60);
  ImageExportDialog dialog{editor.ed, 100, 100, 570, 330};
  EXPECT_EQ(dialog.Preview().At(0, 0), MakePixel(10, 20, 30));
  EXPECT_EQ(dialog.Preview().At(1, 0), MakePixel(40, 50, 60));
  EXPECT_EQ(dialog.Preview().At(8, 8), MakePixel(40, 50, 60)) << "font 3 has no letter A";

  // The mode changes while the dialog exists, and SelectScale has to pick it up from the session.
  editor.session.GfxMode = true;
  dialog.SelectScale(1);
  PixelBuffer expected;
  DrawExportImage(expected, editor.doc.FontBank[3], editor.doc.colors, true, 1);
  EXPECT_TRUE(SamePicture(dialog.Preview(), expected)) << "a new scale redraws in the mode of now";
  // The glyph's top row starts with a set bit and a clear one; in this mode the pair 10 gives one
  // colour, kPf1.
  EXPECT_EQ(dialog.Preview().At(0, 0), editor.doc.colors.DisplayPixel(kPf1));
}

// The expected size is index + 1 times 256x64: index 2 gives 768x192.
struct ScaleCase {
  int index;
  int width, height;
  const char* label;
};

// WithParamInterface adds just the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class ImageScale : public ImageDialog, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ImageScale, ResizesThePreviewAndTheLabel) {
  dialog.SelectScale(GetParam().index);
  EXPECT_EQ(dialog.ScaleIndex(), GetParam().index);
  EXPECT_EQ(dialog.SizeLabel(), GetParam().label);
  EXPECT_EQ(dialog.Preview().Width(), GetParam().width);
  EXPECT_EQ(dialog.Preview().Height(), GetParam().height);
}

TEST_P(ImageScale, SavedPicturesHaveTheSizeOfTheLabel) {
  dialog.SelectScale(GetParam().index);
  Answer("font");
  ASSERT_TRUE(dialog.SaveBmp());
  const PixelBuffer bmp = DecodeBmp(ReadBytes(dir.File("font.bmp")));
  EXPECT_TRUE(SamePicture(bmp, dialog.Preview()));
  // The same dialog object saves again after a successful save, so SavePng has to work then too,
  // with an answer of its own.
  Answer("font");
  ASSERT_TRUE(dialog.SavePng());
  const PixelBuffer png = DecodePng(ReadBytes(dir.File("font.png")));
  EXPECT_TRUE(SamePicture(png, dialog.Preview()));
  EXPECT_EQ("Image size: " + std::to_string(png.Width()) + "x" + std::to_string(png.Height()),
            GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(FourScales, ImageScale,
                         ::testing::Values(ScaleCase{0, 256, 64, "Image size: 256x64"},
                                           ScaleCase{1, 512, 128, "Image size: 512x128"},
                                           ScaleCase{2, 768, 192, "Image size: 768x192"},
                                           ScaleCase{3, 1024, 256, "Image size: 1024x256"}));

TEST_F(ImageDialog, SaveDialogsHaveTheirTitlesAndFilters) {
  Answer("a");
  dialog.SaveBmp();
  Answer("b");
  dialog.SavePng();
  // Stops the test before the indexing below could run past the end of a shorter list.
  ASSERT_EQ(editor.ui.fileDialogs.size(), 2u);
  EXPECT_TRUE(editor.ui.fileDialogs[0].save);
  EXPECT_EQ(editor.ui.fileDialogs[0].title, "Save font to image BMP format (.bmp)");
  EXPECT_EQ(editor.ui.fileDialogs[0].filters, "BMP Image (*.bmp)|*.bmp|All files (*.*)|*");
  EXPECT_EQ(editor.ui.fileDialogs[1].title, "Save font to image PNG format (.png)");
  EXPECT_EQ(editor.ui.fileDialogs[1].filters, "PNG Image (*.png)|*.png|All files (*.*)|*");
}

// The extension is added only while the picture's own filter is selected.
struct NameCase {
  ImageFormat format;
  const char* entered;
  int filterIndex;
  const char* written;
};

class ImageSaveName : public ImageDialog, public ::testing::WithParamInterface<NameCase> {};

// The format comes from the argument of SaveAs, not from the name: a PNG entered as font.bmp under
// the all-files filter still decodes as PNG. The count of one file shows that nothing was written
// under a second name.
TEST_P(ImageSaveName, ExtensionRule) {
  Answer(GetParam().entered, GetParam().filterIndex);
  ASSERT_TRUE(dialog.SaveAs(GetParam().format));
  EXPECT_TRUE(std::filesystem::exists(dir.File(GetParam().written)));
  EXPECT_EQ(FilesWritten(), 1);
  const std::vector<uint8_t> bytes = ReadBytes(dir.File(GetParam().written));
  const PixelBuffer decoded =
      GetParam().format == ImageFormat::Bmp ? DecodeBmp(bytes) : DecodePng(bytes);
  EXPECT_TRUE(SamePicture(decoded, dialog.Preview()));
}

// The extension is compared without regard to case, so FONT.BMP stays as it is. The other format's
// extension does not count, so font.png saved as BMP becomes font.png.bmp.
INSTANTIATE_TEST_SUITE_P(
    Names, ImageSaveName,
    ::testing::Values(NameCase{ImageFormat::Bmp, "font", 0, "font.bmp"},
                      NameCase{ImageFormat::Bmp, "font", 1, "font"},
                      NameCase{ImageFormat::Bmp, "FONT.BMP", 0, "FONT.BMP"},
                      NameCase{ImageFormat::Bmp, "font.png", 0, "font.png.bmp"},
                      NameCase{ImageFormat::Png, "font", 0, "font.png"},
                      NameCase{ImageFormat::Png, "font", 1, "font"},
                      NameCase{ImageFormat::Png, "font.Png", 0, "font.Png"},
                      NameCase{ImageFormat::Png, "font.bmp", 1, "font.bmp"}));

TEST_F(ImageDialog, ClosesAfterASave) {
  Answer("font");
  dialog.SavePng();
  EXPECT_FALSE(dialog.IsOpen());
}

TEST_F(ImageDialog, CancelledSaveKeepsItOpen) {
  // Cancelling returns false just as a failed write does; the dialog staying open and the lack of
  // a message tell the two apart.
  EXPECT_FALSE(dialog.SaveBmp());
  EXPECT_FALSE(dialog.SavePng());
  EXPECT_TRUE(dialog.IsOpen());
  EXPECT_EQ(FilesWritten(), 0);
  EXPECT_TRUE(editor.ui.messages.empty());
}

TEST_F(ImageDialog, FailedWriteIsReportedAndTheDialogCloses) {
  // The folders do not exist, so the file cannot be created. The message has to name font.bmp
  // although font was entered: the extension is already added when the write fails.
  Answer("no/such/folder/font");
  EXPECT_FALSE(dialog.SaveBmp());
  ASSERT_EQ(editor.ui.messages.size(), 1u);
  EXPECT_EQ(editor.ui.messages[0].title, "Error!");
  EXPECT_NE(editor.ui.messages[0].text.find("font.bmp"), std::string::npos);
  EXPECT_FALSE(dialog.IsOpen());
}

TEST_F(ImageDialog, ReplacesAnExistingFile) {
  // The old file is larger than the preview's raw pixels, 256 * 64 * 3 = 49152 bytes, so the save
  // has to replace long old contents.
  WriteBytes(dir.File("font.png"), std::vector<unsigned char>(100000, 7));
  Answer("font.png");
  ASSERT_TRUE(dialog.SavePng());
  EXPECT_TRUE(SamePicture(DecodePng(ReadBytes(dir.File("font.png"))), dialog.Preview()));
}

TEST(ImageExportDialogEntry, RunsAFreshDialogAtTheGivenPlace) {
  FreshEditor editor;
  // Counts the calls, since the checks inside the callback would pass unnoticed if it never ran.
  int runs = 0;
  editor.ui.onImageExportDialog = [&](ImageExportDialog& d) {
    ++runs;
    EXPECT_EQ(d.OffsetX(), 100);
    EXPECT_EQ(d.OffsetY(), 100);
    EXPECT_EQ(d.Width(), 570);
    EXPECT_EQ(d.Height(), 330);
    EXPECT_EQ(d.ScaleIndex(), 0);
    EXPECT_EQ(d.Preview().Width(), 256);
    // Leaves the first dialog at another scale; the second run still expects index 0, which fails
    // if the dialog or its scale is kept between calls.
    d.SelectScale(2);
  };
  ExportImageDialog(editor.ed, 100, 100, 570, 330);
  ExportImageDialog(editor.ed, 100, 100, 570, 330);
  EXPECT_EQ(runs, 2);
}

}  // namespace
