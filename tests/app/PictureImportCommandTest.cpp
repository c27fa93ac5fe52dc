// The two picture imports as the user meets them: their menu items and file
// dialog, the messages of a refusal, the merge question, and undo of an import.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/main/MainLayout.h"
#include "app/history/Undo.h"
#include "app/view/ViewEditor.h"
#include "export/ImageEncoders.h"
#include "export/ImageExport.h"
#include "picture/PictureTestKit.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

namespace {

// The first test finds the items by these ids and the fixture sends the same ids as menu events,
// so the tests hold only while the menu table uses these numbers.
constexpr int kImportFont = 36, kImportScreen = 37;

// Matches on id and menu title together, so an item that moved to another menu counts as missing
// and gives null. The returned address is later compared with one from a second MainMenus() call
// and is used after the local menus is gone, so items has to refer to lasting storage rather than
// to a copy. menuIndex is written only on a match.
const MenuItem* Item(const char* menu, int id, int* menuIndex = nullptr) {
  const auto menus = MainMenus();
  for (std::size_t m = 0; m < menus.size(); ++m)
    for (const MenuItem& item : menus[m].items)
      if (item.id == id && std::string(menus[m].title) == menu) {
        if (menuIndex) *menuIndex = int(m);
        return &item;
      }
  return nullptr;
}

TEST(PictureImportMenus, FontImportEndsTheFontMenuAndScreenImportIsInTheAtariMenu) {
  const MenuItem* font = Item("Font", kImportFont);
  ASSERT_NE(font, nullptr);
  EXPECT_STREQ(font->text, "Import picture as font...");
  // Comparing addresses shows that the item found by id is the very last entry of that menu, not
  // merely one with the same text.
  EXPECT_EQ(&MainMenus()[1].items.back(), font);
  int atari = -1;
  const MenuItem* screen = Item("Atari", kImportScreen, &atari);
  ASSERT_NE(screen, nullptr);
  EXPECT_STREQ(screen->text, "Import picture as screen...");
  // The index is usable here because Item wrote it when it found the entry, which the ASSERT_NE
  // above made certain; otherwise it would still be -1.
  EXPECT_STREQ(MainMenus()[atari - 1].title, "Set");
}

class PictureImportCommand : public ::testing::Test {
 protected:
  // Declared first because ui and doc below are references into it, and members are initialised in
  // the order of declaration.
  FreshEditor editor;
  ScriptedUi& ui = editor.ui;
  Document& doc = editor.doc;
  TempDir dir;

  // The import reads from a path, so the encoded bytes must be on disk first. The file goes into
  // the fixture's temporary folder, and a name used twice in one test is written again.
  std::string Picture(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::string path = dir.File(name);
    WriteBytes(path, std::vector<unsigned char>(bytes.begin(), bytes.end()));
    return path;
  }
  // Chooses path in the file dialog of the menu item.
  void Import(int menuId, const std::string& path) {
    // The answer is queued before the event because the dialog opens and is answered while the
    // menu event is being handled.
    ui.fileAnswers.push_back({path, 0});
    editor.Main(Event::Menu(menuId));
  }
  void UndoStep() { editor.Main(Event::Menu(kUndoMenuId)); }
  void RedoStep() { editor.Main(Event::Menu(kRedoMenuId)); }
};

TEST_F(PictureImportCommand, AFontPictureBecomesTheCurrentFontAndUndoTakesItBack) {
  // The two passes use different fonts, 2 and then 3, so the import has to follow CurrentFont. The
  // second pass starts from the document the first one left after its redo, which is why the
  // reference copy is taken inside the loop.
  for (const bool gfx : {false, true}) {
    editor.session.GfxMode = gfx;
    editor.session.CurrentFont = gfx ? 3 : 2;
    const Document before = doc;
    const Font font = RandomFont(gfx ? 8 : 9);
    PixelBuffer sheet;
    // The sheet is drawn by the export's own code, so this is a round trip: what the export draws
    // must come back as the same glyphs.
    DrawExportImage(sheet, font, doc.colors, gfx, 1);
    Import(kImportFont, Picture("font.png", *EncodePng(sheet)));
    ASSERT_EQ(ui.fileDialogs.back().title, "Import picture as font");
    EXPECT_EQ(ui.fileDialogs.back().filters, "PNG (*.png)|*.png|BMP (*.bmp)|*.bmp|All files (*)|*");
    // The streamed text is evaluated only when the expectation fails, that is when a message
    // exists, so back() is not called on an empty list.
    EXPECT_TRUE(ui.messages.empty()) << ui.messages.back().text;
    Document expected = before;
    expected.FontBank[editor.session.CurrentFont] = font;
    EXPECT_EQ(doc, expected);
    EXPECT_NE(std::find(ui.painted.begin(), ui.painted.end(), Canvas::FontStrip), ui.painted.end());
    UndoStep();
    EXPECT_EQ(doc, before);
    RedoStep();
    EXPECT_EQ(doc, expected);
  }
}

TEST_F(PictureImportCommand, RefusalsShowAMessageAndChangeNothing) {
  const std::vector<uint8_t> text = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'};
  std::vector<uint8_t> cut = *EncodeBmp(PixelBuffer(256, 64));
  // Half of the file keeps the start of the BMP, so it is still recognised as one and the refusal
  // is about the missing rows, not about an unknown format.
  cut.resize(cut.size() / 2);
  // A refusal over the size quotes the measured size, while one over the content names the file.
  // In the last case only the width is at fault: 20 is not a multiple of 8, but the height of 8
  // is.
  const struct {
    int menu;
    const char* file;
    std::vector<uint8_t> bytes;
    std::string message;
  } cases[] = {
      {kImportFont, "wrong.png", *EncodePng(PixelBuffer(100, 50)),
       "The picture is 100 x 50 pixels; a font picture is 256 x 64, 512 x 128, 768 x 192 or "
       "1024 x 256 pixels (scale 1 to 4), or the upper half of one: 256 x 32, 512 x 64, 768 x 96 "
       "or 1024 x 128."},
      {kImportFont, "notes.txt", text, "Cannot import notes.txt: not a PNG or BMP picture"},
      {kImportScreen, "cut.bmp", cut, "Cannot import cut.bmp: the BMP file ends before its last row of pixels"},
      {kImportScreen, "odd.png", *EncodePng(PixelBuffer(20, 8)),
       "The picture is 20 x 8 pixels; a hi-res screen picture is cut into cells of 8 x 8 pixels: "
       "its width and height must be multiples of 8, at most 480 x 320 pixels (60 x 40 cells)."},
  };
  for (const auto& c : cases) {
    // Taken anew for each case, so a refusal that changes something is reported under its own file
    // name.
    const Snapshot before(editor);
    ui.messages.clear();
    Import(c.menu, Picture(c.file, c.bytes));
    // Asserted rather than expected, because the lines below read the first message.
    ASSERT_EQ(ui.messages.size(), 1u) << c.file;
    EXPECT_EQ(ui.messages[0].title, "Import picture");
    EXPECT_EQ(ui.messages[0].text, c.message);
    EXPECT_EQ(ui.messages[0].buttons, MessageButtons::Ok);
    EXPECT_TRUE(Snapshot(editor) == before) << c.file;
  }
  // A file that is not there, and a cancelled dialog.
  Import(kImportFont, dir.File("missing.png"));
  EXPECT_EQ(ui.messages.back().text, "Cannot import missing.png: there is no such file");
  ui.messages.clear();
  const Snapshot before(editor);
  // No file answer is queued for this event, which stands for a cancelled dialog: no message may
  // follow and nothing may change.
  editor.Main(Event::Menu(kImportScreen));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(Snapshot(editor) == before);
}

TEST_F(PictureImportCommand, AScreenFillsTheFontFromCodeZeroAndTheMapFromItsCorner) {
  // The map has to be open for the import to repaint it, which the check for Canvas::ViewMap below
  // relies on.
  OpenViewEditor(editor.ed);
  const Font font = RandomFont(12);
  std::vector<Glyph> cells;
  // Seven glyphs repeat over 12 columns and 5 rows. Codes are given in order of first appearance,
  // so glyph n gets code n: cell 13 is at column 1, row 1 and shows glyph 13 % 7 = 6.
  for (int i = 0; i < 12 * 5; ++i) cells.push_back(font[i % 7]);
  // A cell far outside the 12 x 5 picture, which the import must leave at 100.
  doc.ViewMap[59][39] = 100;
  // The map was written directly, so the history is restarted to make that write part of its
  // starting point; otherwise undo would take it back together with the import.
  StartHistory(editor.ed);
  const Document before = doc;
  ui.painted.clear();
  Import(kImportScreen, Picture("screen.bmp", *EncodeBmp(ScreenPicture(cells, 12, doc.colors, false))));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_NE(std::find(ui.painted.begin(), ui.painted.end(), Canvas::ViewMap), ui.painted.end());
  Document expected = before;
  // Only the seven codes in use are replaced; the other characters of the font must stay as they
  // were.
  for (int c = 0; c < 7; ++c) expected.FontBank[1][c] = font[c];
  for (int i = 0; i < 60; ++i) expected.ViewMap[i % 12][i / 12] = i % 7;
  EXPECT_EQ(doc, expected);
  UndoStep();
  EXPECT_EQ(doc, before);
}

// More than 128 different cells: "No" leaves everything as it was; "Yes"
// merges, says how many cells changed, and undo takes it back in one step.
TEST_F(PictureImportCommand, TooManyCellsAskWhetherToMerge) {
  std::vector<Glyph> cells;
  // Cells 0 to 127 are the whole of one random font, and cells 128 and 129 are the first two
  // glyphs of another, which gives 130 different cells in 26 columns and 5 rows.
  for (int i = 0; i < 130; ++i) cells.push_back(RandomFont(100 + i / 128)[i % 128]);
  const std::string path = Picture("busy.png", *EncodePng(ScreenPicture(cells, 26, doc.colors, false)));
  const Document before = doc;

  ui.messageAnswers.push_back(MessageResult::No);
  Import(kImportScreen, path);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(ui.messages[0].text,
            "The picture has 130 different cells; a font holds 128 characters.\n\n"
            "Merge the most alike cells until 128 characters remain?");
  EXPECT_EQ(doc, before);

  ui.messages.clear();
  ui.messageAnswers.push_back(MessageResult::Yes);
  Import(kImportScreen, path);
  // The first message is the question again and the second is the report that follows a "Yes".
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].buttons, MessageButtons::Ok);
  // Going from 130 to 128 characters takes two merges. Each glyph is on one cell only, so each
  // merge changes a single cell, 2 in all.
  EXPECT_EQ(ui.messages[1].text,
            "The picture has 130 different cells; the most alike were merged into 128 characters, "
            "which changed 2 of its 130 cells.");
  EXPECT_NE(doc, before);
  for (int column = 0; column < 26; ++column)
    for (int row = 0; row < 5; ++row) EXPECT_LT(doc.ViewMap[column][row], 128);
  // A single undo must restore both the font and the map.
  UndoStep();
  EXPECT_EQ(doc, before);
}

// Merging two alike cells keeps the character of the one on more cells,
// whichever comes first in the picture; of two on as many, the earlier one.
struct MergeCase {
  const char* name;
  // On how many cells each twin stands in the picture. The count for the earlier one includes its
  // place among the first 128 cells.
  int earlierCells, laterCells;
  bool laterKept;
};

// GoogleTest finds this function by the type of its argument and prints the case's name in place
// of its raw bytes.
void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.name; }

class ScreenMergeTest : public PictureImportCommand,
                        public ::testing::WithParamInterface<MergeCase> {};

TEST_P(ScreenMergeTest, KeepsTheCharacterOfTheMoreFrequentCell) {
  const MergeCase& c = GetParam();
  constexpr int kColumns = 20, kRows = 7;
  for (const bool gfx : {false, true}) {
    SCOPED_TRACE(gfx ? "GFX" : "hi-res");
    editor.session.GfxMode = gfx;
    // 128 different cells, then a near twin of the sixth: 129 characters.
    const Font font = RandomFont(300);
    const Glyph earlier = font[5];
    Glyph later = earlier;
    // The xor turns over both bits whatever they were, so the twin differs from its original in
    // either mode, and by one pixel pair at most.
    later.rows[3] ^= 0xC0;  // one pixel pair, two hi-res pixels
    std::vector<Glyph> cells(font.begin(), font.end());
    // One copy of the earlier twin is already in the font, hence the minus one. With counts 3 and
    // 1 the list grows from 128 to 130 and then 131 cells, and the resize adds nine copies of the
    // first glyph to fill the 140.
    cells.insert(cells.end(), c.earlierCells - 1, earlier);
    cells.insert(cells.end(), c.laterCells, later);
    cells.resize(kColumns * kRows, font[0]);
    const Glyph kept = c.laterKept ? later : earlier;
    // The cells of the twin that gives way are the ones that change: with counts 1 and 3 the later
    // one is kept and 1 cell changes.
    const int changed = c.laterKept ? c.earlierCells : c.laterCells;

    ui.messages.clear();
    ui.messageAnswers.push_back(MessageResult::Yes);
    const PixelBuffer picture = ScreenPicture(cells, kColumns, doc.colors, gfx);
    Import(kImportScreen, Picture("twins.png", *EncodePng(picture)));
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].text,
              "The picture has 129 different cells; the most alike were merged into 128 "
              "characters, which changed " + std::to_string(changed) + " of its 140 cells.");
    const Font& shown = doc.FontBank[editor.session.CurrentFont];
    for (int i = 0; i < kColumns * kRows; ++i) {
      const int code = doc.ViewMap[i % kColumns][i / kColumns];
      // Both bounds are asserted because the code indexes the font just below.
      ASSERT_GE(code, 0);
      ASSERT_LT(code, 128);
      // The test looks at the glyph each cell ends up showing, not at its code number. Both twins
      // must show the kept one, and the other cells must show exactly what the picture had.
      const bool twin = cells[i] == earlier || cells[i] == later;
      EXPECT_EQ(shown[code], twin ? kept : cells[i]) << "cell " << i;
    }
  }
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Twins, ScreenMergeTest,
                         ::testing::Values(MergeCase{"EarlierOnMoreCells", 3, 1, false},
                                           MergeCase{"LaterOnMoreCells", 1, 3, true},
                                           MergeCase{"OnAsManyCells", 2, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
