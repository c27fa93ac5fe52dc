// Maps and workspaces on the command line: mapfile and map of a map against
// what the map editor makes and exports, workspace and extract packing and
// unpacking files, xex and map of a workspace's map, and their refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "CliTestKit.h"
#include "app/core/FileCommands.h"
#include "app/map/MapEditor.h"
#include "atari/MapExport.h"
#include "cli/CliOptions.h"
#include "files/Codecs.h"
#include "files/Crc32.h"
#include "files/WorkspaceCodec.h"
#include "map/MapTestKit.h"
#include "support/ScriptedUi.h"

namespace {

Bytes FileBytes(const std::vector<uint8_t>& b) { return Bytes(b.begin(), b.end()); }

// Each test gets a folder of its own with a project, a font, colours, a view map, two maps and a
// workspace packed from the project and both maps. Tests compare what a command makes with these
// files or with the maps kept in level and title. The second map's name is not ASCII, so file
// names, --map and messages are tried with such a name too.
class CliWorkspace : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must be written first: Project() reads it back when the workspace is packed below.
    WriteBytes(Path("work.proj"), EditorProjectFile(PatternFontFile(3)));
    WriteBytes(Path("font.fnt"), PatternFontFile(8));
    WriteBytes(Path("colors.col"), EditorColorFile({12, 0x36, 0x28, 0xC6, 0x46, 0x1E},
                                                   {0xFFFFFF, 0, 0x1F77C2, 0x1BB747, 0xCF772C, 0x7B1495}));
    FreshEditor editor;
    // Fills one cell in each column along a diagonal that starts again at the top after the last
    // row: with 40 rows, column 45 sets row 5 to 85.
    for (int c = 0; c < kMapColumns; ++c) editor.doc.ViewMap[c][c % kMapRows] = c + 40;
    editor.ui.fileAnswers.push_back({Path("screen.ved"), 0});
    SaveFile(editor.ed, FileKind::View);
    // The fixed seed gives the same maps in each run. Both draw on one generator, so a change to
    // the first also changes the second.
    std::mt19937 random(5);
    level = RandomMap(random, 70, 30);
    title = RandomMap(random, 40, 3);
    WriteBytes(Path("level.gbmap"), FileBytes(EncodeAtariMap(level)));
    WriteBytes(Path("地図.gbmap"), FileBytes(EncodeAtariMap(title)));
    // The refusal messages and the info listing name the maps in this order, and the refusal tests
    // damage a byte counted from this layout, so a change here has to be followed there.
    const Result<Bytes> w = EncodeWorkspace(Workspace{Project(), {{"level", level}, {"地図", title}}});
    WriteBytes(Path("game.gbw"), FileBytes(*w));
  }
  std::string Path(const std::string& name) const { return dir.File(name); }
  // The document as a reader of work.proj gets it, not as the editor held it, because that is what
  // a packed workspace has to equal.
  Document Project() const { return *DecodeProject(ReadBytes(Path("work.proj"))); }

  TempDir dir;
  AtariMap level, title;
};

// The map editor after the menu item, its file dialog answered.
struct MapWindow {
  MapWindow() { editor.Main(Event::Press(Gadget::MapEditorButton)); }
  // The answer is queued before the event because the file dialog asks for it while the menu item
  // is handled. filter is the position of the file type picked there, which matters for exports.
  void Menu(int id, const std::string& answer, int filter = 0) {
    editor.ui.fileAnswers.push_back({answer, filter});
    editor.Map(Event::Menu(id));
    // An import, save or export that the editor refuses fails here, not in a later comparison of
    // files.
    EXPECT_TRUE(editor.ui.messages.empty());
  }
  FreshEditor editor;
};

// The editor imports the view map once, and each run is compared with that map resized in memory,
// so --width and --height must cut and extend just as Resize does. The cases are the plain 60 x
// 40, a wider but lower map, a height alone in its = form, and a single row of 1024 cells.
TEST_F(CliWorkspace, MapfileIsTheMapEditorsImportOfTheViewMap) {
  for (const char* input : {"work.proj", "screen.ved"}) {
    MapWindow window;
    window.Menu(kImportViewMapMenuId, Path(input));
    window.Menu(kSaveMapAsMenuId, Path("editor.gbmap"));
    const Bytes editorMap = ReadBytes(Path("editor.gbmap"));
    const struct {
      std::vector<std::string> size;
      int width, height;
    } cases[] = {{{}, 60, 40}, {{"--width", "128", "--height", "24"}, 128, 24},
                 {{"--height=10"}, 60, 10}, {{"--width", "1024", "--height", "1"}, 1024, 1}};
    for (const auto& c : cases) {
      std::vector<std::string> args = {"mapfile", Path(input), "-o", Path("cli.gbmap")};
      args.insert(args.end(), c.size.begin(), c.size.end());
      const CliRun run = Cli(args);
      ASSERT_EQ(run.status, 0) << run.err;
      // Decoded anew for each case because Resize works in place; otherwise a case would start
      // from the size and the cut rows of the one before.
      AtariMap expected = *DecodeAtariMap(editorMap);
      expected.Resize(c.width, c.height);
      EXPECT_EQ(ReadBytes(Path("cli.gbmap")), FileBytes(EncodeAtariMap(expected))) << input << " " << c.width;
      // With no size options the file must also equal what the editor saved, with no decoding and
      // encoding in between.
      if (c.size.empty()) {
        EXPECT_EQ(ReadBytes(Path("cli.gbmap")), editorMap) << input;
      }
    }
  }
}

// The position in MapFormats() serves as the filter number of the export dialog. An unknown name
// gives -1, which cannot be used as an index, so the caller takes its names from MapFormatNames().
int ExportFilter(const std::string& cliName) {
  const auto formats = MapFormats();
  for (std::size_t i = 0; i < formats.size(); ++i)
    if (cliName == formats[i].cliName) return int(i);
  return -1;
}

// map of a map file or of a workspace's map: the map editor's Export... of it.
TEST_F(CliWorkspace, MapOfAMapIsWhatTheMapEditorExports) {
  // No project is loaded in this window, while game.gbw carries one, so equal bytes show that an
  // export depends on the map alone.
  MapWindow window;
  window.Menu(kOpenMapMenuId, Path("level.gbmap"));
  for (const std::string& format : MapFormatNames()) {
    // The editor's file names end in the extension of the format's filter.
    const std::string editorFile = Path("editor-" + format + MapFormatExtensions()[std::size_t(ExportFilter(format))]);
    window.Menu(kExportMapMenuId, editorFile, ExportFilter(format));
    const Bytes expected = ReadBytes(editorFile);
    for (const std::vector<std::string>& input :
         {std::vector<std::string>{Path("level.gbmap")}, {Path("game.gbw"), "--map", "level"}}) {
      std::vector<std::string> args = {"map", "--format", format, "-o", Path("cli.out")};
      // The input goes in right after the command word, which gives for the workspace: map
      // game.gbw --map level --format and so on.
      args.insert(args.begin() + 1, input.begin(), input.end());
      const CliRun run = Cli(args);
      ASSERT_EQ(run.status, 0) << run.err;
      EXPECT_EQ(ReadBytes(Path("cli.out")), expected) << format << " of " << input[0];
    }
  }
  // The 40 x 3 title must come out as its 120 cells. They are taken from the map in memory, so
  // this check does not lean on the editor's export.
  const CliRun raw = Cli({"map", Path("game.gbw"), "--map", "地図", "--format", "raw", "-o", "-"});
  EXPECT_EQ(raw.OutBytes(), FileBytes(title.cells)) << "all W x H cells, row by row";
}

TEST_F(CliWorkspace, WorkspacePacksTheProjectAndTheMapsInTheirOrder) {
  // The maps are given in the opposite order to game.gbw. Sorting by name would put level first,
  // so only the order of the command line passes.
  const CliRun run = Cli({"workspace", Path("work.proj"), Path("地図.gbmap"), Path("level.gbmap"), "-o",
                          Path("packed.gbw")});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const Result<DecodedWorkspace> packed = DecodeWorkspace(ReadBytes(Path("packed.gbw")));
  ASSERT_TRUE(packed.Ok()) << packed.WhyNot();
  EXPECT_TRUE(packed->workspace == (Workspace{Project(), {{"地図", title}, {"level", level}}}));

  // A project without maps makes a workspace too. Here the bytes themselves are compared, not the
  // decoded contents.
  const CliRun alone = Cli({"workspace", Path("work.proj"), "-o", "-"});
  ASSERT_EQ(alone.status, 0) << alone.err;
  EXPECT_EQ(alone.OutBytes(), FileBytes(*EncodeWorkspace(Workspace{Project(), {}})));
}

// With no part named, a workspace gives back its project; --map and --font pick one part. The
// expected bytes are those SetUp put in, so unpacking must restore them exactly. All cases write
// to the same file, and the long project is followed by shorter maps, so bytes left over at the
// end would show.
TEST_F(CliWorkspace, ExtractGivesBackTheFilesThatWerePacked) {
  const struct {
    std::vector<std::string> args;
    Bytes expected;
  } cases[] = {
      {{"extract", Path("game.gbw"), "-o", Path("out")}, ReadBytes(Path("work.proj"))},
      {{"extract", Path("game.gbw"), "--map", "level", "-o", Path("out")}, ReadBytes(Path("level.gbmap"))},
      {{"extract", Path("game.gbw"), "--map=地図", "-o", Path("out")}, ReadBytes(Path("地図.gbmap"))},
      {{"extract", Path("game.gbw"), "--font", "3", "-o", Path("out")}, PatternFontFile(3)},
  };
  for (const auto& c : cases) {
    const CliRun run = Cli(c.args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadBytes(Path("out")), c.expected) << testing::PrintToString(c.args);
  }
  // These are the project's own colours; colors.col holds other ones and is not in the workspace.
  const CliRun colors = Cli({"extract", Path("game.gbw"), "--colors", "-o", "-"});
  EXPECT_EQ(colors.OutBytes(), Cli({"extract", Path("work.proj"), "--colors", "-o", "-"}).OutBytes());
}

// A workspace's map shows in the workspace's own fonts and colours.
TEST_F(CliWorkspace, XexOfAWorkspaceMapNeedsNoProject) {
  // The second case adds --colors, which a workspace's map accepts although --project and --font
  // are refused with it.
  const struct {
    std::vector<std::string> workspace, mapAndProject;
  } cases[] = {
      {{"--map", "level"}, {Path("level.gbmap"), "--project", Path("work.proj")}},
      {{"--map", "level", "--colors", Path("colors.col")},
       {Path("level.gbmap"), "--project", Path("work.proj"), "--colors", Path("colors.col")}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> a = {"xex", Path("game.gbw"), "-o", "-"}, b = {"xex", "-o", "-"};
    a.insert(a.end(), c.workspace.begin(), c.workspace.end());
    b.insert(b.end(), c.mapAndProject.begin(), c.mapAndProject.end());
    const CliRun fromWorkspace = Cli(a), fromFiles = Cli(b);
    ASSERT_EQ(fromWorkspace.status, 0) << fromWorkspace.err;
    ASSERT_EQ(fromFiles.status, 0) << fromFiles.err;
    // Two empty outputs would compare equal as well, so that is ruled out first.
    EXPECT_FALSE(fromWorkspace.out.empty());
    EXPECT_EQ(fromWorkspace.out, fromFiles.out);
  }
}

TEST_F(CliWorkspace, InfoListsTheMapsWithTheirSizes) {
  const CliRun run = Cli({"info", Path("game.gbw")});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::size_t size = ReadBytes(Path("game.gbw")).size();
  // rfind from position 0 can match only at the very start, which makes this a test of the prefix.
  EXPECT_EQ(run.out.rfind(Path("game.gbw") + ": workspace file (.gbw), " + std::to_string(size) + " bytes\n", 0), 0u)
      << run.out;
  // The counts follow from EditorProjectFile: font 3 is the pattern font, with something in each
  // of its 128 characters, and two of the 60 x 40 view map cells are set.
  for (const char* line : {"  font 3: 128 of 128 characters drawn\n", "  view map: 2 of 2400 cells filled\n",
                           "  2 maps\n  map 'level': 70 x 30 cells\n  map '地図': 40 x 3 cells\n"})
    EXPECT_NE(run.out.find(line), std::string::npos) << run.out;
}

// A later version's optional chunk: the map is read, and the user told once.
TEST_F(CliWorkspace, SkippedChunksAreToldOnce) {
  Bytes file = ReadBytes(Path("game.gbw"));
  // A chunk with no data: four letters of name, four bytes of length, here 0, and a CRC that
  // covers just the name. The CRC is stored lowest byte first, so 0x11223344 would become 44 33 22
  // 11.
  const Bytes note = {'n', 'o', 't', 'e', 0, 0, 0, 0};
  const uint32_t crc = Crc32(std::vector<uint8_t>{'n', 'o', 't', 'e'});
  Bytes chunk = note + Bytes{uint8_t(crc), uint8_t(crc >> 8), uint8_t(crc >> 16), uint8_t(crc >> 24)};
  // Both copies go in front of the last 12 bytes, which is the size of a chunk without data, so
  // the file still ends as before. end() is asked for again because an insert can move the
  // vector's storage.
  file.insert(file.end() - 12, chunk.begin(), chunk.end());
  file.insert(file.end() - 12, chunk.begin(), chunk.end());
  WriteBytes(Path("later.gbw"), file);
  const CliRun run = Cli({"map", Path("later.gbw"), "--map", "地図", "--format", "raw", "-o", "-"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.OutBytes(), FileBytes(title.cells));
  // The whole text is compared, not searched: two skipped chunks of one name must give one warning
  // that names it once.
  EXPECT_EQ(run.err, "glyphbench-cli: warning: " + Path("later.gbw") +
                         ": left out optional parts this version does not know ('note'); saving the "
                         "workspace does not keep them\n");
}

struct Refusal {
  // Also becomes the name of the test, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  std::vector<std::string> args;
  // In this table 2 marks options that do not fit each other or the kind of input, and 1 marks a
  // file or a name that cannot be used.
  int status;
  std::vector<std::string> message;  // each in standard error; {dir} is the folder
};

// The table is built before any test has its folder, so paths carry {dir} until the test expands
// them. Rows with -o name {dir}/out, whose absence is checked afterwards, except
// PackedOverAnInput, which aims at one of its own inputs. MapOfUnknownName asks for 'Level' to
// show that upper and lower case count in names.
const Refusal kRefusals[] = {
    {"MapWithoutMapName", {"map", "{dir}/game.gbw", "--format", "raw", "-o", "{dir}/out"}, 2,
     {"{dir}/game.gbw is a workspace: choose one of its maps with --map NAME (level, 地図)"}},
    {"MapOfUnknownName", {"map", "{dir}/game.gbw", "--map", "Level", "--format", "raw", "-o", "{dir}/out"}, 1,
     {"glyphbench-cli: {dir}/game.gbw: it has no map named 'Level'; its maps: level, 地図"}},
    {"XexOfUnknownName", {"xex", "{dir}/game.gbw", "--map", "nope", "-o", "{dir}/out"}, 1,
     {"{dir}/game.gbw: it has no map named 'nope'"}},
    {"ExtractOfUnknownName", {"extract", "{dir}/game.gbw", "--map", "nope", "-o", "{dir}/out"}, 1,
     {"{dir}/game.gbw: it has no map named 'nope'"}},
    {"XexWithoutMapName", {"xex", "{dir}/game.gbw", "-o", "{dir}/out"}, 2, {"choose one of its maps with --map NAME"}},
    {"XexWithAProject", {"xex", "{dir}/game.gbw", "--map", "level", "--project", "{dir}/work.proj", "-o", "{dir}/out"}, 2,
     {"--project goes with a map (.gbmap); {dir}/game.gbw is a workspace, with a project of its own"}},
    {"XexWithAFont", {"xex", "{dir}/game.gbw", "--map", "level", "--font", "2", "-o", "{dir}/out"}, 2,
     {"{dir}/game.gbw is a workspace's map: its rows choose"}},
    {"MapOfAMapWithBlank", {"map", "{dir}/level.gbmap", "--blank", "3", "--format", "raw", "-o", "{dir}/out"}, 2,
     {"{dir}/level.gbmap is a map: its rows choose", "--blank do not apply"}},
    {"MapNameOfAProject", {"map", "{dir}/work.proj", "--map", "level", "--format", "raw", "-o", "{dir}/out"}, 2,
     {"--map chooses a map of a workspace (.gbw); {dir}/work.proj is a project file (.proj)"}},
    {"MapNameOfAMapFile", {"xex", "{dir}/level.gbmap", "--map", "level", "-o", "{dir}/out"}, 2,
     {"--map chooses a map of a workspace (.gbw); {dir}/level.gbmap is a map file (.gbmap)"}},
    {"DamagedWorkspace", {"map", "{dir}/damaged.gbw", "--map", "level", "--format", "raw", "-o", "{dir}/out"}, 1,
     {"{dir}/damaged.gbw: the MAP chunk at byte 22392 is damaged"}},
    {"InfoOfADamagedWorkspace", {"info", "{dir}/damaged.gbw"}, 1,
     {"{dir}/damaged.gbw: damaged workspace file: the MAP chunk at byte 22392 is damaged"}},
    {"ExtractOfAProjectWithoutPart", {"extract", "{dir}/work.proj", "-o", "{dir}/out"}, 2,
     {"{dir}/work.proj is a project: extract needs exactly one of --font N, --sets, --colors, --view"}},
    {"ExtractTwoParts", {"extract", "{dir}/game.gbw", "--map", "level", "--sets", "-o", "{dir}/out"}, 2,
     {"extract needs exactly one of"}},
    {"PackedNamesAlike", {"workspace", "{dir}/work.proj", "{dir}/level.gbmap", "{dir}/sub/level.gbmap", "-o", "{dir}/out"}, 1,
     {"{dir}/sub/level.gbmap: its map would be named 'level' like that of {dir}/level.gbmap; each map of a "
      "workspace has a name of its own"}},
    {"PackedFont", {"workspace", "{dir}/work.proj", "{dir}/font.fnt", "-o", "{dir}/out"}, 1,
     {"{dir}/font.fnt: is a font file (.fnt), not a map (.gbmap)"}},
    {"PackedMissingMap", {"workspace", "{dir}/work.proj", "{dir}/gone.gbmap", "-o", "{dir}/out"}, 1,
     {"{dir}/gone.gbmap: there is no such file"}},
    {"PackedNameTooLong", {"workspace", "{dir}/work.proj", "{dir}/" + std::string(65, 'n') + ".gbmap", "-o", "{dir}/out"}, 1,
     {"its name '" + std::string(65, 'n') + "' cannot name a map: a map's name is 1 to 64 bytes, not 65"}},
    {"PackedWorkspace", {"workspace", "{dir}/game.gbw", "-o", "{dir}/out"}, 1,
     {"{dir}/game.gbw: is a workspace file (.gbw), not a project (.proj)"}},
    {"PackedFontAsProject", {"workspace", "{dir}/font.fnt", "-o", "{dir}/out"}, 1,
     {"{dir}/font.fnt: is a font file (.fnt), not a project (.proj)"}},
    {"PackedOverAnInput", {"workspace", "{dir}/work.proj", "{dir}/level.gbmap", "-o", "{dir}/level.gbmap"}, 1,
     {"{dir}/level.gbmap: it is an input of this command"}},
    {"MapfileOfAMap", {"mapfile", "{dir}/level.gbmap", "-o", "{dir}/out"}, 1,
     {"{dir}/level.gbmap: is a map file (.gbmap), not a project (.proj) or a view editor map (.ved)"}},
    {"MapfileOfMissingFile", {"mapfile", "{dir}/gone.ved", "-o", "{dir}/out"}, 1, {"{dir}/gone.ved: there is no such file"}},
};

// Searches from the start after each replacement until no {dir} is left, which relies on the
// folder's own path not containing that text.
std::string Expand(std::string text, const TempDir& dir) {
  const std::string key = "{dir}";
  for (std::size_t at; (at = text.find(key)) != std::string::npos;)
    text.replace(at, key.size(), dir.Path().string());
  return text;
}

// GoogleTest finds this through the argument's namespace and prints the name in place of the
// struct's bytes, so it has to stay beside Refusal.
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

// The parameter comes from WithParamInterface because the fixture already derives from Test. Each
// row runs SetUp again and so has fresh files to spoil.
class CliWorkspaceRefusal : public CliWorkspace, public ::testing::WithParamInterface<Refusal> {};

TEST_P(CliWorkspaceRefusal, NamesTheFileAndWritesNothing) {
  std::filesystem::create_directory(dir.Path() / "sub");
  // One copy has the same name in another folder, so both maps would be called level. The other
  // has a name of 65 bytes, one more than a map's name may have.
  std::filesystem::copy_file(Path("level.gbmap"), Path("sub/level.gbmap"));
  std::filesystem::copy_file(Path("level.gbmap"), Path(std::string(65, 'n') + ".gbmap"));
  Bytes damaged = ReadBytes(Path("game.gbw"));
  // The first MAP chunk begins at byte 22392, and 40 bytes on is past its name and length.
  // Flipping one bit there damages the contents but not the place that the message reports. If the
  // layout of the project or workspace changes, this number and those in kRefusals change
  // together.
  damaged[22392 + 40] ^= 1;
  WriteBytes(Path("damaged.gbw"), damaged);
  const Bytes levelBefore = ReadBytes(Path("level.gbmap"));
  std::vector<std::string> args;
  for (const std::string& a : GetParam().args) args.push_back(Expand(a, dir));
  const CliRun run = Cli(args);
  EXPECT_EQ(run.status, GetParam().status) << run.err;
  for (const std::string& part : GetParam().message)
    EXPECT_NE(run.err.find(Expand(part, dir)), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(Path("out")));
  // Matters most for PackedOverAnInput, whose -o is this file: the refusal has to come before
  // anything is written.
  EXPECT_EQ(ReadBytes(Path("level.gbmap")), levelBefore);
  // The report of info belongs on standard output, so that is not checked for it. The other
  // commands must leave it empty, since it can carry their result.
  if (GetParam().args[0] != "info") {
    EXPECT_EQ(run.out, "");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, CliWorkspaceRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
