// Copy and Paste of a character through the desktop's clipboard: what other
// programs get from a Copy, and the pictures of a character Paste takes from them.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app/history/Undo.h"
#include "export/ImageEncoders.h"
#include "export/ImageExport.h"
#include "picture/PictureReaders.h"
#include "support/ScriptedUi.h"

namespace {

constexpr int kCopy = 22, kPaste = 23;

class CharClipboardTest : public ::testing::Test {
 protected:
  FreshEditor editor;
  ScriptedUi& ui = editor.ui;
  Document& doc = editor.doc;
  Session& session = editor.session;

  void Pick(int code) {
    editor.Main(Event::Mouse(Gadget::FontStrip, CanvasEventType::LeftClick, 17 * (code % 32) + 5,
                             17 * (code / 32) + 5, 0));
  }
  // Another program's picture: each character pixel scale x scale, the set
  // ones light as LUM is, on a dark ground.
  void OtherProgramCopies(const Glyph& glyph, int scale, int w = 0, int h = 0) {
    PixelBuffer picture(w ? w : 8 * scale, h ? h : 8 * scale, MakePixel(20, 20, 60));
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        if (glyph.At(x, y)) picture.Fill(scale * x, scale * y, scale, scale, MakePixel(250, 250, 240));
    ui.clipboard = {false, *EncodePng(picture)};
  }
};

const Glyph kArrow = Glyph::FromBits(0x00180C7E7E0C1800ull);

TEST_F(CharClipboardTest, CopyGivesOtherProgramsTheExportedCellAndAnAssemblerLine) {
  for (bool gfx : {false, true}) {
    session.GfxMode = gfx;
    Pick(33);  // "A"
    editor.Main(Event::Menu(kCopy));
    EXPECT_EQ(ui.clipboardText, "    .BYTE $0,$18,$3C,$66,$66,$7E,$66,$0");
    const Result<PixelBuffer> png = ReadPng(ui.clipboard.png);
    ASSERT_TRUE(png.Ok()) << png.WhyNot();
    ASSERT_EQ(png->Width(), 32);
    ASSERT_EQ(png->Height(), 32);
    PixelBuffer sheet;  // "A" is at column 1, row 1
    DrawExportImage(sheet, doc.FontBank[1], doc.colors, gfx, 3);
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        ASSERT_EQ(png->At(x, y), sheet.At(32 + x, 32 + y)) << "gfx " << gfx << " at " << x << "," << y;
  }
}

TEST_F(CharClipboardTest, PasteTakesAnotherProgramsCharacterAtEveryScale) {
  for (int scale = 1; scale <= 4; ++scale) {
    Pick(10 + scale);
    OtherProgramCopies(kArrow, scale);
    editor.Main(Event::Menu(kPaste));
    EXPECT_EQ(doc.FontBank[1][10 + scale], kArrow) << "x" << scale;
  }
  editor.Main(Event::Menu(kUndoMenuId));
  EXPECT_NE(doc.FontBank[1][14], kArrow) << "a paste is a step like any other";
}

TEST_F(CharClipboardTest, PasteOfThePicturesThatAreNoCharacterSaysWhyAndChangesNothing) {
  struct Case { int w, h; };
  for (Case c : {Case{10, 10}, Case{40, 40}, Case{16, 8}}) {
    Pick(40);
    const Glyph before = doc.FontBank[1][40];
    OtherProgramCopies(kArrow, 1, c.w, c.h);
    ui.messages.clear();
    editor.Main(Event::Menu(kPaste));
    EXPECT_EQ(doc.FontBank[1][40], before) << c.w << " x " << c.h;
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].title, "Paste");
    EXPECT_NE(ui.messages[0].text.find(std::to_string(c.w) + " x " + std::to_string(c.h)),
              std::string::npos);
  }
}

TEST_F(CharClipboardTest, PasteTakesTheEditorsOwnCopyWhileNoOtherPictureIsThere) {
  Pick(33);
  editor.Main(Event::Menu(kCopy));
  // Colours changed since the copy would read the picture otherwise.
  doc.colors.DisplayColors[kLum] = doc.colors.DisplayColors[kBak];
  Pick(50);
  editor.Main(Event::Menu(kPaste));
  EXPECT_EQ(doc.FontBank[1][50], doc.FontBank[1][33]);
  ui.clipboard = {false, {}};  // another program copied text
  Pick(51);
  editor.Main(Event::Menu(kPaste));
  EXPECT_EQ(doc.FontBank[1][51], doc.FontBank[1][33]);
}

}  // namespace
