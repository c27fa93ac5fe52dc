#include <gtest/gtest.h>

#include <functional>

#include "FileTestKit.h"
#include "files/ColorFile.h"
#include "files/FontFile.h"
#include "files/ProjectFile.h"
#include "files/SetFile.h"
#include "support/ScriptedUi.h"

namespace {

struct DialogCase {
  const char* label;
  std::function<void()> run;
  bool save;
  const char* title;
  const char* filters;
};

const char kFont[] = "Font (*.fnt)|*.fnt|All files (*.*)|*.*";
const char kSet[] = "Set (*.set)|*.set|All files (*.*)|*.*";
const char kSets[] = "Sets (*.sets)|*.sets|All files (*.*)|*.*";
const char kColors[] = "Text (*.col)|*.col|All files (*.*)|*.*";
const char kProject[] = "Project (*.proj)|*.proj|All files (*.*)|*.*";

const DialogCase kDialogs[] = {
    {"LoadFont", LoadFontFile, false, "Load font (.fnt)", kFont},
    {"SaveFont", SaveFontFile, true, "Save font (.fnt)", kFont},
    {"LoadSet", [] { LoadSetFile(1); }, false, "Load set (.set)", kSet},
    {"SaveSet", [] { SaveSetFile(1); }, true, "Save set (.set)", kSet},
    {"LoadSets", [] { LoadSetFile(2); }, false, "Load sets (.sets)", kSets},
    {"SaveSets", [] { SaveSetFile(2); }, true, "Save all sets (.sets)", kSets},
    {"LoadColors", LoadColorFile, false, "Load colors (.col)", kColors},
    {"SaveColors", SaveColorFile, true, "Save colors (.col)", kColors},
    {"LoadProject", LoadProject, false, "Load project (.proj)", kProject},
    {"SaveProjectAs", [] { SaveProject("zapiszjako"); }, true, "Save project (.proj)", kProject},
};

class FileDialogTest : public ::testing::TestWithParam<DialogCase> {
 protected:
  FreshEditor editor;
  ScriptedUi& ui = editor.ui;
};

TEST_P(FileDialogTest, AsksWithItsTitleAndFiltersAndACancelChangesNothing) {
  ui.painted.clear();
  const ModelPicture before;
  GetParam().run();
  ASSERT_EQ(ui.fileDialogs.size(), 1u);
  EXPECT_EQ(ui.fileDialogs[0].save, GetParam().save);
  EXPECT_EQ(ui.fileDialogs[0].title, GetParam().title);
  EXPECT_EQ(ui.fileDialogs[0].filters, GetParam().filters);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(ui.painted.empty());
  EXPECT_EQ(ui.status.count(2), 0u);
  EXPECT_TRUE(ModelPicture() == before);
}

INSTANTIATE_TEST_SUITE_P(Operations, FileDialogTest, ::testing::ValuesIn(kDialogs),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(SetScopeTest, AnUnknownScopeDoesNothing) {
  FreshEditor editor;
  for (int scope : {0, 3, -1}) {
    SaveSetFile(scope);
    LoadSetFile(scope);
  }
  EXPECT_TRUE(editor.ui.fileDialogs.empty());
}

}  // namespace
