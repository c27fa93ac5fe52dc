/*
 * Feeds synthetic menu, button, canvas, key, resize and close events to the main window's handler
 * and checks what each one did to the document, the session and a scripted UI. A test arranges the
 * model directly, drops what was recorded so far with Forget, passes the event through Send and
 * then reads the recorded paints, texts and dialogs. The repetitive cases are table rows run by
 * parameterized fixtures. Answers to questions have to be queued before Send, because the handler
 * asks them while Send is still running.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/dialogs/FontRangeDialog.h"
#include "app/dialogs/ImageExportDialog.h"
#include "app/main/MainEvent.h"
#include "app/dialogs/PalettePicker.h"
#include "app/dialogs/TextExportDialog.h"
#include "support/GlyphRows.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

namespace {

// Looks for the canvas anywhere in the recording, so order and repeats do not matter. A test that
// needs the exact set of paints compares ui.painted itself.
bool Painted(const ScriptedUi& ui, Canvas c) {
  return std::find(ui.painted.begin(), ui.painted.end(), c) != ui.painted.end();
}
// Only RepaintAll paints the strip.
bool RepaintedAll(const ScriptedUi& ui) { return Painted(ui, Canvas::FontStrip); }

}  // namespace

// Readable names of the table rows in failure messages.
void PrintTo(const Event& e, std::ostream* os) {
  *os << "event kind " << int(e.kind) << " menu " << e.menuId << " gadget " << int(e.gadget)
      << " type " << int(e.type) << " at " << e.x << "," << e.y << " buttons " << e.buttons
      << " key " << e.key;
}

namespace {

// googletest builds a new fixture object for each test and each table row, so edits, clipboards
// and recordings do not carry over from one to the next.
class MainEventTest : public ::testing::Test {
 protected:
  // Must be declared before the references below, which bind to its members during construction.
  FreshEditor editor;
  ScriptedUi& ui = editor.ui;
  Document& doc = editor.doc;
  Session& session = editor.session;

  // The result is 1 while the program should go on and 0 when it should end; ExitTest covers the
  // 0.
  int Send(const Event& e) { return editor.Main(e); }
  // Drops four recordings only. Messages, file questions, the dialog and window counters, queued
  // answers and the model stay, so a test that counts those has to start from a fresh editor or
  // clear them itself.
  void Forget() {
    ui.painted.clear();
    ui.texts.clear();
    ui.status.clear();
    ui.backgrounds.clear();
  }
};

// The character commands, from the menu and from the buttons, on a glyph whose
// only pixel is column 1 of row 2.
struct CharCommand {
  const char* name;
  Event event;
  // Expected glyph, top row first. Bit 7 is the leftmost column, so 0x40 is column 1 and 0x02 is
  // column 6.
  Rows after;
};

constexpr Rows kDot = {0, 0, 0x40, 0, 0, 0, 0, 0};
// The inverse of kDot: 0xFF in each row except row 2, where 0xFF - 0x40 = 0xBF.
constexpr Rows kAllButDot = {0xFF, 0xFF, 0xBF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// googletest finds PrintTo by argument-dependent lookup, so an overload has to live in the
// namespace of its type. That is why this one is inside the unnamed namespace and the one for
// Event is outside it.
void PrintTo(const CharCommand& c, std::ostream* os) { *os << c.name; }

class CharCommandTest : public MainEventTest, public ::testing::WithParamInterface<CharCommand> {};

TEST_P(CharCommandTest, TransformsTheEditedCharacterAndRepaints) {
  // Writes to font 1, which is the current font of a fresh editor; the command acts on the pair of
  // current font and current character.
  SetGlyph(doc, 1, 5, kDot);
  session.CurrentChar = 5;
  Forget();
  EXPECT_EQ(Send(GetParam().event), 1);
  EXPECT_EQ(GlyphRows(doc, 1, 5), GetParam().after);
  EXPECT_TRUE(RepaintedAll(ui));
}

// Makes two rows with the same expected glyph, one sent from the menu and one from the button. The
// glyph is variadic because the preprocessor splits a braced list at its commas; __VA_ARGS__ joins
// the pieces again. The adjacent literals merge into names such as "RotateMenu", which must stay
// unique and free of punctuation to serve as test names.
#define BOTH(name, menu, button, ...)                                              \
  CharCommand{name "Menu", Event::Menu(menu), __VA_ARGS__},                        \
      CharCommand { name "Button", Event::Press(Gadget::button), __VA_ARGS__ }

// The dot starts at column 1, row 2. Rotation is clockwise: the new column is 7 - 2 = 5 and the
// new row is 1, hence 0x04 in row 1. The horizontal mirror moves it to column 7 - 1 = 6 and the
// vertical one to row 7 - 2 = 5. An empty list means eight zero rows, which is also what a paste
// gives before anything was copied.
INSTANTIATE_TEST_SUITE_P(
    MenusAndButtons, CharCommandTest,
    ::testing::Values(BOTH("Rotate", 13, RotateButton, {0, 0x04, 0, 0, 0, 0, 0, 0}),
                      BOTH("HMirror", 14, HMirrorButton, {0, 0, 0x02, 0, 0, 0, 0, 0}),
                      BOTH("VMirror", 15, VMirrorButton, {0, 0, 0, 0, 0, 0x40, 0, 0}),
                      BOTH("ShiftLeft", 16, ShiftLeftButton, {0, 0, 0x80, 0, 0, 0, 0, 0}),
                      BOTH("ShiftRight", 17, ShiftRightButton, {0, 0, 0x20, 0, 0, 0, 0, 0}),
                      BOTH("ShiftUp", 18, ShiftUpButton, {0, 0x40, 0, 0, 0, 0, 0, 0}),
                      BOTH("ShiftDown", 19, ShiftDownButton, {0, 0, 0, 0x40, 0, 0, 0, 0}),
                      BOTH("Inverse", 20, InverseButton, kAllButDot),
                      BOTH("Clear", 21, ClearCharButton, {}),
                      BOTH("PasteOfNothing", 23, PasteCharButton, {})),
    [](const auto& info) { return std::string(info.param.name); });

#undef BOTH

TEST_F(MainEventTest, CopyThenPasteThroughMenuAndButtons) {
  SetGlyph(doc, 1, 5, kDot);
  // Strip cells are 17 pixels apart, so x = 17 * 5 + 5 = 90 falls in column 5 and y = 5 in row 0,
  // which selects character 5.
  Send(Event::Mouse(Gadget::FontStrip, CanvasEventType::LeftClick, 17 * 5 + 5, 5, 0));
  Forget();
  Send(Event::Menu(22));
  EXPECT_TRUE(ui.painted.empty()) << "Copy does not repaint";
  // Paste goes to the character that is current at that moment, not to the one copied from.
  session.CurrentChar = 6;
  Send(Event::Menu(23));
  EXPECT_EQ(GlyphRows(doc, 1, 6), kDot);
  // The source gets a different glyph before the second copy. Otherwise a copy button that did
  // nothing would go unnoticed, since the clipboard would still hold the first glyph.
  SetGlyph(doc, 1, 5, kAllButDot);
  session.CurrentChar = 5;
  Send(Event::Press(Gadget::CopyCharButton));
  session.CurrentChar = 7;
  Send(Event::Press(Gadget::PasteCharButton));
  EXPECT_EQ(GlyphRows(doc, 1, 7), kAllButDot);
}

// Everything else the menus and buttons change in the model.
struct Effect {
  const char* name;
  Event event;
  // May be null when the fresh editor, at font 1 and set 1, is already the right start.
  std::function<void(FreshEditor&)> setUp;
  // Must be set, as the test calls it without a null check. It takes the editor as an argument
  // because the lambdas in the table are built outside any fixture.
  std::function<void(FreshEditor&)> check;
};

void PrintTo(const Effect& c, std::ostream* os) { *os << c.name; }

class EffectTest : public MainEventTest, public ::testing::WithParamInterface<Effect> {};

TEST_P(EffectTest, ChangesWhatItShould) {
  if (GetParam().setUp) GetParam().setUp(editor);
  // Comes after setUp because some setups send events of their own, and their paints and texts
  // must not count as effects of the tested event.
  Forget();
  EXPECT_EQ(Send(GetParam().event), 1);
  GetParam().check(editor);
}

// Where the save-font cases write; the folder lives as long as the test program.
std::string SavedFontPath() {
  // Created on the first call and removed at program exit. The save cases share the one file name,
  // so each must write the file anew before its check reads it.
  static TempDir dir;
  return (dir.Path() / "saved.fnt").string();
}

// Puts characters 33 and 34, the A and B of the default font, into the first two cells of set 1.
// The other cells keep their starting values.
void FillSet1(FreshEditor& e) {
  e.doc.SetTable[1][0] = 33;
  e.doc.SetTable[1][1] = 34;
}

const Effect kEffects[] = {
    {"NextFontMenu", Event::Menu(9), nullptr,
     [](FreshEditor& e) {
       ScriptedUi& ui = e.ui;
       EXPECT_EQ(e.session.CurrentFont, 2);
       // The number gadget shows the one-based font number as plain decimal text.
       EXPECT_EQ(ui.texts[Gadget::FontNumber], "2");
       EXPECT_TRUE(RepaintedAll(ui));
     }},
    {"PreviousFontMenu", Event::Menu(10), [](FreshEditor& e) { e.session.CurrentFont = 7; },
     [](FreshEditor& e) {
       ScriptedUi& ui = e.ui;
       EXPECT_EQ(e.session.CurrentFont, 6);
       EXPECT_EQ(ui.texts[Gadget::FontNumber], "6");
     }},
    {"NextFontButton", Event::Press(Gadget::FontNext), [](FreshEditor& e) { e.session.CurrentFont = 9; },
     [](FreshEditor& e) {
       ScriptedUi& ui = e.ui;
       EXPECT_EQ(e.session.CurrentFont, 10);
       EXPECT_EQ(ui.texts[Gadget::FontNumber], "10");
     }},
    {"PreviousFontButton", Event::Press(Gadget::FontPrev), [](FreshEditor& e) { e.session.CurrentFont = 2; },
     [](FreshEditor& e) {
       ScriptedUi& ui = e.ui; EXPECT_EQ(ui.texts[Gadget::FontNumber], "1"); }},
    {"NextSetMenu", Event::Menu(24), nullptr,
     [](FreshEditor& e) {
       ScriptedUi& ui = e.ui;
       EXPECT_EQ(e.session.CurrentSet, 2);
       EXPECT_EQ(ui.texts[Gadget::SetNumber], "2");
       EXPECT_TRUE(Painted(ui, Canvas::SetThumb));
       EXPECT_TRUE(Painted(ui, Canvas::SetCanvas));
       EXPECT_FALSE(RepaintedAll(ui)) << "the strip shows no set";
     }},
    {"PreviousSetMenu", Event::Menu(25), [](FreshEditor& e) { e.session.CurrentSet = 100; },
     [](FreshEditor& e) {
       ScriptedUi& ui = e.ui; EXPECT_EQ(ui.texts[Gadget::SetNumber], "99"); }},
    {"NextSetButton", Event::Press(Gadget::SetNext), [](FreshEditor& e) { e.session.CurrentSet = 99; },
     [](FreshEditor& e) {
       ScriptedUi& ui = e.ui; EXPECT_EQ(ui.texts[Gadget::SetNumber], "100"); }},
    {"PreviousSetButton", Event::Press(Gadget::SetPrev), [](FreshEditor& e) { e.session.CurrentSet = 50; },
     [](FreshEditor& e) {
       ScriptedUi& ui = e.ui; EXPECT_EQ(ui.texts[Gadget::SetNumber], "49"); }},
    {"MaskOption", Event::Press(Gadget::MaskOption), nullptr,
     [](FreshEditor& e) {
       ScriptedUi& ui = e.ui;
       EXPECT_EQ(e.session.Display, DisplayMode::Mask);
       EXPECT_TRUE(Painted(ui, Canvas::SetCanvas));
       EXPECT_TRUE(Painted(ui, Canvas::CharCanvas));
     }},
    {"NormalOption", Event::Press(Gadget::NormalOption), [](FreshEditor& e) { e.session.Display = DisplayMode::Mask; },
     [](FreshEditor& e) {
       ScriptedUi& ui = e.ui;
       EXPECT_EQ(e.session.Display, DisplayMode::Normal);
       EXPECT_TRUE(Painted(ui, Canvas::SetCanvas));
       EXPECT_TRUE(Painted(ui, Canvas::CharCanvas));
     }},
    {"GridUnticked", Event::Press(Gadget::GridCheck), [](FreshEditor&) {},
     [](FreshEditor& e) {
       ScriptedUi& ui = e.ui;
       // The box of the scripted UI starts ticked and the handler copies its state, so the press
       // leaves the grid on. A handler that merely flipped the flag would not agree with the box.
       EXPECT_TRUE(e.session.EditorGrid) << "the box is still ticked";
       // Compares the whole list: the set canvas is painted exactly once and nothing else is.
       EXPECT_EQ(ui.painted, std::vector<Canvas>{Canvas::SetCanvas});
     }},
    {"DrawOnSetTicked", Event::Press(Gadget::DrawOnSetCheck), [](FreshEditor& e) { e.session.DrawOnSet = false; },
     [](FreshEditor& e) {
       ScriptedUi& ui = e.ui;
       // Starts from false, so true can only have come from reading the ticked box.
       EXPECT_TRUE(e.session.DrawOnSet);
       EXPECT_TRUE(ui.painted.empty());
     }},
    {"SetClearMenu", Event::Menu(32), FillSet1,
     [](FreshEditor& e) {
       ScriptedUi& ui = e.ui;
       // Clearing a set wipes the glyphs of the characters it uses, in the current font. The cells
       // go on naming the same characters, as the next check shows.
       EXPECT_EQ(GlyphRows(e.doc, 1, 33), Rows{});
       EXPECT_EQ(e.doc.SetTable[1][0], 33);
       EXPECT_TRUE(RepaintedAll(ui));
     }},
    {"SetClearButton", Event::Press(Gadget::SetClear), FillSet1,
     [](FreshEditor& e) {
       ScriptedUi& ui = e.ui;
       EXPECT_EQ(GlyphRows(e.doc, 1, 34), Rows{});
       EXPECT_TRUE(RepaintedAll(ui));
     }},
    {"SetCopyMenu", Event::Menu(30), FillSet1,
     [](FreshEditor& e) {
       ScriptedUi& ui = e.ui;
       // The clipboard holds pixels, not just character numbers. Row 1 of the A is 0x18, which
       // sets columns 3 and 4.
       EXPECT_TRUE(e.session.SetClipboard[0].glyph.At(3, 1)) << "the A's middle";
       // FillSet1 leaves cell 2 alone, and the copy marks such a cell as empty instead of storing
       // a glyph for it.
       EXPECT_TRUE(e.session.SetClipboard[2].empty);
       EXPECT_TRUE(ui.painted.empty());
     }},
    {"SetCopyButton", Event::Press(Gadget::SetCopy), FillSet1,
     [](FreshEditor& e) {
       ScriptedUi& ui = e.ui;
       EXPECT_TRUE(e.session.SetClipboard[1].glyph.At(1, 1)) << "the B's left edge";
       EXPECT_TRUE(ui.painted.empty());
     }},
    {"SetPasteMenu", Event::Menu(31),
     [](FreshEditor& e) {
       FillSet1(e);
       e.Main(Event::Menu(30));
       // The copy was taken while cell 0 named character 33. The paste draws into whatever
       // character the cell names now, so the A must turn up in 65.
       e.doc.SetTable[1][0] = 65;
     },
     [](FreshEditor& e) {
       ScriptedUi& ui = e.ui;
       EXPECT_EQ(GlyphRows(e.doc, 1, 65), GlyphRows(e.doc, 1, 33));
       EXPECT_TRUE(RepaintedAll(ui));
     }},
    {"SetPasteButton", Event::Press(Gadget::SetPaste),
     [](FreshEditor& e) {
       FillSet1(e);
       e.Main(Event::Press(Gadget::SetCopy));
       // Copied from font 1 and pasted with font 4 current, which shows that the destination is
       // the current font and not the font of the copy.
       e.session.CurrentFont = 4;
     },
     [](FreshEditor& e) {
       ScriptedUi& ui = e.ui;
       EXPECT_EQ(GlyphRows(e.doc, 4, 34), GlyphRows(e.doc, 1, 34));
       EXPECT_TRUE(RepaintedAll(ui));
     }},
    {"SaveFontMenuWritesTheCurrentFont", Event::Menu(6),
     [](FreshEditor& e) {
       e.session.CurrentFont = 3;
       // Character 2 gets a mark that tells font 3 from the other fonts in the saved file.
       SetGlyph(e.doc, 3, 2, {0x81, 0, 0, 0, 0, 0, 0, 0});
       e.ui.fileAnswers.push_back({SavedFontPath(), 0});
     },
     [](FreshEditor&) {
       const auto bytes = ReadBytes(SavedFontPath());
       // 128 glyphs of 8 rows make 1024 bytes. ASSERT returns from this lambda only, but that is
       // enough to keep the indexing below within the data.
       ASSERT_EQ(bytes.size(), 1024u);
       // A glyph starts at 8 times its character number, so byte 16 is the top row of character 2.
       EXPECT_EQ(bytes[16], 0x81);
       EXPECT_EQ(bytes[8 * 33 + 1], 0) << "font 3 has no A";
     }},
    {"SaveFontButtonWritesTheCurrentFont", Event::Press(Gadget::SaveFontButton),
     [](FreshEditor& e) { e.ui.fileAnswers.push_back({SavedFontPath(), 0}); },
     [](FreshEditor&) {
       const auto bytes = ReadBytes(SavedFontPath());
       ASSERT_EQ(bytes.size(), 1024u);
       // Byte 8 * 33 + 1 = 265 is row 1 of the A, and 0x18 is its two middle pixels. Font 1 has
       // them and font 3 does not, so the two save cases together prove that the current font is
       // written.
       EXPECT_EQ(bytes[8 * 33 + 1], 0x18);
     }},
    {"ViewEditorOpens", Event::Press(Gadget::ViewEditorButton), nullptr,
     [](FreshEditor& e) {
       ScriptedUi& ui = e.ui;
       EXPECT_EQ(ui.viewWindowsOpened, 1);
       EXPECT_TRUE(e.session.ViewEditorOpen);
     }},
    {"ViewEditorAlreadyOpen", Event::Press(Gadget::ViewEditorButton), [](FreshEditor& e) { e.session.ViewEditorOpen = true; },
     [](FreshEditor& e) {
       // The session flag alone prevents a second window; no window was really opened here.
       ScriptedUi& ui = e.ui; EXPECT_EQ(ui.viewWindowsOpened, 0); }},
};

INSTANTIATE_TEST_SUITE_P(MenusAndGadgets, EffectTest, ::testing::ValuesIn(kEffects),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainEventTest, GridAndDrawOnSetFollowTheirBoxes) {
  // A press event carries no tick state. The handler asks the UI for it, so the box has to be set
  // before the event is sent.
  ui.checks[Gadget::GridCheck] = false;
  Send(Event::Press(Gadget::GridCheck));
  EXPECT_FALSE(session.EditorGrid);
  ui.checks[Gadget::GridCheck] = true;
  Send(Event::Press(Gadget::GridCheck));
  EXPECT_TRUE(session.EditorGrid);
  ui.checks[Gadget::DrawOnSetCheck] = false;
  Send(Event::Press(Gadget::DrawOnSetCheck));
  EXPECT_FALSE(session.DrawOnSet);
}

// The commands of later subsystems: which question or window each one opens.
struct Request {
  const char* name;
  Event event;
  // Expected number of open questions, save questions, modal dialogs and view windows, in that
  // order.
  int opens, saves, dialogs, viewWindows;
};

void PrintTo(const Request& c, std::ostream* os) { *os << c.name; }

class RequestTest : public MainEventTest, public ::testing::WithParamInterface<Request> {};

// No answer is queued, so each file question comes back as cancelled and the command has to stop
// there without a message.
TEST_P(RequestTest, AsksTheUi) {
  const Request& r = GetParam();
  EXPECT_EQ(Send(r.event), 1);
  // Open and save questions land in one list; the save flag of each call tells them apart.
  auto count = [&](bool save) {
    return std::count_if(ui.fileDialogs.begin(), ui.fileDialogs.end(),
                         [&](const ScriptedUi::FileCall& c) { return c.save == save; });
  };
  EXPECT_EQ(count(false), r.opens);
  EXPECT_EQ(count(true), r.saves);
  EXPECT_EQ(ui.dialogsRun, r.dialogs);
  EXPECT_EQ(ui.viewWindowsOpened, r.viewWindows);
  EXPECT_TRUE(ui.messages.empty()) << "a cancelled dialog reports nothing";
}

// SaveWithoutProject expects four zeros: with no project open, menu 1 asks nothing. The range and
// export commands count as dialogs because they run a dialog of their own instead of a file
// question.
INSTANTIATE_TEST_SUITE_P(
    Commands, RequestTest,
    ::testing::Values(Request{"OpenProject", Event::Menu(0), 1, 0, 0, 0},
                      Request{"SaveWithoutProject", Event::Menu(1), 0, 0, 0, 0},
                      Request{"SaveProjectAs", Event::Menu(2), 0, 1, 0, 0},
                      Request{"LoadFontMenu", Event::Menu(5), 1, 0, 0, 0},
                      Request{"SaveFontMenu", Event::Menu(6), 0, 1, 0, 0},
                      Request{"SaveRangeMenu", Event::Menu(7), 0, 0, 1, 0},
                      Request{"LoadSetMenu", Event::Menu(26), 1, 0, 0, 0},
                      Request{"SaveSetMenu", Event::Menu(27), 0, 1, 0, 0},
                      Request{"LoadAllSetsMenu", Event::Menu(28), 1, 0, 0, 0},
                      Request{"SaveAllSetsMenu", Event::Menu(29), 0, 1, 0, 0},
                      Request{"LoadFontButton", Event::Press(Gadget::LoadFontButton), 1, 0, 0, 0},
                      Request{"SaveFontButton", Event::Press(Gadget::SaveFontButton), 0, 1, 0, 0},
                      Request{"SaveRangeButton", Event::Press(Gadget::SaveRangeButton), 0, 0, 1, 0},
                      Request{"LoadSetButton", Event::Press(Gadget::LoadSetButton), 1, 0, 0, 0},
                      Request{"SaveSetButton", Event::Press(Gadget::SaveSetButton), 0, 1, 0, 0},
                      Request{"LoadAllSetsButton", Event::Press(Gadget::LoadAllSetsButton), 1, 0, 0, 0},
                      Request{"SaveAllSetsButton", Event::Press(Gadget::SaveAllSetsButton), 0, 1, 0, 0},
                      Request{"LoadColors", Event::Press(Gadget::LoadColorsButton), 1, 0, 0, 0},
                      Request{"SaveColors", Event::Press(Gadget::SaveColorsButton), 0, 1, 0, 0},
                      Request{"ExportText", Event::Press(Gadget::ExportTextButton), 0, 0, 1, 0},
                      Request{"ExportImage", Event::Press(Gadget::ExportImageButton), 0, 0, 1, 0},
                      Request{"PickLum", Event::Press(Gadget::LumPick), 0, 0, 1, 0},
                      Request{"ViewEditor", Event::Press(Gadget::ViewEditorButton), 0, 0, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A button that duplicates a menu command asks exactly the same question.
TEST_F(MainEventTest, ButtonsAskWhatTheirMenuEntriesAsk) {
  const std::pair<int, Gadget> pairs[] = {
      {5, Gadget::LoadFontButton},     {6, Gadget::SaveFontButton},
      {26, Gadget::LoadSetButton},     {27, Gadget::SaveSetButton},
      {28, Gadget::LoadAllSetsButton}, {29, Gadget::SaveAllSetsButton},
  };
  for (auto [menu, button] : pairs) {
    // Emptied for each pair, so that index 0 is the menu's question and index 1 the button's.
    ui.fileDialogs.clear();
    Send(Event::Menu(menu));
    Send(Event::Press(button));
    // Stops the test before the indexing below if either of the two asked nothing or asked twice.
    ASSERT_EQ(ui.fileDialogs.size(), 2u) << "menu " << menu;
    EXPECT_EQ(ui.fileDialogs[0].title, ui.fileDialogs[1].title) << "menu " << menu;
    EXPECT_EQ(ui.fileDialogs[0].filters, ui.fileDialogs[1].filters) << "menu " << menu;
  }
}

TEST_F(MainEventTest, ModalDialogsOpenAtTheirOffsetsAndSizes) {
  // The three hooks append to this one list, so the expected rows must follow the order in which
  // the events are sent.
  std::vector<std::array<int, 4>> seen;
  ui.onFontRangeDialog = [&](FontRangeDialog& d) {
    seen.push_back({d.OffsetX(), d.OffsetY(), d.Width(), d.Height()});
  };
  ui.onTextExportDialog = [&](TextExportDialog& d) {
    seen.push_back({d.OffsetX(), d.OffsetY(), d.Width(), d.Height()});
  };
  ui.onImageExportDialog = [&](ImageExportDialog& d) {
    seen.push_back({d.OffsetX(), d.OffsetY(), d.Width(), d.Height()});
  };
  Send(Event::Menu(7));
  Send(Event::Press(Gadget::ExportTextButton));
  Send(Event::Press(Gadget::ExportImageButton));
  // Each row is offset x, offset y, width and height: the font range, text export and image export
  // dialogs.
  const std::vector<std::array<int, 4>> expected = {
      {300, 200, 380, 50}, {200, 10, 420, 580}, {100, 100, 570, 360}};
  EXPECT_EQ(seen, expected);
}

TEST_F(MainEventTest, EachPickButtonOpensThePickerForItsColour) {
  std::vector<int> colors;
  // The hook runs while the picker is open and notes which colour it was opened for.
  ui.onPalettePicker = [&](PalettePicker& p) { colors.push_back(p.ColorIndex()); };
  for (Gadget g : {Gadget::LumPick, Gadget::BakPick, Gadget::Pf0Pick, Gadget::Pf1Pick,
                   Gadget::Pf2Pick, Gadget::Pf3Pick})
    Send(Event::Press(g));
  EXPECT_EQ(colors, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

class IgnoredEventTest : public MainEventTest, public ::testing::WithParamInterface<Event> {};

TEST_P(IgnoredEventTest, ChangesAndShowsNothing) {
  // Column 1 and row 1 of the strip, with 32 characters to a row, give 1 * 32 + 1 = 33. Moving off
  // the starting character makes an unwanted reset of the selection visible.
  Send(Event::Mouse(Gadget::FontStrip, CanvasEventType::LeftClick, 17 + 5, 17 + 5, 0));  // 33
  ASSERT_EQ(session.CurrentChar, 33);
  ui.checks[Gadget::GridCheck] = false;  // a stray event would read the boxes
  ui.checks[Gadget::DrawOnSetCheck] = false;
  const Snapshot before = Snapshot(editor);
  // The click above painted and wrote texts, so the recordings are cleared before the event under
  // test.
  Forget();
  EXPECT_EQ(Send(GetParam()), 1);
  EXPECT_TRUE(Snapshot(editor) == before);
  EXPECT_TRUE(ui.painted.empty());
  EXPECT_TRUE(ui.texts.empty());
  EXPECT_TRUE(ui.status.empty());
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(ui.fileDialogs.empty());
  EXPECT_EQ(ui.dialogsRun, 0);
}

// The rows include ids that belong to no menu item, 999 and -1, and gadgets that only display
// something. The handler must fall through for these and still return 1.
INSTANTIATE_TEST_SUITE_P(
    UndoRedoAndTheRest, IgnoredEventTest,
    ::testing::Values(Event::Menu(11), Event::Menu(12), Event::Menu(999),
                      Event::Menu(-1), Event::Press(Gadget::None),
                      Event::Press(Gadget::CharPreview), Event::Press(Gadget::FontNumber),
                      Event::Press(Gadget::ColorFrame), Event::Press(Gadget::ShiftLabel),
                      Event::Mouse(Gadget::CharPreview, CanvasEventType::LeftClick, 10, 10, 1),
                      Event::Press(Gadget::ViewMapCanvas), Event::Resized(900, 600),
                      Event::KeyDown(0x41), Event::KeyDown(0x30), Event::KeyDown(0x36)));

// The close box and "Exit" ask the same question; only Yes ends the program.
struct ExitCase {
  Event event;
  MessageResult answer;
  // What Send must return: 0 ends the program, 1 keeps it running.
  int result;
};

void PrintTo(const ExitCase& c, std::ostream* os) {
  PrintTo(c.event, os);
  *os << " answered " << (c.answer == MessageResult::Yes ? "Yes" : "No");
}

class ExitTest : public MainEventTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitTest, AsksExitAndEndsOnlyOnYes) {
  const Snapshot before = Snapshot(editor);
  // Queued first, because the question is asked and answered inside Send.
  ui.messageAnswers.push_back(GetParam().answer);
  EXPECT_EQ(Send(GetParam().event), GetParam().result);
  // Exactly one question, and an assertion because the checks below read its first entry.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "Exit...");
  EXPECT_EQ(ui.messages[0].text, "Exit ?");
  EXPECT_EQ(ui.messages[0].buttons, MessageButtons::YesNo);
  EXPECT_TRUE(Snapshot(editor) == before) << "nothing is saved or changed";
  EXPECT_TRUE(ui.fileDialogs.empty());
}

INSTANTIATE_TEST_SUITE_P(
    CloseBoxAndMenu, ExitTest,
    ::testing::Values(ExitCase{Event::Close(), MessageResult::Yes, 0},
                      ExitCase{Event::Close(), MessageResult::No, 1},
                      ExitCase{Event::Menu(4), MessageResult::Yes, 0},
                      ExitCase{Event::Menu(4), MessageResult::No, 1}));

struct DefaultFontCase {
  Event event;
  MessageResult answer;
};

void PrintTo(const DefaultFontCase& c, std::ostream* os) {
  PrintTo(c.event, os);
  *os << " answered " << (c.answer == MessageResult::Yes ? "Yes" : "No");
}

class DefaultFontTest : public MainEventTest,
                        public ::testing::WithParamInterface<DefaultFontCase> {};

TEST_P(DefaultFontTest, ReplacesTheCurrentFontOnlyAfterYes) {
  session.CurrentFont = 3;
  // Fills character 0 of font 3 and empties the A of font 1. The first shows whether font 3 was
  // replaced, the second whether font 1 was touched by mistake, since loading the default would
  // bring its A back.
  SetGlyph(doc, 3, 0, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  SetGlyph(doc, 1, 33, {});
  Forget();
  ui.messageAnswers.push_back(GetParam().answer);
  Send(GetParam().event);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "Default font...");
  EXPECT_EQ(ui.messages[0].text, "Load Atari Default Font ?");
  EXPECT_EQ(ui.messages[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(GlyphRows(doc, 1, 33), Rows{}) << "only the current font is replaced";
  if (GetParam().answer == MessageResult::Yes) {
    // After Yes the whole font must equal the built-in one, not just the character that was
    // filled.
    EXPECT_EQ(doc.FontBank[3], FontOfBytes(DefaultFont));
    EXPECT_TRUE(RepaintedAll(ui));
  } else {
    // After No the filled character is still there and font 3 still has no A.
    EXPECT_EQ(GlyphRows(doc, 3, 0)[0], 0xFF);
    EXPECT_EQ(GlyphRows(doc, 3, 33), Rows{});
    EXPECT_TRUE(ui.painted.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    MenuAndButton, DefaultFontTest,
    ::testing::Values(DefaultFontCase{Event::Menu(8), MessageResult::Yes},
                      DefaultFontCase{Event::Menu(8), MessageResult::No},
                      DefaultFontCase{Event::Press(Gadget::DefaultFontButton), MessageResult::Yes},
                      DefaultFontCase{Event::Press(Gadget::DefaultFontButton), MessageResult::No}));

// Stepping past a bound changes, shows and repaints nothing.
struct Bound {
  const char* name;
  Event event;
  // A pointer to member lets one test body check both the font number and the set number.
  int Session::*value;
  int start;
};

void PrintTo(const Bound& c, std::ostream* os) { *os << c.name; }

class BoundTest : public MainEventTest, public ::testing::WithParamInterface<Bound> {};

TEST_P(BoundTest, StaysWithoutARepaint) {
  // The member access on GetParam() binds before .*, so this writes the session field that the row
  // points to.
  session.*GetParam().value = GetParam().start;
  Forget();
  Send(GetParam().event);
  EXPECT_EQ(session.*GetParam().value, GetParam().start);
  EXPECT_TRUE(ui.painted.empty());
  EXPECT_TRUE(ui.texts.empty());
}

// Fonts run from 1 to 10 and sets from 1 to 100. Each row starts on a bound and steps outwards,
// and the number must not wrap round to the other end.
INSTANTIATE_TEST_SUITE_P(
    FontsAndSets, BoundTest,
    ::testing::Values(Bound{"NextFontMenu", Event::Menu(9), &Session::CurrentFont, 10},
                      Bound{"NextFontButton", Event::Press(Gadget::FontNext), &Session::CurrentFont, 10},
                      Bound{"PreviousFontMenu", Event::Menu(10), &Session::CurrentFont, 1},
                      Bound{"PreviousFontButton", Event::Press(Gadget::FontPrev), &Session::CurrentFont, 1},
                      Bound{"NextSetMenu", Event::Menu(24), &Session::CurrentSet, 100},
                      Bound{"NextSetButton", Event::Press(Gadget::SetNext), &Session::CurrentSet, 100},
                      Bound{"PreviousSetMenu", Event::Menu(25), &Session::CurrentSet, 1},
                      Bound{"PreviousSetButton", Event::Press(Gadget::SetPrev), &Session::CurrentSet, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainEventTest, ModeSwitchTogglesCaptionAndButtonColours) {
  Send(Event::Press(Gadget::GfxButton));
  EXPECT_TRUE(session.GfxMode);
  // The caption names the mode the button leads to, not the one now active.
  EXPECT_EQ(ui.texts[Gadget::GfxButton], "Change FONT");
  EXPECT_EQ(session.LeftColor, 3) << "GFX starts with the saved pair";
  EXPECT_EQ(session.RightColor, 2);
  // The indicator follows the session's left colour, so a switch of mode has to refresh it as
  // well.
  EXPECT_EQ(ui.backgrounds[Gadget::LeftIndicator], doc.colors.DisplayPixel(3));
  EXPECT_TRUE(RepaintedAll(ui));

  // Changes the left colour of the GFX pair to 5. Without this the last check could not tell a
  // remembered pair from the starting pair of 3 and 2.
  Send(Event::Mouse(Gadget::Pf2Swatch, CanvasEventType::LeftClick, 5, 5, 0));
  Send(Event::Press(Gadget::GfxButton));
  EXPECT_FALSE(session.GfxMode);
  EXPECT_EQ(ui.texts[Gadget::GfxButton], "Change GFX");
  EXPECT_EQ(session.LeftColor, 1) << "hi-res always starts with LUM and BAK";
  EXPECT_EQ(session.RightColor, 2);
  EXPECT_EQ(ui.backgrounds[Gadget::LeftIndicator], doc.colors.DisplayPixel(1));

  Send(Event::Press(Gadget::GfxButton));
  EXPECT_EQ(session.LeftColor, 5) << "the GFX pair survived hi-res mode";
}

}  // namespace
