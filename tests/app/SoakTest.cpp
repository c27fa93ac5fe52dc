// A long, seeded run of random events through both window handlers, with
// every dialog answered at random, checking the invariants after each event.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "app/main/Animation.h"
#include "app/dialogs/FontRangeDialog.h"
#include "app/dialogs/ImageExportDialog.h"
#include "app/main/MainEvent.h"
#include "app/dialogs/PalettePicker.h"
#include "app/dialogs/TextExportDialog.h"
#include "app/history/Undo.h"
#include "app/view/ViewEditor.h"
#include "export/ImageEncoders.h"
#include "support/Invariants.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

namespace {

// The canvases of the main window that get random mouse events; the map of the view editor has its
// own generator below.
constexpr Gadget kCanvases[] = {Gadget::SetCanvas, Gadget::CharCanvas, Gadget::SetThumb,
                                Gadget::FontStrip, Gadget::CharPreview, Gadget::LumSwatch,
                                Gadget::BakSwatch, Gadget::Pf0Swatch, Gadget::Pf1Swatch,
                                Gadget::Pf2Swatch, Gadget::Pf3Swatch};
constexpr Gadget kChecks[] = {Gadget::GridCheck, Gadget::DrawOnSetCheck};
// Presses and releases are drawn from this list independently, so a key may be released without
// having been pressed, or stay down through many other events.
constexpr int kKeys[] = {0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x44, 0x52, 0x48, 0x56,
                         0x49, 0x2E, 0x21, 0x22, 0x25, 0x26, 0x27, 0x28, 0x10, 0x11, 0x74};

// Answers every question at random; files go to a few names in one folder.
class RandomUi : public ScriptedUi {
 public:
  // The answers draw from the same generator as the events, so one seed settles the whole run, and
  // adding or removing a single Pick shifts everything after it. The hooks capture this, so the
  // object must stay where it was built.
  RandomUi(std::mt19937& rng, const TempDir& dir) : rng_(rng), dir_(dir) {
    onPalettePicker = [this](PalettePicker& p) {
      // Up to five events, with positions from -10 to 179 and -10 to 299, so some fall off the
      // canvas.
      for (int i = Pick(6); i > 0; --i) p.CanvasEvent(Pick(190) - 10, Pick(310) - 10, Pick(8));
      Pick(2) ? p.Ok() : p.Close();
    };
    onFontRangeDialog = [this](FontRangeDialog& d) {
      // A save may close the dialog, so Closed() is asked before each round. The two ends are
      // picked independently, so the first may lie after the last.
      while (!d.Closed() && Pick(4)) {
        d.SelectFrom(Pick(128));
        d.SelectTo(Pick(128));
        d.SaveClicked();
      }
    };
    onTextExportDialog = [this](TextExportDialog& d) {
      d.SelectFormat(Pick(6));
      if (Pick(2)) d.Save(d.Lines());
      d.Close();
    };
    onImageExportDialog = [this](ImageExportDialog& d) {
      d.SelectScale(Pick(2));  // x1 and x2 keep the run quick
      if (Pick(2)) Pick(2) ? d.SaveBmp() : d.SavePng();
      d.Close();
    };
  }

  // Gives 0 to n - 1, so n must be at least 1.
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  MessageResult Message(const std::string&, const std::string&, MessageButtons b) override {
    // Seven questions in eight get the harmless answer. The others get one that goes ahead, which
    // may replace the document or end the run, so these stay rare enough for work to build up in
    // between.
    if (Pick(8) != 0) return SafeAnswer(b);
    switch (b) {
      case MessageButtons::YesNo: return MessageResult::Yes;
      case MessageButtons::SaveDiscardCancel: return Pick(2) ? MessageResult::Save : MessageResult::Discard;
      case MessageButtons::RecoverDiscardLater: return MessageResult::Recover;
      default: return SafeAnswer(b);
    }
  }
  FileChoice OpenFile(const std::string&, const std::string&) override { return Choose(); }
  FileChoice SaveFile(const std::string&, const std::string&) override { return Choose(); }

 private:
  // One choice in four is a cancel, one lies in a folder the test does not create, and the rest
  // share seven names. Since the name does not depend on the dialog, a font may be saved as
  // "c.proj" and later opened as a project, which gives the loaders files of the wrong kind.
  FileChoice Choose() {
    static const char* names[] = {"a", "b.fnt", "c.proj", "d.sets", "e.set", "f.col", "g.ved"};
    switch (Pick(4)) {
      case 0: return {};
      case 1: return {dir_.File("missing/x"), Pick(2)};
      default: return {dir_.File(names[Pick(7)]), Pick(2)};
    }
  }
  std::mt19937& rng_;
  const TempDir& dir_;
};

// Every event is checked against a full repaint of every canvas; under the
// sanitizers, which slow painting several times over, a shorter run.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kEvents = 4000;
#else
constexpr int kEvents = 100000;
#endif

class Soak : public ::testing::Test {
 protected:
  // The fixed seed makes a failure repeat at the same event with the same build. Another compiler
  // or standard library may give another run, because the order in which arguments are evaluated
  // and the results of uniform_int_distribution are not fixed by the language.
  std::mt19937 rng{20261215};
  TempDir dir;
};

Event RandomMainEvent(RandomUi& ui) {
  switch (ui.Pick(10)) {
    // Ids from -1 to 34, so the handler also meets one below the first item.
    case 0: return Event::Menu(ui.Pick(36) - 1);
    case 1: return Event::KeyDown(kKeys[ui.Pick(std::size(kKeys))]);
    case 2: return Event::KeyUp(kKeys[ui.Pick(std::size(kKeys))]);
    case 3: {
      Gadget g = static_cast<Gadget>(1 + ui.Pick(kMainGadgetCount));
      for (Gadget c : kChecks)
        if (g == c) ui.checks[g] = !ui.IsChecked(g);  // a click flips the box first
      if (g == Gadget::AnimStart)  // the user typed the sets to play, or not
        for (Gadget box : {Gadget::AnimFrom, Gadget::AnimTo})
          ui.texts[box] = ui.Pick(4) ? std::to_string(ui.Pick(110)) : "";
      return Event::Press(g);
    }
    default: {
      const Gadget g = kCanvases[ui.Pick(std::size(kCanvases))];
      const auto type = static_cast<CanvasEventType>(ui.Pick(9));
      // Positions run from -30 to 569 and from -30 to 429, past the edges of the canvases, and the
      // buttons are picked without regard to the event type, so a move may come without a press.
      return Event::Mouse(g, type, ui.Pick(600) - 30, ui.Pick(460) - 30, ui.Pick(8));
    }
  }
}

Event RandomViewEvent(RandomUi& ui) {
  switch (ui.Pick(12)) {
    case 0: return Event::Close();
    case 1: return Event::Resized(530 + ui.Pick(460), 430 + ui.Pick(260));
    case 3: return Event::Menu(ui.Pick(2) ? kUndoMenuId : kRedoMenuId);  // the window's Ctrl+Z, Ctrl+Y
    case 4: return Event::Scrolled(ui.Pick(460), ui.Pick(280));
    case 2: {
      const Gadget g = static_cast<Gadget>(int(Gadget::ViewSaveButton) + ui.Pick(7));
      // From ViewGridCheck on, the gadgets picked here are check boxes, whose state must change
      // before the press is sent.
      if (g >= Gadget::ViewGridCheck) ui.checks[g] = !ui.IsChecked(g);
      return Event::Press(g);
    }
    default:
      return Event::Mouse(Gadget::ViewMapCanvas, static_cast<CanvasEventType>(ui.Pick(9)),
                          ui.Pick(1000) - 20, ui.Pick(680) - 20, ui.Pick(8));
  }
}

TEST_F(Soak, RandomEventsKeepEveryInvariant) {
  RandomUi ui(rng, dir);
  auto ed = std::make_unique<Editor>(ui);
  StartUp(*ed);
  // Every few hundred events, taking back every step must give the document
  // the history started from, and doing as many again the one it ended with.
  constexpr int kStretch = 400;
  Document origin = ed->doc;
  // Tells later whether something, such as opening a project, has restarted the history. In that
  // case origin is no longer where it begins, and the comparison is skipped for that stretch.
  unsigned starts = ed->history.Starts();
  for (int i = 0; i < kEvents; ++i) {
    if (i % kStretch == kStretch - 1) {
      // A drag becomes a step only when it ends, so a change still under way is recorded first;
      // otherwise the document would hold something no step can take back.
      RecordChanges(*ed, Event::KeyUp());
      if (ed->history.Starts() == starts) {
        const Document last = ed->doc;
        int undone = 0;
        // Reaching origin needs every step of the stretch, so kStretch has to stay below the
        // history's depth, past which the oldest steps are forgotten.
        for (; ed->history.CanUndo(); ++undone) Undo(*ed);
        ASSERT_TRUE(ed->doc == origin) << "undoing everything before event " << i;
        for (int k = 0; k < undone; ++k) Redo(*ed);
        ASSERT_TRUE(ed->doc == last) << "redoing everything before event " << i;
      }
      StartHistory(*ed);
      origin = ed->doc;
      starts = ed->history.Starts();
    }
    // Emptied for each event, so that the colour check below runs only when this event painted
    // something.
    ui.painted.clear();
    // The animation's timer fires between events.
    if (ed->anim.running && ui.Pick(3) == 0) AnimTick(*ed);
    // Another program copies a picture now and then.
    if (ui.Pick(200) == 0) {
      // Both sides are multiples of 8, from 8 to 40 pixels wide and either square or 8 high.
      const int side = 8 * (1 + ui.Pick(5));
      const PixelBuffer picture(side, ui.Pick(2) ? side : 8, MakePixel(ui.Pick(256), 0, 0));
      ui.clipboard = {false, *EncodePng(picture)};
    }
    Event e;
    if (ed->session.ViewEditorOpen && ui.Pick(3) == 0) {
      e = RandomViewEvent(ui);
      // A result of 0 means that the window closed, which the session must agree with.
      if (Dispatch(*ed, AppWindow::View, e) == 0) {
        ASSERT_FALSE(ed->session.ViewEditorOpen);
      }
    } else {
      e = RandomMainEvent(ui);
      if (e.kind == EventKind::Menu || e.kind == EventKind::Gadget) {
        if (ui.Pick(40) == 0) OpenViewEditor(*ed);
      }
      if (Dispatch(*ed, AppWindow::Main, e) == 0) {
        // The user left; begin a new run from the start state.
        ed = std::make_unique<Editor>(ui);
        StartUp(*ed);
        origin = ed->doc;
        starts = ed->history.Starts();
        // The checks below are skipped for the event that ended the old run; the new editor is
        // first checked after its own next event.
        continue;
      }
    }
    const std::string model = CheckModelInvariants(ed->doc, ed->session);
    ASSERT_EQ(model, "") << "after event " << i << " kind " << int(e.kind) << " gadget "
                         << int(e.gadget) << " menu " << e.menuId;
    if (!ui.painted.empty()) {
      const std::string colors = CheckCanvasColors(*ed);
      ASSERT_EQ(colors, "") << "after event " << i;
    }
    // Runs even when nothing was painted, which is how a change to the document that forgot its
    // repaint shows up.
    const std::string repaint = CheckCanvasesMatchFullRepaint(*ed, ui.backgrounds);
    ASSERT_EQ(repaint, "") << "after event " << i << " kind " << int(e.kind) << " gadget "
                           << int(e.gadget) << " menu " << e.menuId << " type " << int(e.type);
  }
}

}  // namespace
