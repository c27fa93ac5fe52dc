// Never losing work: the modified mark, the questions before unsaved work is
// thrown away, crash recovery, and strokes that leave no gaps.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/history/Recovery.h"
#include "app/history/Undo.h"
#include "app/history/Unsaved.h"
#include "app/settings/Settings.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

namespace {

using T = CanvasEventType;
using Bytes = std::vector<unsigned char>;
using namespace std::chrono_literals;
// Menu entry numbers as Event::Menu takes them. They have to match the editor's own menu, or a
// test would run another command than the one it names.
constexpr int kOpen = 0, kSaveAs = 2, kExit = 4, kUndo = 11, kRedo = 12;

// Clicks a character's cell in the strip, which has 32 cells to a row, 17 pixels apart; the 5 puts
// the point inside the cell. Code 50 is column 18 of row 1, so the click lands at x = 17 * 18 + 5
// = 311, y = 22.
Event Strip(int code) {
  return Event::Mouse(Gadget::FontStrip, T::LeftClick, 17 * (code % 32) + 5, 17 * (code / 32) + 5, 0);
}

class UnsavedTest : public ::testing::Test {
 protected:
  FreshEditor editor;
  // References into editor, so editor must stay declared above them: members are initialised in
  // the order of their declaration.
  ScriptedUi& ui = editor.ui;
  Document& doc = editor.doc;
  TempDir dir;

  std::string Path(const std::string& name) const { return (dir.Path() / name).string(); }
  // The smallest edit these tests make: select a character, then run menu entry 20. A single kUndo
  // takes it back, which the undo tests rely on.
  void Invert(int code) {
    editor.Main(Strip(code));
    editor.Main(Event::Menu(20));
  }
  // The answer is queued before the menu event because the dialog is asked while Main runs.
  void SaveAs(const std::string& name) {
    ui.fileAnswers.push_back({Path(name), 0});
    editor.Main(Event::Menu(kSaveAs));
  }
};

// The mark follows the distance from the last saved state, not merely whether something was
// edited. Redo brings back the first edit and the save makes that state the reference, so one undo
// after the second edit is clean and a further undo, past the save, is modified again.
TEST_F(UnsavedTest, ModifiedFollowsEditsUndoSaveAndOpen) {
  EXPECT_FALSE(IsModified(editor.ed)) << "the start is nothing to lose";
  // Field 0 has not been written at all yet, which differs from the empty text expected once an
  // undo has cleared the mark.
  EXPECT_EQ(ui.status.count(0), 0u);
  Invert(50);
  EXPECT_TRUE(IsModified(editor.ed));
  EXPECT_EQ(ui.status[0], "Modified");
  editor.Main(Event::Menu(kUndo));
  EXPECT_FALSE(IsModified(editor.ed)) << "undone back to the start";
  EXPECT_EQ(ui.status[0], "");
  editor.Main(Event::Menu(kRedo));
  EXPECT_EQ(ui.status[0], "Modified");
  SaveAs("a.proj");
  EXPECT_FALSE(IsModified(editor.ed));
  EXPECT_EQ(ui.status[0], "");
  Invert(51);
  EXPECT_TRUE(IsModified(editor.ed));
  editor.Main(Event::Menu(kUndo));
  EXPECT_FALSE(IsModified(editor.ed)) << "undone back to what was saved";
  editor.Main(Event::Menu(kUndo));
  EXPECT_TRUE(IsModified(editor.ed)) << "before the save is unsaved again";
  // The work is modified here, so opening asks first. Both answers are queued in advance, one for
  // the question and one for the file dialog behind it.
  ui.messageAnswers.push_back(MessageResult::Discard);
  ui.fileAnswers.push_back({Path("a.proj"), 0});
  editor.Main(Event::Menu(kOpen));
  EXPECT_FALSE(IsModified(editor.ed));
}

// The strip's hover text and the modified mark share status field 0, so leaving the strip must
// write the mark again or unsaved work would look saved.
TEST_F(UnsavedTest, LeavingTheStripGivesTheFieldBackToTheMark) {
  Invert(50);
  // The point (5, 5) lies in the first cell of the strip, hence character 0 in the text.
  editor.Main(Event::Mouse(Gadget::FontStrip, T::Move, 5, 5, 0));
  EXPECT_EQ(ui.status[0], "Char: $0 (0)");
  editor.Main(Event::Mouse(Gadget::FontStrip, T::Exit, 5, 140, 0));
  EXPECT_EQ(ui.status[0], "Modified");
}

struct ExitCase {
  bool modified;
  Event event;
  MessageResult answer;
  const char* text;
  MessageButtons buttons;
  // What Main returns: 1 while the editor keeps running, 0 when it may close.
  int result;
};

class ExitQuestionTest : public UnsavedTest, public ::testing::WithParamInterface<ExitCase> {};

// Only Discard (or Yes with nothing unsaved) exits without saving; a save
// is the next test's.
TEST_P(ExitQuestionTest, OffersToSaveUnsavedWork) {
  const ExitCase& c = GetParam();
  if (c.modified) Invert(50);
  // Taken after the edit, so the comparison at the end sees only what the question and its answer
  // changed, which must be nothing, even for Discard.
  const Snapshot before(editor);
  // Emptied so that the exit question is the one message counted and found at index 0.
  ui.messages.clear();
  ui.messageAnswers.push_back(c.answer);
  EXPECT_EQ(editor.Main(c.event), c.result);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "Exit...");
  EXPECT_EQ(ui.messages[0].text, c.text);
  EXPECT_EQ(ui.messages[0].buttons, c.buttons);
  EXPECT_TRUE(Snapshot(editor) == before);
  EXPECT_TRUE(ui.fileDialogs.empty());
}

constexpr const char* kWarned = "Exit ?\nSave the changes first?";
constexpr MessageButtons kSDC = MessageButtons::SaveDiscardCancel, kYN = MessageButtons::YesNo;
// Taken from SafeAnswer rather than written out, so the exit cases use what Escape really gives; a
// test below pins it to Cancel.
const MessageResult kEscape = SafeAnswer(kSDC);

// Both ways out, close box and menu, are tried with Escape and with Discard while work is unsaved.
// With nothing unsaved the question is a plain Yes/No, and No must still keep the editor open.
INSTANTIATE_TEST_SUITE_P(
    CloseBoxAndMenu, ExitQuestionTest,
    ::testing::Values(ExitCase{true, Event::Close(), kEscape, kWarned, kSDC, 1},
                      ExitCase{true, Event::Close(), MessageResult::Discard, kWarned, kSDC, 0},
                      ExitCase{true, Event::Menu(kExit), kEscape, kWarned, kSDC, 1},
                      ExitCase{true, Event::Menu(kExit), MessageResult::Discard, kWarned, kSDC, 0},
                      ExitCase{false, Event::Close(), MessageResult::No, "Exit ?", kYN, 1},
                      ExitCase{false, Event::Menu(kExit), MessageResult::Yes, "Exit ?", kYN, 0}));

// For each set of buttons, Escape must give the answer that loses nothing. Other tests pass
// SafeAnswer as their reply, so these values are fixed here.
TEST_F(UnsavedTest, EscapeCancelsEveryQuestionAboutUnsavedWork) {
  EXPECT_EQ(SafeAnswer(kSDC), MessageResult::Cancel);
  EXPECT_EQ(SafeAnswer(MessageButtons::RecoverDiscardLater), MessageResult::Later);
  EXPECT_EQ(SafeAnswer(MessageButtons::KeepDiscard), MessageResult::Keep);
}

// Save from the question: the project gets a name if it has none, and the
// exit or the open goes on only when the file was written.
struct SaveAnswerCase {
  // Also the suffix of the generated test's name, so it must be unique and hold only letters,
  // digits or underscores.
  const char* name;
  bool named;        // the project already has a path
  bool nameGiven;    // the save dialog is answered (when asked)
  bool writable;     // the project's folder exists
  // The expected outcome: the exit or open proceeds, which also means the work is no longer
  // modified.
  bool goesOn;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SaveAnswerCase. Failures then show the case's name instead of its raw bytes.
void PrintTo(const SaveAnswerCase& c, std::ostream* os) { *os << c.name; }

class SaveAnswerTest : public UnsavedTest, public ::testing::WithParamInterface<SaveAnswerCase> {};

TEST_P(SaveAnswerTest, SaveGoesOnOnlyWhenTheProjectWasWritten) {
  const SaveAnswerCase& c = GetParam();
  // The folder "missing" is never created, so a save to a path inside it fails.
  const std::string folder = c.writable ? "" : "missing/";
  // The first save goes to the existing folder and just gives the project a name. Changing
  // ProjectPath afterwards makes the next save fail in the unwritable case; otherwise folder is
  // empty and the path stays the same.
  if (c.named) {
    SaveAs("named.proj");
    editor.session.ProjectPath = Path(folder + "named.proj");
  }
  // Both events run on the same editor, exit first. A result of 0 from Main ends nothing in the
  // test, so the open round starts from whatever the exit round left.
  for (const Event& e : {Event::Close(), Event::Menu(kOpen)}) {
    SCOPED_TRACE(e.kind == EventKind::CloseRequest ? "exit" : "open");
    // Each round edits a different character, so the second edit cannot cancel the first.
    Invert(e.kind == EventKind::CloseRequest ? 50 : 51);
    const Document edited = doc;
    ui.messages.clear();
    ui.fileDialogs.clear();
    ui.messageAnswers = {MessageResult::Save};
    // Read anew in each round, because a save in the exit round can give the project its name. In
    // the NamedThenSaved case the open round therefore no longer expects a save dialog.
    const bool hadName = !editor.session.ProjectPath.empty();
    // Queued only if the save dialog will be asked. Otherwise the open dialog would take this
    // answer and load a file instead of being cancelled.
    if (!hadName && c.nameGiven) ui.fileAnswers.push_back({Path(folder + "given.proj"), 0});
    const int result = editor.Main(e);
    // At least one rather than exactly one, since a failed write may bring a message of its own
    // after the question.
    ASSERT_GE(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].buttons, kSDC);
    EXPECT_EQ(IsModified(editor.ed), !c.goesOn);
    EXPECT_EQ(doc, edited) << "a save never changes the work";
    // Exit shows in the return value, open in the number of file dialogs: one for the name if
    // there was none, one more if the open goes on. A cancelled name dialog gives 1 + 0, a save
    // under an existing name 0 + 1, and a failed save under an existing name 0 + 0.
    if (e.kind == EventKind::CloseRequest) {
      EXPECT_EQ(result, c.goesOn ? 0 : 1);
    } else {
      // Going on is the open dialog, here cancelled.
      EXPECT_EQ(ui.fileDialogs.size(), size_t(!hadName) + size_t(c.goesOn));
    }
    if (c.goesOn) {
      EXPECT_TRUE(std::filesystem::exists(editor.session.ProjectPath));
    }
    // An answer left unused must not reach a dialog of the next round.
    ui.fileAnswers.clear();
  }
}

// The name can exist, be given or be refused, and the write can fail either with an old name or a
// new one. NameDialogCancelled queues no file answer, which the scripted dialog treats as a
// cancel.
INSTANTIATE_TEST_SUITE_P(
    Answers, SaveAnswerTest,
    ::testing::Values(SaveAnswerCase{"SavedUnderItsName", true, false, true, true},
                      SaveAnswerCase{"NamedThenSaved", false, true, true, true},
                      SaveAnswerCase{"NameDialogCancelled", false, false, true, false},
                      SaveAnswerCase{"WriteFailedUnderItsName", true, false, false, false},
                      SaveAnswerCase{"WriteFailedUnderAGivenName", false, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnsavedTest, OpenAsksFirstAndCancelLeavesEverythingAsItWas) {
  // Saved before any edit, so other.proj holds the start-up document. That is why the final check
  // can compare with Document::StartUp().
  SaveAs("other.proj");
  Invert(50);
  const Snapshot before(editor);
  ui.messages.clear();
  ui.fileDialogs.clear();
  // Emptied so the check below can tell that Cancel repaints nothing.
  ui.painted.clear();
  editor.Main(Event::Menu(kOpen));  // unanswered: what Escape gives
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "Unsaved changes");
  EXPECT_EQ(ui.messages[0].text, "Save the changes before another project is opened?");
  EXPECT_EQ(ui.messages[0].buttons, kSDC);
  EXPECT_TRUE(ui.fileDialogs.empty()) << "Cancel goes back at once";
  EXPECT_TRUE(ui.painted.empty());
  EXPECT_TRUE(Snapshot(editor) == before);

  ui.messageAnswers.push_back(MessageResult::Discard);
  ui.fileAnswers.push_back({Path("other.proj"), 0});
  editor.Main(Event::Menu(kOpen));
  EXPECT_EQ(doc, Document::StartUp()) << "the other project replaced the unsaved work";
}

TEST_F(UnsavedTest, OpenWithNothingUnsavedAsksNothing) {
  // The open fails on this path with one error message, so a count of 1 leaves no room for a
  // question before it.
  ui.fileAnswers.push_back({Path("missing.proj"), 0});
  editor.Main(Event::Menu(kOpen));
  ASSERT_EQ(ui.messages.size(), 1u) << "only that the file is missing";
  EXPECT_EQ(ui.messages[0].title, "Error!");
  EXPECT_EQ(ui.fileDialogs.size(), 1u);
}

// Recovery with the clock in the test's hands.
class RecoveryTest : public UnsavedTest {
 protected:
  // Gives the fixture's editor its recovery file in a folder that the tests' further editors then
  // share, as several running editors would.
  void SetUp() override { editor.ed.recovery.Enable(Folder()); }
  std::string Folder() const { return Path("state"); }
  std::string File() const { return editor.ed.recovery.Path(); }
  bool Written() const { return std::filesystem::exists(File()); }
  // Runs one recovery tick at an invented time, then Finish, so that the write is complete before
  // the test looks at the file.
  void Tick(Clock::time_point at) {
    RecoveryTick(editor.ed, at);
    editor.ed.recovery.Finish();
  }
  Clock::time_point t0 = Clock::now();
};

// The interval runs from the last write, not from the last tick: the idle tick at t0 does not
// delay the write at 1 s. The tick at 3 s comes two seconds after that write and is held back; the
// one at 6 s comes exactly five seconds after it and writes.
TEST_F(RecoveryTest, WritesModifiedWorkAtMostEveryFiveSecondsAndRemovesItWhenSaved) {
  Tick(t0);
  EXPECT_FALSE(Written()) << "nothing unsaved, nothing written";
  Invert(50);
  Tick(t0 + 1s);
  ASSERT_TRUE(Written());
  const auto first = std::filesystem::last_write_time(File());
  const auto expected = EncodeRecovery(doc, 1, 1);
  EXPECT_EQ(ReadBytes(File()), std::vector<unsigned char>(expected.begin(), expected.end()));
  Invert(51);
  // The ticks use invented times but the file system stamps real ones. Without this pause a wrong
  // rewrite could carry the same stamp and go unnoticed.
  std::this_thread::sleep_for(20ms);
  Tick(t0 + 3s);
  EXPECT_EQ(std::filesystem::last_write_time(File()), first) << "not again within five seconds";
  Tick(t0 + 6s);
  EXPECT_NE(std::filesystem::last_write_time(File()), first);
  SaveAs("saved.proj");
  EXPECT_FALSE(Written()) << "a save removes it";
}

TEST_F(RecoveryTest, ACleanExitRemovesItAndUndoingBackToSavedToo) {
  Invert(50);
  Tick(t0);
  ASSERT_TRUE(Written());
  // No tick follows, so the undo itself must remove the file once nothing is unsaved.
  editor.Main(Event::Menu(kUndo));
  EXPECT_FALSE(Written());
  editor.Main(Event::Menu(kRedo));
  // Ten seconds after the first write, so the interval cannot hold this one back.
  Tick(t0 + 10s);
  ASSERT_TRUE(Written());
  ui.messageAnswers.push_back(MessageResult::Discard);
  EXPECT_EQ(editor.Main(Event::Close()), 0);
  EXPECT_FALSE(Written());
}

// A child process edits and ends hard; the next editor offers its work back.
TEST_F(RecoveryTest, WorkOfAKilledEditorIsOfferedAndComesBackIdentical) {
  // Tells the parent when the recovery file is complete; killing the child earlier could leave
  // nothing to find.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child builds its own editor, because the fixture's copy it inherited stands for the
    // parent's recovery file.
    ScriptedUi childUi;
    Editor ed(childUi);
    ed.recovery.Enable(Folder());
    // Values unlike the defaults, and eight different rows, so that a field left out or rows in
    // the wrong order would show after recovery.
    ed.session.CurrentFont = 4;
    ed.session.CurrentSet = 9;
    ed.doc.FontBank[4][7].rows = {1, 2, 3, 4, 5, 6, 7, 8};
    ed.doc.ViewMap[3][3] = 99;
    RecoveryTick(ed, Clock::now());
    ed.recovery.Finish();
    const char done = 1;
    // _exit skips the exit handlers and GoogleTest's teardown, which must run in the parent only.
    if (::write(ready[1], &done, 1) != 1) ::_exit(1);
    // Never returns, so the child's editor is never destroyed and cannot tidy up its file; SIGKILL
    // ends it as a crash would.
    for (;;) ::pause();
  }
  ::close(ready[1]);
  // The parent has closed its own write end, so if the child dies early, read returns 0 and the
  // assertion fails instead of blocking for ever.
  char done = 0;
  ASSERT_EQ(::read(ready[0], &done, 1), 1);
  ::close(ready[0]);
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);

  // Created only after waitpid, when the child is certainly gone and no longer holds its file.
  FreshEditor next;
  next.ed.recovery.Enable(Folder());
  ASSERT_EQ(FindLeftRecoveries(Folder()).size(), 1u);
  next.ui.messageAnswers.push_back(MessageResult::Recover);
  OfferRecovery(next.ed);
  ASSERT_EQ(next.ui.messages.size(), 1u);
  EXPECT_EQ(next.ui.messages[0].title, "Recover work");
  EXPECT_EQ(next.doc.FontBank[4][7].rows, (std::array<uint8_t, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(next.doc.ViewMap[3][3], 99);
  EXPECT_EQ(next.session.CurrentFont, 4);
  EXPECT_EQ(next.session.CurrentSet, 9);
  // Recovered work belongs to no project yet, so its first save has to ask for a name.
  EXPECT_TRUE(next.session.ProjectPath.empty());
  EXPECT_TRUE(IsModified(next.ed)) << "recovered work is unsaved";
  EXPECT_EQ(next.ui.status[0], "Modified");
  EXPECT_TRUE(FindLeftRecoveries(Folder()).empty()) << "the left file became this editor's work";
}

// A file whose editor is gone, named with this very process's id as a
// restarted container or a reused id would give it: only the lock tells.
std::string LeftWithThisProcessId(const std::string& folder, const std::string& from) {
  const std::string left = (std::filesystem::path(folder) /
                            ("recovery-" + std::to_string(::getpid()) + "-1-0badf00d.proj"))
                               .string();
  // A copy of a real recovery file, so its content is valid, but no editor holds the copy.
  // copy_file throws if the target exists, so one folder can take this only once.
  std::filesystem::copy_file(from, left);
  return left;
}

TEST_F(RecoveryTest, LaterKeepsTheLeftFileForTheNextStartAndOnlyDiscardRemovesIt) {
  Invert(50);
  Tick(t0);
  const std::string left = LeftWithThisProcessId(Folder(), File());
  ASSERT_EQ(FindLeftRecoveries(Folder()).size(), 1u) << "the running editor's own file is not offered";
  EXPECT_EQ(FindLeftRecoveries(Folder())[0].path, left);
  // The same file has to survive both rounds, once for a plain Later and once for Escape. Each
  // round's editor is destroyed at its end, which frees the file for the next one.
  for (const MessageResult answer : {MessageResult::Later, SafeAnswer(MessageButtons::RecoverDiscardLater)}) {
    FreshEditor next;
    next.ed.recovery.Enable(Folder());
    next.ui.messageAnswers.push_back(answer);
    OfferRecovery(next.ed);
    ASSERT_EQ(next.ui.messages.size(), 1u);
    EXPECT_EQ(next.ui.messages[0].buttons, MessageButtons::RecoverDiscardLater);
    EXPECT_TRUE(std::filesystem::exists(left)) << "kept for the next start";
    EXPECT_EQ(next.doc, Document::StartUp());
  }
  FreshEditor last;
  last.ed.recovery.Enable(Folder());
  last.ui.messageAnswers.push_back(MessageResult::Discard);
  OfferRecovery(last.ed);
  EXPECT_FALSE(std::filesystem::exists(left));
  EXPECT_TRUE(std::filesystem::exists(File())) << "a running editor's file is left alone";
}

// E offers a left file; F, started before E's user answers, must not offer
// it too (Later in E and Discard in F lost the work).
TEST_F(RecoveryTest, AFileOnOfferIsOfferedByNoOtherEditor) {
  Invert(50);
  Tick(t0);
  const std::string left = LeftWithThisProcessId(Folder(), File());
  FreshEditor e;
  e.ed.recovery.Enable(Folder());
  // A value no real count gives: if the callback never ran, the check for 0 would fail instead of
  // passing by accident.
  std::size_t offeredToF = 99;
  // Runs while E's question is still open, the very moment at which F must pass over the file. F's
  // queued Discard would delete it if F were asked.
  e.ui.onMessage = [&](const ScriptedUi::MessageCall&) {
    FreshEditor f;
    f.ed.recovery.Enable(Folder());
    f.ui.messageAnswers.push_back(MessageResult::Discard);
    OfferRecovery(f.ed);
    offeredToF = f.ui.messages.size();
  };
  e.ui.messageAnswers.push_back(MessageResult::Later);
  OfferRecovery(e.ed);
  ASSERT_EQ(e.ui.messages.size(), 1u);
  EXPECT_EQ(offeredToF, 0u) << "the file on offer is skipped";
  EXPECT_TRUE(std::filesystem::exists(left)) << "E's Later keeps it";
  FreshEditor g;  // once E has answered, the next start offers it again
  g.ed.recovery.Enable(Folder());
  OfferRecovery(g.ed);
  EXPECT_EQ(g.ui.messages.size(), 1u);
}

// A lock file goes only when no editor holds it and no recovery file stands beside it. The two
// orphans meet both conditions; the other three locks each fail one.
TEST_F(RecoveryTest, LocksLeftByCrashedEditorsGoAtTheNextStart) {
  Invert(50);
  Tick(t0);
  const std::string left = LeftWithThisProcessId(Folder(), File());
  // Cuts off the five characters of ".proj" and puts ".lock" in their place.
  const auto lockOf = [](const std::string& proj) { return proj.substr(0, proj.size() - 5) + ".lock"; };
  std::vector<std::string> orphans;
  for (const char* stem : {"recovery-1-2-0000beef", "recovery-77-3-12345678"}) {
    orphans.push_back((std::filesystem::path(Folder()) / (std::string(stem) + ".lock")).string());
    // The temporary stream creates an empty file and closes it at once, so nothing holds a lock on
    // it.
    std::ofstream(orphans.back()).flush();
  }
  std::ofstream(lockOf(left)).flush();
  FreshEditor next;
  next.ed.recovery.Enable(Folder());
  next.ui.messageAnswers.push_back(MessageResult::Later);
  OfferRecovery(next.ed);
  for (const std::string& orphan : orphans) EXPECT_FALSE(std::filesystem::exists(orphan)) << orphan;
  EXPECT_TRUE(std::filesystem::exists(lockOf(left))) << "beside work still to recover";
  EXPECT_TRUE(std::filesystem::exists(lockOf(File()))) << "a running editor's lock";
  EXPECT_TRUE(std::filesystem::exists(lockOf(next.ed.recovery.Path()))) << "this editor's own";
}

// What a killed save left beside a recent project goes at the next start,
// though nothing noted it (the editor that saved it was killed before it
// had a journal, or it was the command line's save).
TEST_F(RecoveryTest, TemporariesLeftBesideRecentProjectsGoAtTheNextStart) {
  std::filesystem::create_directories(Path("game"));
  // Two hidden files in one folder: the first has the form of a save's temporary, the second could
  // be the user's own and must survive the clean-up.
  const std::string leftover = Path("game/.level.gbmap.gbsave-a1b2c3"), kept = Path("game/.notes");
  std::ofstream(leftover).flush();
  std::ofstream(kept).flush();
  FreshEditor next;
  // Puts the folder among the recent projects, which is how the clean-up gets to know of it. The
  // project file itself need not exist.
  RememberProject(*next.ed.settings, Path("game/game.proj"));
  next.ed.recovery.Enable(Folder());
  OfferRecovery(next.ed);
  EXPECT_FALSE(std::filesystem::exists(leftover));
  EXPECT_TRUE(std::filesystem::exists(kept));
}

TEST_F(RecoveryTest, TwoEditorsNeverShareAFileAndFilesArePrivate) {
  FreshEditor other;
  other.ed.recovery.Enable(Folder());
  EXPECT_NE(other.ed.recovery.Path(), File());
  Invert(50);
  Tick(t0);
  struct stat st {};
  ASSERT_EQ(::stat(File().c_str(), &st), 0);
  // The mask drops the file type bits; 0600 lets the owner read and write and nobody else do
  // anything.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(RecoveryTest, ACutOrDamagedFileIsNeverLoadedAndCanBeKept) {
  Invert(50);
  Tick(t0);
  const Bytes whole = ReadBytes(File());
  // Three kinds of damage: only the first 5000 bytes, one byte near the end with all its bits
  // flipped, and no bytes at all. The flipped byte leaves the length right, so a check of the size
  // alone would not catch it.
  const struct {
    const char* name;
    Bytes bytes;
    MessageResult answer;
  } cases[] = {
      {"cut short", Bytes(whole.begin(), whole.begin() + 5000), MessageResult::Keep},
      {"end damaged", [&] { Bytes b = whole; b[b.size() - 12] ^= 0xFF; return b; }(), MessageResult::Discard},
      {"empty", Bytes{}, SafeAnswer(MessageButtons::KeepDiscard)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string left = (std::filesystem::path(Folder()) / "recovery-1-2-3.proj").string();
    WriteBytes(left, c.bytes);
    FreshEditor next;
    next.ed.recovery.Enable(Folder());
    next.ui.messageAnswers.push_back(c.answer);
    OfferRecovery(next.ed);
    ASSERT_EQ(next.ui.messages.size(), 1u);
    EXPECT_EQ(next.ui.messages[0].buttons, MessageButtons::KeepDiscard);
    EXPECT_NE(next.ui.messages[0].text.find("cannot be read"), std::string::npos);
    EXPECT_EQ(next.doc, Document::StartUp()) << "nothing of it is loaded";
    EXPECT_FALSE(std::filesystem::exists(left));
    // Either answer takes the file from its old name, so it is not offered again: Keep moves it
    // aside with its bytes unchanged, Discard deletes it. Escape on the empty file counts as Keep.
    EXPECT_EQ(std::filesystem::exists(left + ".damaged"), c.answer == MessageResult::Keep);
    if (std::filesystem::exists(left + ".damaged")) {
      EXPECT_EQ(ReadBytes(left + ".damaged"), c.bytes);
      // The next case uses the same name, and a leftover copy would make its Discard look like a
      // Keep.
      std::filesystem::remove(left + ".damaged");
    }
  }
}

// The outcome of a write is shown one tick late: the failure at t0 appears at 1 s, and the success
// at 2 s clears the message only at 3 s. A failed write does not start the five-second wait.
TEST_F(RecoveryTest, AFailedWriteIsShownAndTriedAgain) {
  // A directory under the file's name makes the write fail with EISDIR. create_directory makes no
  // parents, so this needs the folder that Enable has already made.
  std::filesystem::create_directory(File());  // in the way of the file
  const std::string told = std::string("Recovery not saved: ") + std::strerror(EISDIR);
  Invert(50);
  Tick(t0);
  Tick(t0 + 1s);  // the next tick tells, and tries again
  EXPECT_EQ(ui.recoveryFailure, told);
  EXPECT_EQ(ui.status[0], "Modified") << "the unsaved mark stays where it is";
  std::filesystem::remove(File());
  Tick(t0 + 2s);
  EXPECT_EQ(ui.recoveryFailure, told);
  EXPECT_TRUE(Written()) << "tried again without waiting the interval";
  Tick(t0 + 3s);
  EXPECT_EQ(ui.recoveryFailure, "");
  EXPECT_EQ(ui.status[0], "Modified");
}

// Fast drags: two reported positions far apart, and everything between drawn.
TEST_F(UnsavedTest, AFastDragOnTheCharacterEditorDrawsTheWholeLine) {
  editor.Main(Strip(0));
  // Cells here are 30 pixels wide, so 15 is the middle of the first and 7 * 30 + 15 = 225 the
  // middle of the last. The single move from (0, 0) to (7, 7) must fill the whole diagonal.
  editor.Main(Event::Mouse(Gadget::CharCanvas, T::Press, 15, 15, kLeftButton));
  editor.Main(Event::Mouse(Gadget::CharCanvas, T::Move, 7 * 30 + 15, 7 * 30 + 15, kLeftButton));
  editor.Main(Event::Mouse(Gadget::CharCanvas, T::Release, 7 * 30 + 15, 7 * 30 + 15, 0));
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(doc.FontBank[1][0].At(i, i)) << i;
  EXPECT_EQ(editor.ed.history.StepCount(), 1u) << "one stroke, one step";
}

TEST_F(UnsavedTest, AFastDragOnTheSetCanvasCrossesTiles) {
  doc.SetTable[1][0] = 0;
  doc.SetTable[1][1] = 1;
  // The table was changed directly, not through the editor, so the history starts again here and
  // the later count holds the stroke alone.
  StartHistory(editor.ed);
  // With 10 screen pixels to a dot, y = 35 is row 3, and x from 5 to 155 runs from dot 0 to dot
  // 15: all eight of the first tile and all eight of the second.
  editor.Main(Event::Mouse(Gadget::SetCanvas, T::Press, 5, 35, kLeftButton));
  editor.Main(Event::Mouse(Gadget::SetCanvas, T::Move, 155, 35, kLeftButton));
  editor.Main(Event::Mouse(Gadget::SetCanvas, T::Release, 155, 35, 0));
  EXPECT_EQ(doc.FontBank[1][0].rows[3], 0xFF);
  // OR with 0x18 sets the two middle bits before comparing, so this checks the other six dots of
  // the row.
  EXPECT_EQ(doc.FontBank[1][1].rows[3] | 0x18, 0xFF) << "the next tile's row, painted";
  EXPECT_EQ(editor.ed.history.StepCount(), 1u);
}

TEST_F(UnsavedTest, AFastDragOnTheViewMapPlacesAndErasesEveryCellOnTheLine) {
  editor.Main(Event::Press(Gadget::ViewEditorButton));
  // Sends an event to the middle of a map cell, given its column and row; cells are 16 pixels wide
  // and high.
  auto map = [&](int c, int r, int buttons, T type) {
    editor.View(Event::Mouse(Gadget::ViewMapCanvas, type, 16 * c + 8, 16 * r + 8, buttons));
  };
  map(0, 0, kLeftButton, T::Press);
  map(20, 10, kLeftButton, T::Move);
  map(20, 10, 0, T::Release);
  int placed = 0;
  // The line is longer across than down, so it takes one cell in each column: 0 to 20 makes 21.
  // Its midpoint is column 10, row 5, the cell checked next.
  for (const auto& column : doc.ViewMap)
    for (int32_t cell : column) placed += cell == 1;
  EXPECT_EQ(placed, 21) << "one cell a column from 0 to 20";
  EXPECT_EQ(doc.ViewMap[10][5], 1);
  // The same line with the right button puts back -1, the empty cell, and counts as a second undo
  // step.
  map(0, 0, kRightButton, T::Press);
  map(20, 10, kRightButton, T::Move);
  map(20, 10, 0, T::Release);
  EXPECT_EQ(doc.ViewMap[10][5], -1);
  EXPECT_EQ(editor.ed.history.StepCount(), 2u);
}

TEST_F(UnsavedTest, ANewPressStartsANewStrokeWithoutJoiningTheLastOne) {
  editor.Main(Strip(0));
  editor.Main(Event::Mouse(Gadget::CharCanvas, T::Press, 15, 15, kLeftButton));
  editor.Main(Event::Mouse(Gadget::CharCanvas, T::Release, 15, 15, 0));
  editor.Main(Event::Mouse(Gadget::CharCanvas, T::Press, 7 * 30 + 15, 15, kLeftButton));
  // Bits 7 and 0 alone: the two presses at either end of the row. Had the second press been joined
  // to the first stroke, the row would be 0xFF.
  EXPECT_EQ(doc.FontBank[1][0].rows[0], 0x81);
}

}  // namespace
