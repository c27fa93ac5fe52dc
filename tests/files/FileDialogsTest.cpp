/*
 * Runs each file operation in a table against a scripted user interface with no answer queued, so
 * the dialog it raises is cancelled. The parameterised test compares the recorded dialog with the
 * table row, then checks that the editor still equals a snapshot taken before the operation. A
 * separate test covers the kinds that raise no dialog at all.
 */
#include <gtest/gtest.h>

#include <functional>

#include "FileTestKit.h"

namespace {

struct DialogCase {
  // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
  // and underscores.
  const char* label;
  std::function<void(Editor&)> run;
  bool save;
  const char* title;
  const char* filters;
};

// Descriptions and patterns alternate between the bars. The test compares the whole string, so the
// order of the pairs counts too.
const char kFontFilters[] = "Font (*.fnt)|*.fnt|All files (*.*)|*";
const char kSetFilters[] = "Set (*.set)|*.set|All files (*.*)|*";
const char kSetsFilters[] = "Sets (*.sets)|*.sets|All files (*.*)|*";
const char kColorFilters[] = "Text (*.col)|*.col|All files (*.*)|*";
const char kProjectFilters[] = "Project (*.proj)|*.proj|All files (*.*)|*";
// Project > Open and Save as: projects, and workspaces beside them.
const char kProjectOrWorkspaceFilters[] =
    "Project (*.proj)|*.proj|Workspace (*.gbw)|*.gbw|All files (*.*)|*";
const char kViewFilters[] = "View Editor data (*.ved)|*.ved|All files (*.*)|*";

// The kind is captured by value because the returned function runs long after this call has ended.
std::function<void(Editor&)> Loading(FileKind kind) {
  return [kind](Editor& ed) { LoadFile(ed, kind); };
}
std::function<void(Editor&)> Saving(FileKind kind) {
  return [kind](Editor& ed) { SaveFile(ed, kind); };
}

// A font range expects the same title and filters as a whole font, while saving a project under a
// new name offers workspaces as well.
const DialogCase kDialogs[] = {
    {"LoadFont", Loading(FileKind::Font), false, "Load font (.fnt)", kFontFilters},
    {"SaveFont", Saving(FileKind::Font), true, "Save font (.fnt)", kFontFilters},
    {"SaveRange", Saving(FileKind::Range), true, "Save font (.fnt)", kFontFilters},
    {"LoadSet", Loading(FileKind::Set), false, "Load set (.set)", kSetFilters},
    {"SaveSet", Saving(FileKind::Set), true, "Save set (.set)", kSetFilters},
    {"LoadSets", Loading(FileKind::Sets), false, "Load sets (.sets)", kSetsFilters},
    {"SaveSets", Saving(FileKind::Sets), true, "Save all sets (.sets)", kSetsFilters},
    {"LoadColors", Loading(FileKind::Colors), false, "Load colors (.col)", kColorFilters},
    {"SaveColors", Saving(FileKind::Colors), true, "Save colors (.col)", kColorFilters},
    {"LoadProject", Loading(FileKind::Project), false, "Load project (.proj)", kProjectFilters},
    {"SaveProject", Saving(FileKind::Project), true, "Save project (.proj)", kProjectFilters},
    {"SaveProjectAs", [](Editor& ed) { SaveProject(ed, SaveMode::SaveAs); }, true,
     "Save project (.proj)", kProjectOrWorkspaceFilters},
    {"OpenProjectOrWorkspace", [](Editor& ed) { OpenProjectOrWorkspace(ed); }, false, "Load project (.proj)",
     kProjectOrWorkspaceFilters},
    {"LoadView", Loading(FileKind::View), false, "Load View Editor data (.ved)", kViewFilters},
    {"SaveView", Saving(FileKind::View), true, "Save View Editor data (.ved)", kViewFilters},
};

class FileDialogTest : public ::testing::TestWithParam<DialogCase> {
 protected:
  FreshEditor editor;
  // Refers into editor, so editor must stay declared before it.
  ScriptedUi& ui = editor.ui;
};

TEST_P(FileDialogTest, AsksWithItsTitleAndFiltersAndACancelChangesNothing) {
  // Drops whatever start-up painted, so that the check below sees only repaints caused by the
  // operation.
  ui.painted.clear();
  const Snapshot before(editor);
  GetParam().run(editor.ed);
  // Stops the test here unless there is exactly one dialog, since the next lines index the first
  // element.
  ASSERT_EQ(ui.fileDialogs.size(), 1u);
  EXPECT_EQ(ui.fileDialogs[0].save, GetParam().save);
  EXPECT_EQ(ui.fileDialogs[0].title, GetParam().title);
  EXPECT_EQ(ui.fileDialogs[0].filters, GetParam().filters);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(ui.painted.empty());
  EXPECT_EQ(ui.status.count(2), 0u);
  EXPECT_TRUE(Snapshot(editor) == before);
}

INSTANTIATE_TEST_SUITE_P(Operations, FileDialogTest, ::testing::ValuesIn(kDialogs),
                         [](const auto& info) { return std::string(info.param.label); });

// A font range is only ever saved, and an unknown file neither loaded nor saved.
TEST(KindsWithoutADialog, DoNothing) {
  FreshEditor editor;
  const Snapshot before(editor);
  LoadFile(editor.ed, FileKind::Unknown);
  EXPECT_FALSE(SaveFile(editor.ed, FileKind::Unknown));
  // Loading returns nothing, so the absence of a dialog and the unchanged snapshot are the
  // evidence that it did nothing.
  LoadFile(editor.ed, FileKind::Range);
  EXPECT_TRUE(editor.ui.fileDialogs.empty());
  EXPECT_TRUE(Snapshot(editor) == before);
}

}  // namespace
