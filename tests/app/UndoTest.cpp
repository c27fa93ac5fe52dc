// Undo and redo: every change to the document is a step that undo takes back
// exactly and redo does again, and shows the work unsaved until undone.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "app/core/Keys.h"
#include "app/dialogs/PalettePicker.h"
#include "app/history/Recovery.h"
#include "app/history/Undo.h"
#include "app/history/Unsaved.h"
#include "files/Codecs.h"
#include "render/Canvases.h"
#include "render/LiteralPainting.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

namespace {

using T = CanvasEventType;
// The menu ids of undo and redo, which both windows accept.
constexpr int kUndo = 11, kRedo = 12;

// Aims at the middle of a 30-pixel square, so that rounding at the edges plays no part: pixel (7,
// 7) becomes (225, 225).
Event EditorPixel(int x, int y, int buttons, T type = T::Move) {
  return Event::Mouse(Gadget::CharCanvas, type, 30 * x + 15, 30 * y + 15, buttons);
}
// The set has five cells to a row, each 80 pixels wide with 10 for each glyph pixel. Cell 6 is
// column 1, row 1, so its pixel (2, 2) becomes (105, 105).
Event SetPixel(int cell, int x, int y, int buttons, T type = T::Move) {
  return Event::Mouse(Gadget::SetCanvas, type, 80 * (cell % 5) + 10 * x + 5,
                      80 * (cell / 5) + 10 * y + 5, buttons);
}
// The strip has 32 characters to a row, 17 pixels apart: code 50 is column 18, row 1, which
// becomes (311, 22).
Event Strip(int code) {
  return Event::Mouse(Gadget::FontStrip, T::LeftClick, 17 * (code % 32) + 5, 17 * (code / 32) + 5, 0);
}
// The type is Press even when buttons is 0, so the button mask alone tells that the button is up
// again.
Event Thumb(int cell, int buttons) {
  return Event::Mouse(Gadget::SetThumb, T::Press, 16 * (cell % 5) + 5, 16 * (cell / 5) + 5, buttons);
}
// Map cells are 16 pixels wide and high: column 19, row 3 becomes (312, 56).
Event Map(int column, int row, int buttons, T type = T::Move) {
  return Event::Mouse(Gadget::ViewMapCanvas, type, 16 * column + 8, 16 * row + 8, buttons);
}

class UndoTest : public ::testing::Test {
 public:
  // Stands before the references below, which are bound to its parts. The members are public
  // because the edits in the table are free functions and lambdas that work on the fixture from
  // outside.
  FreshEditor editor;
  ScriptedUi& ui = editor.ui;
  Document& doc = editor.doc;
  Session& session = editor.session;
  TempDir dir;

  std::string File(const std::string& name, const Bytes& bytes) {
    const std::string path = (dir.Path() / name).string();
    WriteBytes(path, std::vector<unsigned char>(bytes.begin(), bytes.end()));
    return path;
  }
};

// One change of each kind, made the way the user makes it.
struct Edit {
  const char* name;
  // May be null. It must leave the history empty: whatever it writes straight into the document
  // has to be followed by StartHistory.
  std::function<void(UndoTest&)> setUp;  // not part of the step
  std::function<void(UndoTest&)> make;
};

// Lets GoogleTest print an edit by its name instead of as raw bytes.
void PrintTo(const Edit& e, std::ostream* os) { *os << e.name; }

// "R": neither mirror nor any shift leaves it as it is.
void PickR(UndoTest& t) { t.editor.Main(Strip(50)); }
// Writes the cells directly instead of through events, so the history is restarted to take them as
// its starting point; otherwise they would be recorded as part of the edit that follows.
void PutAInTheSet(UndoTest& t) {
  t.doc.SetTable[1][0] = 33;
  t.doc.SetTable[1][6] = 34;
  StartHistory(t.editor.ed);
}
void Menu(UndoTest& t, int id) { t.editor.Main(Event::Menu(id)); }

// Both parameterized tests below run over every entry, so a new kind of change needs only a new
// entry here. The name becomes part of the test name and must be unique, without spaces or
// punctuation.
const Edit kEdits[] = {
    {"DragOnTheCharacterEditor", PickR,
     [](UndoTest& t) {
       t.editor.Main(EditorPixel(0, 0, kLeftButton, T::Press));
       for (int x = 1; x < 8; ++x) t.editor.Main(EditorPixel(x, x, kLeftButton));
       // The button changes in the middle of the drag, and the whole stroke must still be one
       // step.
       t.editor.Main(EditorPixel(7, 7, kRightButton));
       t.editor.Main(EditorPixel(7, 7, 0, T::Release));
     }},
    {"DragOnTheSetCanvas", PutAInTheSet,
     [](UndoTest& t) {
       t.editor.Main(SetPixel(0, 0, 0, kLeftButton, T::Press));
       t.editor.Main(SetPixel(0, 5, 0, kLeftButton));
       // The stroke goes on from cell 0 to cell 6, which hold characters 33 and 34, so a single
       // step covers two glyphs.
       t.editor.Main(SetPixel(6, 2, 2, kLeftButton));
       t.editor.Main(SetPixel(6, 2, 2, 0, T::Release));
     }},
    {"Rotate", PickR, [](UndoTest& t) { Menu(t, 13); }},
    {"HMirror", PickR, [](UndoTest& t) { Menu(t, 14); }},
    {"VMirror", PickR, [](UndoTest& t) { Menu(t, 15); }},
    {"ShiftLeft", PickR, [](UndoTest& t) { Menu(t, 16); }},
    {"ShiftRight", PickR, [](UndoTest& t) { Menu(t, 17); }},
    {"ShiftUp", PickR, [](UndoTest& t) { Menu(t, 18); }},
    {"ShiftDown", PickR, [](UndoTest& t) { Menu(t, 19); }},
    {"Inverse", PickR, [](UndoTest& t) { Menu(t, 20); }},
    {"Clear", PickR, [](UndoTest& t) { Menu(t, 21); }},
    {"Paste",
     [](UndoTest& t) {
       PickR(t);
       Menu(t, 22);
       // Another character is picked after the copy, because pasting the "R" over itself would
       // change nothing.
       t.editor.Main(Strip(34));
     },
     [](UndoTest& t) { Menu(t, 23); }},
    {"SetPlacementOnTheThumbnail", PickR,
     [](UndoTest& t) {
       t.editor.Main(Thumb(7, kLeftButton));
       t.editor.Main(Thumb(7, 0));
     }},
    {"SetCellErased", PutAInTheSet,
     [](UndoTest& t) {
       t.editor.Main(Thumb(6, kRightButton));
       t.editor.Main(Thumb(6, 0));
     }},
    {"RowFilledWithADigitKey", nullptr,
     [](UndoTest& t) {
       // The click on the strip comes while the digit key is held, and the three events together
       // must make one step.
       t.editor.Main(Event::KeyDown(kKey3));
       t.editor.Main(Strip(40));
       t.editor.Main(Event::KeyUp(kKey3));
     }},
    {"SetClear", PutAInTheSet, [](UndoTest& t) { Menu(t, 32); }},
    {"SetPaste",
     [](UndoTest& t) {
       PutAInTheSet(t);
       Menu(t, 30);
       // The set is pasted onto itself, so its cells alone would stay the same. Changing the font
       // between copy and paste is what gives the paste something to change.
       t.session.CurrentFont = 2;
     },
     [](UndoTest& t) { Menu(t, 31); }},
    {"LoadFont",
     [](UndoTest& t) {
       Font font{};
       font[5].rows = {1, 2, 3, 4, 5, 6, 7, 8};
       // Queued during the set-up because the file dialog opens while the edit's menu event is
       // being handled.
       t.ui.fileAnswers.push_back({t.File("f.fnt", EncodeFont(font)), 0});
     },
     [](UndoTest& t) { Menu(t, 5); }},
    {"DefaultFontInFont4",
     [](UndoTest& t) {
       // Font 1 already holds the default font at the start, so loading it there would change
       // nothing.
       t.session.CurrentFont = 4;
       t.ui.messageAnswers.push_back(MessageResult::Yes);
     },
     [](UndoTest& t) { Menu(t, 8); }},
    {"LoadSet",
     [](UndoTest& t) {
       SetCells set;
       set.fill(9);
       t.ui.fileAnswers.push_back({t.File("s.set", EncodeSet(set)), 0});
     },
     [](UndoTest& t) { Menu(t, 26); }},
    {"LoadAllSets",
     [](UndoTest& t) {
       Document other;
       for (SetCells& set : other.SetTable) set.fill(77);
       t.ui.fileAnswers.push_back({t.File("all.sets", EncodeAllSets(other)), 0});
     },
     [](UndoTest& t) { Menu(t, 28); }},
    {"ColourPicked",
     [](UndoTest& t) {
       // The hook has to be in place before the edit, because the picker runs inside the button
       // press. It clicks in column 3, row 5 of a 16-pixel grid and then confirms.
       t.ui.onPalettePicker = [](PalettePicker& p) {
         p.CanvasEvent(16 * 3 + 5, 16 * 5 + 5, kLeftButton);
         p.Ok();
       };
     },
     [](UndoTest& t) { t.editor.Main(Event::Press(Gadget::Pf1Pick)); }},
    {"ColourFileLoaded",
     [](UndoTest& t) {
       Colors colors;
       colors.ColorRegisters = {0, 1, 2, 3, 4, 5, 6};
       colors.DisplayColors = {0, 10, 20, 30, 40, 50, 60};
       t.ui.fileAnswers.push_back({t.File("c.col", EncodeColors(colors)), 0});
     },
     [](UndoTest& t) { t.editor.Main(Event::Press(Gadget::LoadColorsButton)); }},
    {"ViewMapDrag",
     [](UndoTest& t) { t.editor.Main(Event::Press(Gadget::ViewEditorButton)); },
     [](UndoTest& t) {
       // One press and nineteen moves draw twenty cells; the release then closes them into one
       // step.
       for (int c = 0; c < 20; ++c) t.editor.View(Map(c, 3, kLeftButton, c ? T::Move : T::Press));
       t.editor.View(Map(19, 3, 0, T::Release));
     }},
    {"ViewMapEraseDrag",
     [](UndoTest& t) {
       t.editor.Main(Event::Press(Gadget::ViewEditorButton));
       // The row is filled first so that erasing has something to remove, and the history is
       // restarted so that the filling is not a step.
       for (int c = 0; c < 10; ++c) t.doc.ViewMap[c][0] = 5;
       StartHistory(t.editor.ed);
     },
     [](UndoTest& t) {
       // These are moves with the right button down and no press before them, so erasing has to
       // work from the button mask alone.
       for (int c = 0; c < 10; ++c) t.editor.View(Map(c, 0, kRightButton));
       t.editor.View(Map(9, 0, 0, T::Release));
     }},
    {"ViewMapSetStamp",
     [](UndoTest& t) {
       PutAInTheSet(t);
       t.editor.Main(Event::Press(Gadget::ViewEditorButton));
       // The box is set before the press is sent, because the handler reads its state.
       t.ui.checks[Gadget::ViewSetDrawCheck] = true;
       t.editor.View(Event::Press(Gadget::ViewSetDrawCheck));
     },
     [](UndoTest& t) {
       // The set is stamped at two places far apart within one stroke, which must still be one
       // step.
       t.editor.View(Map(4, 4, kLeftButton, T::Press));
       t.editor.View(Map(30, 20, kLeftButton));
       t.editor.View(Map(30, 20, 0, T::Release));
     }},
    {"ViewMapClear",
     [](UndoTest& t) {
       t.editor.Main(Event::Press(Gadget::ViewEditorButton));
       // The last cell of the map, so clearing must reach the far corner.
       t.doc.ViewMap[59][39] = 1;
       StartHistory(t.editor.ed);
     },
     [](UndoTest& t) { t.editor.View(Event::Press(Gadget::ViewClearButton)); }},
};

class EditUndoTest : public UndoTest, public ::testing::WithParamInterface<Edit> {};

TEST_P(EditUndoTest, IsOneStepThatUndoTakesBackAndRedoDoesAgain) {
  if (GetParam().setUp) GetParam().setUp(*this);
  // Catches a set-up that wrote to the document without restarting the history, which would make
  // the comparisons below meaningless.
  ASSERT_EQ(editor.ed.history.StepCount(), 0u) << "the set-up is no step";
  const Document before = doc;
  GetParam().make(*this);
  const Document after = doc;
  // Without this check an edit that does nothing would pass, since undo and redo would then have
  // nothing to get wrong.
  ASSERT_NE(after, before) << "the edit changed nothing";
  EXPECT_EQ(editor.ed.history.StepCount(), 1u);
  EXPECT_TRUE(ui.enabled[Gadget::UndoButton]);
  EXPECT_FALSE(ui.enabled[Gadget::RedoButton]);

  editor.Main(Event::Menu(kUndo));
  EXPECT_EQ(doc, before);
  EXPECT_FALSE(ui.enabled[Gadget::UndoButton]);
  EXPECT_TRUE(ui.enabled[Gadget::RedoButton]);

  editor.Main(Event::Menu(kRedo));
  EXPECT_EQ(doc, after);
  EXPECT_TRUE(ui.enabled[Gadget::UndoButton]);
  EXPECT_FALSE(ui.enabled[Gadget::RedoButton]);
}

// What tells the user that work is unsaved: the mark in the status bar, the
// warning in the exit question, and the recovery file a crash would leave.
struct UnsavedSigns {
  bool modified;
  bool marked;
  std::string exitQuestion;
  bool recoveryFile;
  bool operator==(const UnsavedSigns&) const = default;
};

void PrintTo(const UnsavedSigns& s, std::ostream* os) {
  *os << "{modified " << s.modified << ", marked " << s.marked << ", exit question \""
      << s.exitQuestion << "\", recovery file " << s.recoveryFile << "}";
}

// Collects the signs by acting as the program would: it lets recovery run, then tries to close the
// window and cancels. The Cancel is put in front of the queued answers, so those an edit scripted
// are still there for the edit, and the editor stays open for the next look.
UnsavedSigns SignsOf(UndoTest& t) {
  RecoveryTick(t.editor.ed, Clock::now());
  // Completes the recovery work that the tick started, so that whether the file exists can be
  // relied on below.
  t.editor.ed.recovery.Finish();
  t.ui.messages.clear();
  t.ui.messageAnswers.push_front(MessageResult::Cancel);  // before any answer an edit has scripted
  t.editor.Main(Event::Close());
  // If no question was asked, this text makes the comparison fail, instead of back() being called
  // on an empty list.
  const std::string question = t.ui.messages.empty() ? "(none)" : t.ui.messages.back().text;
  return {IsModified(t.editor.ed), t.ui.status[0] == "Modified", question,
          std::filesystem::exists(t.editor.ed.recovery.Path())};
}

const UnsavedSigns kUnsaved{true, true, "Exit ?\nSave the changes first?", true};
// Leaving is still confirmed when everything is saved, only without the offer to save, and no
// recovery file may be left.
const UnsavedSigns kSaved{false, false, "Exit ?", false};

TEST_P(EditUndoTest, ShowsTheWorkUnsavedUntilUndoneBackToTheSave) {
  // Recovery needs a folder before the first tick; this one lies in the temporary folder, so each
  // test has its own.
  editor.ed.recovery.Enable((dir.Path() / "state").string());
  if (GetParam().setUp) GetParam().setUp(*this);
  MarkSaved(editor.ed);  // as if what the set-up made had been saved
  ASSERT_EQ(SignsOf(*this), kSaved);
  GetParam().make(*this);
  EXPECT_EQ(SignsOf(*this), kUnsaved);
  editor.Main(Event::Menu(kUndo));
  // Undoing back to the saved document must clear all the signs, so being unsaved depends on the
  // distance from the save and not on whether an edit ever happened.
  EXPECT_EQ(SignsOf(*this), kSaved);
  editor.Main(Event::Menu(kRedo));
  EXPECT_EQ(SignsOf(*this), kUnsaved);
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfChange, EditUndoTest, ::testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.name); });

// Nothing has been recorded yet, so both buttons and the view window's undo must leave the editor
// as it was and paint nothing.
TEST_F(UndoTest, ButtonsAreDisabledAtStartAndUndoRedoOfNothingDoesNothing) {
  EXPECT_TRUE(ui.enabled.empty()) << "the layout creates them disabled";
  const Snapshot before(editor);
  ui.painted.clear();
  for (Gadget g : {Gadget::UndoButton, Gadget::RedoButton}) editor.Main(Event::Press(g));
  editor.View(Event::Menu(kUndo));
  EXPECT_TRUE(Snapshot(editor) == before);
  EXPECT_TRUE(ui.painted.empty());
}

// Each of the two edits is undone from a different window, and the redo takes the windows in the
// opposite order. This works only if both share one history.
TEST_F(UndoTest, ButtonsAndTheViewEditorsKeysWorkOnTheSameHistory) {
  PickR(*this);
  editor.Main(Event::Menu(20));  // inverse
  editor.Main(Event::Menu(21));  // clear
  const Document cleared = doc;
  editor.Main(Event::Press(Gadget::UndoButton));
  editor.View(Event::Menu(kUndo));
  // With both edits undone, the character is again the one from the default font.
  EXPECT_EQ(doc.FontBank[1][50], FontOfBytes(DefaultFont)[50]);
  editor.View(Event::Menu(kRedo));
  editor.Main(Event::Press(Gadget::RedoButton));
  EXPECT_EQ(doc, cleared);
}

TEST_F(UndoTest, ANewChangeAfterAnUndoDropsTheRedoSteps) {
  PickR(*this);
  editor.Main(Event::Menu(20));
  editor.Main(Event::Menu(kUndo));
  ASSERT_TRUE(editor.ed.history.CanRedo());
  // A different edit from the one undone, so the dropped redo step would show if it were applied
  // after all.
  editor.Main(Event::Menu(13));
  EXPECT_FALSE(editor.ed.history.CanRedo());
  EXPECT_FALSE(ui.enabled[Gadget::RedoButton]);
  const Document rotated = doc;
  editor.Main(Event::Menu(kRedo));
  EXPECT_EQ(doc, rotated);
}

TEST_F(UndoTest, UndoGoesBackToTheFontSetAndCharacterOfTheChange) {
  // Set directly on the session, which is not part of the document, so no step comes of it.
  session.CurrentFont = 3;
  session.CurrentSet = 7;
  editor.Main(Strip(65));
  editor.Main(Event::Menu(20));  // inverts character 65 of font 3
  editor.Main(Event::Menu(9));   // on to font 4
  editor.Main(Event::Menu(24));  // and set 8
  editor.Main(Strip(2));
  // Emptied so that the numbers checked below must have been written by the undo itself.
  ui.texts.clear();
  editor.Main(Event::Menu(kUndo));
  EXPECT_EQ(session.CurrentFont, 3);
  EXPECT_EQ(session.CurrentSet, 7);
  EXPECT_EQ(session.CurrentChar, 65);
  EXPECT_EQ(ui.texts[Gadget::FontNumber], "3");
  EXPECT_EQ(ui.texts[Gadget::SetNumber], "7");
  EXPECT_EQ(doc.FontBank[3][65], Glyph{}) << "font 3 had no A to begin with";
}

// What shows the current character: the frame in both halves of the strip, the
// code label and the preview.
void ExpectShownAsCurrent(const FreshEditor& editor, int code, const char* label) {
  const PixelBuffer& strip = editor.ed.canvases[int(Canvas::FontStrip)];
  // Characters 16 and 38 are checked along with the current one, so a frame left behind on the one
  // shown before is found too.
  for (int c : {code, 16, 38})
    for (int r : {c / 32, c / 32 + 4}) {
      const int right = 17 * (c % 32) + 15, middle = 17 * r + 8;
      EXPECT_EQ(strip.At(right, middle) == kCurrentFrame, c == code) << "char " << c << " row " << r;
    }
  EXPECT_EQ(editor.ui.texts.at(Gadget::CharCode), label);
  // The reference preview is drawn from a copy of the session with the character picked, so the
  // editor's own state is not touched.
  Session picked = editor.session;
  picked.PickedChar = code;
  const PixelBuffer& shown = editor.ed.canvases[int(Canvas::CharPreview)];
  const PixelBuffer expected = LiteralCharPreview(editor.doc, picked);
  EXPECT_TRUE(std::equal(shown.Data(), shown.Data() + 64 * 64, expected.Data())) << "preview";
}

TEST_F(UndoTest, UndoAndRedoShowTheirCharacterAsCurrent) {
  editor.Main(Strip(16));
  editor.Main(Event::Menu(20));  // inverts $10
  editor.Main(Strip(38));
  editor.Main(Event::Menu(20));  // inverts "F"
  // Goes back to 16 so that the first undo, which belongs to 38, has to change the current
  // character.
  editor.Main(Strip(16));
  ExpectShownAsCurrent(editor, 16, "$10 (16)");
  struct Step { int menu; int code; const char* label; };
  // Undo takes the newest step first and redo the oldest, and both show the character of the step
  // they handle. The redo of 16 therefore stays on the character the last undo had shown.
  const Step steps[] = {{kUndo, 38, "$26 (38)"}, {kUndo, 16, "$10 (16)"},
                        {kRedo, 16, "$10 (16)"}, {kRedo, 38, "$26 (38)"}};
  for (const Step& step : steps) {
    editor.Main(Event::Menu(step.menu));
    EXPECT_EQ(session.CurrentChar, step.code);
    ExpectShownAsCurrent(editor, step.code, step.label);
  }
}

// Font, mode, mask, picked character and the drawing option belong to the session, so changing
// them must not give undo anything to do.
TEST_F(UndoTest, SessionChangesAreNoSteps) {
  editor.Main(Event::Menu(9));
  editor.Main(Event::Press(Gadget::GfxButton));
  editor.Main(Event::Press(Gadget::MaskOption));
  editor.Main(Strip(10));
  editor.Main(Event::KeyDown(kKeyD));
  EXPECT_FALSE(editor.ed.history.CanUndo());
}

TEST_F(UndoTest, OpeningAProjectStartsANewHistoryAndSavingKeepsIt) {
  PickR(*this);
  editor.Main(Event::Menu(20));
  editor.Main(Event::Menu(21));
  // One of the two edits is undone, which leaves a step in each direction to check.
  editor.Main(Event::Menu(kUndo));
  ui.fileAnswers.push_back({(dir.Path() / "p.proj").string(), 0});
  editor.Main(Event::Menu(2));  // Save As
  EXPECT_TRUE(editor.ed.history.CanUndo());
  EXPECT_TRUE(editor.ed.history.CanRedo());
  // The file just saved is opened again, so the history must restart even when the project is the
  // same one.
  ui.fileAnswers.push_back({(dir.Path() / "p.proj").string(), 0});
  editor.Main(Event::Menu(0));  // Open
  EXPECT_FALSE(editor.ed.history.CanUndo());
  EXPECT_FALSE(editor.ed.history.CanRedo());
  EXPECT_FALSE(ui.enabled[Gadget::UndoButton]);
  EXPECT_FALSE(ui.enabled[Gadget::RedoButton]);
}

TEST_F(UndoTest, AFailedProjectOpenKeepsTheHistory) {
  PickR(*this);
  editor.Main(Event::Menu(20));
  // A hundred equal bytes are no project, so the open is refused and the edit made before it must
  // stay undoable.
  ui.fileAnswers.push_back({File("not.proj", Bytes(100, 7)), 0});
  editor.Main(Event::Menu(0));
  EXPECT_TRUE(editor.ed.history.CanUndo());
}

// A thousand and more steps, each small, and the oldest forgotten past the depth.
TEST(History, KeepsItsDepthAndHoldsOnlyWhatChanged) {
  History history;
  Document doc;
  // The first Record compares with the document given here, so the history needs it before any
  // change.
  history.Reset(doc);
  const Document start = doc;
  const std::size_t total = History::kMaxSteps + 10;
  for (std::size_t i = 0; i < total; ++i) {
    // The value runs from 1 to 255 and is never 0, so each xor really changes its byte. Every step
    // therefore differs from the one before in exactly one byte, and Record must accept it.
    doc.FontBank[1 + i % 10][i % 128].rows[i % 8] ^= uint8_t(1 + i % 255);
    ASSERT_TRUE(history.Record(doc, {}));
  }
  EXPECT_EQ(history.StepCount(), History::kMaxSteps);
  // Allows nine bytes a step, so a history that kept whole glyphs with their headers, or copies of
  // the document, would fail here.
  EXPECT_LE(history.StepBytes(), History::kMaxSteps * 9) << "one byte and its run header a step";
  const Document end = doc;
  std::size_t undone = 0;
  while (history.Undo(doc)) ++undone;
  // Undo returns false once no step is left, which ends the loop. Ten more changes were made than
  // the depth holds, so exactly the depth can be undone.
  EXPECT_EQ(undone, History::kMaxSteps);
  EXPECT_NE(doc, start) << "the first ten steps are gone";
  while (history.Redo(doc)) {}
  EXPECT_EQ(doc, end);
  // After the redo the history and the document agree again, so recording must find nothing and
  // add no step.
  EXPECT_FALSE(history.Record(doc, {})) << "nothing changed since the last step";
}

TEST(History, AWholeSetsLoadIsOneStepOfItsOwnSize) {
  History history;
  Document doc;
  history.Reset(doc);
  for (SetCells& set : doc.SetTable) set.fill(3);
  doc.ViewMap[0][0] = 1;
  ASSERT_TRUE(history.Record(doc, {}));
  // The bound leaves room for all the sets, one column of the map and 64 bytes of bookkeeping. A
  // step that also stored the fonts or the whole map would be too large.
  EXPECT_LE(history.StepBytes(), sizeof doc.SetTable + sizeof doc.ViewMap[0] + 64);
}

}  // namespace
