// Files handed over from outside the dialogs (the command line, a drop):
// recognised by content, then by extension, and loaded exactly as their
// dialogs load them.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>

#include "FileTestKit.h"
#include "app/main/Commands.h"
#include "app/Dispatch.h"
#include "app/OpenFiles.h"
#include "app/core/FileCommands.h"
#include "files/FileKinds.h"

namespace {

// A document with something of its own in every part a file holds.
Document Drawn() {
  Document d;
  d.FontBank[1][65].Set(2, 3, true);
  d.FontBank[4][7].Set(0, 0, true);
  d.SetTable[1][0] = 42;
  d.SetTable[9][3] = 11;
  d.colors.ColorRegisters[kPf0] = 3;
  d.ViewMap[3][4] = 17;
  return d;
}

class OpenFilesTest : public FileCommandTest {
 protected:
  std::string Written(FileKind kind, const std::string& name) {
    WriteBytes(dir.File(name), InfoOf(kind).encode(Drawn(), FilePart{}));
    return dir.File(name);
  }
};

struct KindCase {
  FileKind kind;
  const char* name;  // as saved: by its dialog, or renamed
};

class OpenEachKind : public OpenFilesTest, public ::testing::WithParamInterface<KindCase> {};

// The same file through its dialog and from outside gives the same editor.
TEST_P(OpenEachKind, AsItsDialogWould) {
  const std::string path = Written(GetParam().kind, GetParam().name);
  FreshEditor viaDialog;
  viaDialog.ui.fileAnswers.push_back({path, 0});
  switch (GetParam().kind) {
    case FileKind::Project: OpenProject(viaDialog.ed); break;
    case FileKind::Font: LoadFont(viaDialog.ed); break;
    default: LoadFile(viaDialog.ed, GetParam().kind); break;
  }
  FinishEvent(viaDialog.ed, Event{});  // as the dispatcher ends the dialog's event
  OpenFiles(editor.ed, {path});
  EXPECT_TRUE(Now() == Snapshot(viaDialog));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ui.status, viaDialog.ui.status);
  // A view map shows when the view editor opens; everything else at once.
  EXPECT_EQ(ui.painted.empty(), GetParam().kind == FileKind::View);
  EXPECT_EQ(editor.ed.history.CanUndo(), GetParam().kind != FileKind::Project);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, OpenEachKind,
    ::testing::Values(KindCase{FileKind::Project, "game.proj"}, KindCase{FileKind::Font, "art.fnt"},
                      KindCase{FileKind::Set, "one.set"}, KindCase{FileKind::Sets, "all.sets"},
                      KindCase{FileKind::Colors, "warm.col"}, KindCase{FileKind::View, "level.ved"},
                      // Renamed: the signature, or a font's size, still tells.
                      KindCase{FileKind::Project, "game.bak"}, KindCase{FileKind::Sets, "all.set"},
                      KindCase{FileKind::Font, "art"}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& c : n) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return n;
    });

TEST_F(OpenFilesTest, AFontGoesIntoTheCurrentFont) {
  session.CurrentFont = 4;
  const auto first = doc.FontBank[1];
  OpenFiles(editor.ed, {Written(FileKind::Font, "art.fnt")});
  EXPECT_EQ(doc.FontBank[4], Drawn().FontBank[1]);
  EXPECT_EQ(doc.FontBank[1], first);
}

TEST_F(OpenFilesTest, WithoutASignatureTheExtensionTells) {
  // A short .col file is a colour file that is damaged, not a short font.
  WriteBytes(dir.File("empty.col"), Bytes(10, 1));
  const Snapshot before = Now();
  FreshEditor viaDialog;
  viaDialog.ui.fileAnswers.push_back({dir.File("empty.col"), 0});
  LoadFile(viaDialog.ed, FileKind::Colors);
  OpenFiles(editor.ed, {dir.File("empty.col")});
  ASSERT_EQ(ui.messages.size(), 1u);
  ASSERT_EQ(viaDialog.ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, viaDialog.ui.messages[0].title);
  // From outside the dialogs the message names the file, as the command line does.
  EXPECT_EQ(ui.messages[0].text, "Cannot open " + dir.File("empty.col") + ": " + viaDialog.ui.messages[0].text);
  EXPECT_TRUE(Now() == before);
}

TEST_F(OpenFilesTest, OneThatCannotBeOpenedIsToldAndTheOthersStillOpen) {
  WriteBytes(dir.File("big.bin"), Bytes(5000, 7));
  OpenFiles(editor.ed, {dir.File("missing.fnt"), dir.Path().string(), dir.File("big.bin"),
                        Written(FileKind::View, "level.ved")});
  ASSERT_EQ(ui.messages.size(), 3u);
  EXPECT_EQ(ui.messages[0].text, "Cannot open " + dir.File("missing.fnt") + ": there is no such file");
  EXPECT_EQ(ui.messages[1].text, "Cannot open " + dir.Path().string() + ": it is a folder");
  EXPECT_EQ(ui.messages[2].text, "Cannot open " + dir.File("big.bin") + ": it is no file of this program");
  EXPECT_EQ(ui.messages[0].title, "Error!");
  EXPECT_EQ(doc.ViewMap, Drawn().ViewMap);
}

// The desktop's description of the file kinds says what the table says.
TEST(MimeTypes, DescribeEachBinaryKindAsTheTableDoes) {
  std::ifstream in(std::string(GLYPH_TEST_DATA) + "/../../packaging/glyphbench-mime.xml");
  ASSERT_TRUE(in);
  std::stringstream text;
  text << in.rdbuf();
  const std::string xml = text.str();
  const struct {
    FileKind kind;
    const char* type;
  } kinds[] = {{FileKind::Font, "font"},     {FileKind::Set, "set"},
               {FileKind::Sets, "sets"},     {FileKind::Colors, "colors"},
               {FileKind::Project, "project"}, {FileKind::View, "view"},
               {FileKind::Map, "map"},       {FileKind::Workspace, "workspace"}};
  for (const auto& k : kinds) {
    const std::string type = std::string("application/x-glyphbench-") + k.type;
    const std::size_t start = xml.find("<mime-type type=\"" + type + "\">");
    ASSERT_NE(start, std::string::npos) << type;
    const std::string entry = xml.substr(start, xml.find("</mime-type>", start) - start);
    const FileKindInfo& info = InfoOf(k.kind);
    EXPECT_NE(entry.find(std::string("<glob pattern=\"*") + info.extension + "\"/>"),
              std::string::npos) << type;
    const std::string magic = std::string("value=\"") + info.signature + "\"";
    EXPECT_EQ(entry.find("<magic") != std::string::npos, *info.signature != '\0') << type;
    if (*info.signature) {
      EXPECT_NE(entry.find(magic), std::string::npos) << type;
    }
    EXPECT_NE(entry.find("<icon name=\"glyphbench\"/>"), std::string::npos) << type;
  }
}

}  // namespace
