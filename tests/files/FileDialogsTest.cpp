#include <gtest/gtest.h>

#include <functional>

#include "FileTestKit.h"

namespace {

struct DialogCase {
  const char* label;
  std::function<void(Editor&)> run;
  bool save;
  const char* title;
  const char* filters;
};

const char kFont[] = "Font (*.fnt)|*.fnt|All files (*.*)|*";
const char kSet[] = "Set (*.set)|*.set|All files (*.*)|*";
const char kSets[] = "Sets (*.sets)|*.sets|All files (*.*)|*";
const char kColors[] = "Text (*.col)|*.col|All files (*.*)|*";
const char kProject[] = "Project (*.proj)|*.proj|All files (*.*)|*";
const char kView[] = "View Editor data (*.ved)|*.ved|All files (*.*)|*";

std::function<void(Editor&)> Loading(FileKind kind) {
  return [kind](Editor& ed) { LoadFile(ed, kind); };
}
std::function<void(Editor&)> Saving(FileKind kind) {
  return [kind](Editor& ed) { SaveFile(ed, kind); };
}

const DialogCase kDialogs[] = {
    {"LoadFont", Loading(FileKind::Font), false, "Load font (.fnt)", kFont},
    {"SaveFont", Saving(FileKind::Font), true, "Save font (.fnt)", kFont},
    {"SaveRange", Saving(FileKind::Range), true, "Save font (.fnt)", kFont},
    {"LoadSet", Loading(FileKind::Set), false, "Load set (.set)", kSet},
    {"SaveSet", Saving(FileKind::Set), true, "Save set (.set)", kSet},
    {"LoadSets", Loading(FileKind::Sets), false, "Load sets (.sets)", kSets},
    {"SaveSets", Saving(FileKind::Sets), true, "Save all sets (.sets)", kSets},
    {"LoadColors", Loading(FileKind::Colors), false, "Load colors (.col)", kColors},
    {"SaveColors", Saving(FileKind::Colors), true, "Save colors (.col)", kColors},
    {"LoadProject", Loading(FileKind::Project), false, "Load project (.proj)", kProject},
    {"SaveProject", Saving(FileKind::Project), true, "Save project (.proj)", kProject},
    {"SaveProjectAs", [](Editor& ed) { SaveProject(ed, SaveMode::SaveAs); }, true,
     "Save project (.proj)", kProject},
    {"LoadView", Loading(FileKind::View), false, "Load View Editor data (.ved)", kView},
    {"SaveView", Saving(FileKind::View), true, "Save View Editor data (.ved)", kView},
};

class FileDialogTest : public ::testing::TestWithParam<DialogCase> {
 protected:
  FreshEditor editor;
  ScriptedUi& ui = editor.ui;
};

TEST_P(FileDialogTest, AsksWithItsTitleAndFiltersAndACancelChangesNothing) {
  ui.painted.clear();
  const Snapshot before(editor);
  GetParam().run(editor.ed);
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
  LoadFile(editor.ed, FileKind::Range);
  EXPECT_TRUE(editor.ui.fileDialogs.empty());
  EXPECT_TRUE(Snapshot(editor) == before);
}

}  // namespace
