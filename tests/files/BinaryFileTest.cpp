/*
 * Checks how bytes and files are read and written, from little-endian values and file name
 * extensions up to whole saves and the message a failed one shows. File tests work in a temporary
 * folder of their own and compare its listing afterwards, so a leftover temporary file fails them.
 * The hook that runs before a rename, the save journal's folder and the umask outlive a single
 * call. A test that sets the hook or the umask therefore has to put it back, or the saves that
 * follow would run under it.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "FileTestKit.h"
#include "app/core/FileCommands.h"
#include "files/BinaryFile.h"
#include "files/LeftTemporaries.h"
#include "files/FileLayout.h"
#include "support/ScriptedUi.h"
#include "support/TempDir.h"

namespace {

TEST(ByteReaderTest, ReadsLittleEndianAndZerosPastTheEnd) {
  const std::vector<uint8_t> bytes = {0x46, 0x50, 0x52, 0x4A, 0xFF, 0x80, 0x01, 0x02};
  ByteReader in(bytes);
  // Reading moves on by the width of the value: these four bytes are used up, and the next read
  // starts at 0xFF.
  EXPECT_EQ(in.U32(), Signature("FPRJ"));
  // The byte 0xFF is read as signed here, while 0x80 below is read as unsigned and stays 128.
  EXPECT_EQ(in.I8(), -1);
  EXPECT_EQ(in.U8(), 0x80);
  // Two bytes left: they keep their places, the missing high bytes are 0.
  EXPECT_EQ(in.U32(), 0x0201u);
  // Reads past the end keep giving 0 and report no error.
  EXPECT_EQ(in.U8(), 0);
  EXPECT_EQ(in.I32(), 0);
}

TEST(ByteWriterTest, WritesLittleEndian) {
  ByteWriter out;
  out.U32(Signature("QVXS"));
  // As an unsigned value, -1 is 0xFFFFFFFF, which comes out as four bytes of 255.
  out.U32(uint32_t(-1));
  out.U8(184);
  // The signature's letters must stand in the file in reading order, and 184 checks that a byte
  // above 127 is kept.
  EXPECT_EQ(Bytes(out.Data().begin(), out.Data().end()), Text("QVXS") + Repeat(4, 255) + Bytes{184});
}

// A name, the extension wanted, and the name that must come out.
struct ExtensionCase {
  const char* name;
  const char* ext;
  const char* expected;
};

class WithExtensionTest : public ::testing::TestWithParam<ExtensionCase> {};

TEST_P(WithExtensionTest, AppendsOnlyWhenTheEndDiffers) {
  EXPECT_EQ(WithExtension(GetParam().name, GetParam().ext), GetParam().expected);
}

// The extension is compared with its dot and without regard to case, at the very end of the name.
// So "demo.FnT" stays as typed, "fnt" still gets ".fnt", and "a.sets" becomes "a.sets.set" because
// it does not end in ".set".
INSTANTIATE_TEST_SUITE_P(Names, WithExtensionTest,
                         ::testing::Values(ExtensionCase{"demo", ".fnt", "demo.fnt"},
                                           ExtensionCase{"demo.FnT", ".fnt", "demo.FnT"},
                                           ExtensionCase{"", ".fnt", ".fnt"},
                                           ExtensionCase{"fnt", ".fnt", "fnt.fnt"},
                                           ExtensionCase{".fnt", ".fnt", ".fnt"},
                                           ExtensionCase{"a.sets", ".set", "a.sets.set"}));

// A save dialog's filters: the name takes the chosen one's extension, in
// place of another filter's at its end.
struct FilterExtensionCase {
  const char* name;
  // Counts from 0 in the list of extensions; a number outside it, such as -1 or 6, leaves the name
  // as it is.
  int filter;
  const char* expected;
};

class WithFilterExtensionTest : public ::testing::TestWithParam<FilterExtensionCase> {};

TEST_P(WithFilterExtensionTest, ReplacesAnotherFiltersExtension) {
  // Two filters may share an extension, as 1 and 2 do, and an empty entry stands for a filter that
  // has none.
  const std::vector<std::string> extensions = {".map", ".asm", ".asm", ".s", ".lst", ""};
  EXPECT_EQ(WithFilterExtension(GetParam().name, extensions, GetParam().filter), GetParam().expected);
}

// Just an extension from the list is replaced, whatever its case. "dir.s/level1.LST" loses ".LST"
// and gets ".s", while the ".s" in the folder's name is left alone. ".v2" belongs to no filter, so
// it counts as part of the name and ".map" is added after it.
INSTANTIATE_TEST_SUITE_P(
    Names, WithFilterExtensionTest,
    ::testing::Values(FilterExtensionCase{"level1.asm", 0, "level1.map"},
                      FilterExtensionCase{"level1.map", 2, "level1.asm"},
                      FilterExtensionCase{"dir.s/level1.LST", 3, "dir.s/level1.s"},
                      FilterExtensionCase{"level1.asm", 1, "level1.asm"},
                      FilterExtensionCase{"level1.Map", 0, "level1.Map"},
                      FilterExtensionCase{"level1", 4, "level1.lst"},
                      FilterExtensionCase{"level1.v2", 0, "level1.v2.map"},
                      FilterExtensionCase{"level1.asm", 5, "level1.asm"},  // no extension: as typed
                      FilterExtensionCase{".asm", 0, ".asm.map"},          // nothing before it
                      FilterExtensionCase{"level1.asm", 6, "level1.asm"},  // no such filter
                      FilterExtensionCase{"level1.asm", -1, "level1.asm"}));

class ReadTest : public ::testing::Test {
 protected:
  TempDir dir;
};

// A limit of 4 on this file of 10 bytes returns 4 bytes but still a size of 10, so a caller can
// tell that it has not seen the whole file. A limit of 100 is no error and returns the 10 bytes
// there are.
TEST_F(ReadTest, ReadsAtMostTheHeadAndTellsTheWholeSize) {
  WriteBytes(dir.File("f"), Repeat(10, 7));
  const struct {
    std::size_t limit, read;
  } cases[] = {{4, 4}, {10, 10}, {100, 10}};
  for (const auto& c : cases) {
    const Result<FileHead> head = ReadInputFile(dir.File("f"), c.limit);
    ASSERT_TRUE(head.Ok()) << head.WhyNot();
    EXPECT_EQ(head->bytes, std::vector<uint8_t>(c.read, 7)) << "limit " << c.limit;
    EXPECT_EQ(head->size, 10u) << "limit " << c.limit;
  }
}

TEST_F(ReadTest, FilesThatCannotBeReadSayWhy) {
  std::filesystem::create_directory(dir.File("folder"));
  // The link's target does not exist. Links are followed, so the reason is that of a missing file
  // and says nothing of a link.
  std::filesystem::create_symlink("nowhere", dir.File("dangling"));
  const struct {
    const char* name;
    std::string whyNot;
  } cases[] = {
      {"missing", "there is no such file"},
      {"dangling", "there is no such file"},
      {"folder", "it is a folder"},
      {"missing/below", "there is no such file"},
  };
  for (const auto& c : cases) {
    const Result<FileHead> head = ReadInputFile(dir.File(c.name), 10);
    ASSERT_FALSE(head.Ok()) << c.name;
    EXPECT_EQ(head.WhyNot(), c.whyNot) << c.name;
  }
}

TEST_F(ReadTest, AFileWithoutPermissionGivesTheSystemsReason) {
  WriteBytes(dir.File("private"), {1});
  ASSERT_EQ(chmod(dir.File("private").c_str(), 0), 0);
  // A privileged user can read a file of mode 0, so the refusal this test needs would not come
  // about.
  if (access(dir.File("private").c_str(), R_OK) == 0) GTEST_SKIP() << "this user reads any file";
  const Result<FileHead> head = ReadInputFile(dir.File("private"), 10);
  ASSERT_FALSE(head.Ok());
  EXPECT_EQ(head.WhyNot(), std::string("it cannot be read: ") + std::strerror(EACCES));
}

// A device or a pipe may never end or never say anything: it is refused at
// once, never waited on, even when a writer holds the pipe open and is silent.
TEST_F(ReadTest, WhatIsNotARegularFileIsRefusedWithoutWaiting) {
  ASSERT_EQ(mkfifo(dir.File("pipe").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo(dir.File("held").c_str(), 0600), 0);
  // Opening a pipe for reading and writing does not wait for another end on Linux, where opening
  // it just for writing would. With this writer present a read would find neither data nor an end,
  // and would hang.
  const int writer = ::open(dir.File("held").c_str(), O_RDWR);
  ASSERT_GE(writer, 0);
  // The link has a font's extension, but what counts is the device it leads to.
  std::filesystem::create_symlink("/dev/zero", dir.File("zeros.fnt"));
  for (const std::string& path : {std::string("/dev/zero"), std::string("/dev/null"),
                                  dir.File("pipe"), dir.File("held"), dir.File("zeros.fnt")}) {
    const Result<FileHead> head = ReadInputFile(path, 1024);
    ASSERT_FALSE(head.Ok()) << path;
    EXPECT_EQ(head.WhyNot(), "it is not a file but a device or a pipe") << path;
  }
  ::close(writer);
}

class AtomicWriteTest : public ::testing::Test {
 protected:
  TempDir dir;
};

TEST_F(AtomicWriteTest, CreatesAndReplacesFiles) {
  const std::string path = dir.File("out.bin");
  ASSERT_TRUE(WriteFileAtomically(path, {1, 2, 3, 4, 5}).Ok());
  EXPECT_EQ(ReadBytes(path), (Bytes{1, 2, 3, 4, 5}));
  // The new content is shorter than the old, so a write over the old bytes in place would leave a
  // tail of four.
  ASSERT_TRUE(WriteFileAtomically(path, {9}).Ok());
  EXPECT_EQ(ReadBytes(path), Bytes{9});
  EXPECT_EQ(FolderListing(dir.Path().string()), std::vector<std::string>{"out.bin"});
}

// A save killed between its write and its rename leaves a temporary file
// that says whose it is; the next save of that file, or a start, removes
// it, and nothing else: not another file's, not one a writer still holds.
TEST_F(AtomicWriteTest, WhatASaveCutShortLeftGoesWithTheNextSave) {
  const std::string target = dir.File("level.gbmap"), other = dir.File("title.gbmap");
  // Finds the marker anywhere in a name, so it also counts files that merely look like
  // temporaries, which the last part of this test relies on.
  const auto leftovers = [&] {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
      if (entry.path().filename().string().find(".gbsave-") != std::string::npos)
        names.push_back(entry.path().filename().string());
    return names;
  };
  // A hook that returns false stops the save after its temporary file is written and before the
  // rename, as a killed program would. The file stays behind and the save reports failure.
  SetBeforeRenameHookForTests([](const std::string&) { return false; });
  EXPECT_FALSE(WriteFileAtomically(target, {1, 2, 3}).Ok());
  EXPECT_FALSE(WriteFileAtomically(other, {4, 5}).Ok());
  SetBeforeRenameHookForTests(nullptr);
  ASSERT_EQ(leftovers().size(), 2u);
  // The leading dot hides the temporary file from ordinary listings.
  EXPECT_EQ(leftovers()[0].rfind(".", 0), 0u);
  EXPECT_FALSE(std::filesystem::exists(target)) << "a cut save never replaces";

  // A writer still at work holds its file: the next save leaves it alone.
  bool nested = false;
  // The hook runs for the inner save too, so without the flag it would start saves without end.
  // The inner save writes {7} to the target while the outer one is still waiting to rename its own
  // file.
  SetBeforeRenameHookForTests([&](const std::string& temp) {
    if (nested) return true;  // the second save goes straight on
    nested = true;
    EXPECT_TRUE(WriteFileAtomically(target, {7}).Ok());
    EXPECT_TRUE(std::filesystem::exists(temp)) << "held by the save under way";
    return true;
  });
  ASSERT_TRUE(WriteFileAtomically(target, {9, 9}).Ok());
  SetBeforeRenameHookForTests(nullptr);
  // The outer save renames last, so its bytes replace the {7} of the inner one.
  EXPECT_EQ(ReadBytes(target), (std::vector<uint8_t>{9, 9}));
  const std::vector<std::string> left = leftovers();
  ASSERT_EQ(left.size(), 1u) << "the level's leftover went, the title's stays";
  EXPECT_EQ(left[0].rfind(".title.gbmap.gbsave-", 0), 0u) << left[0];

  // A start cleans a folder of every unheld leftover, and only those.
  WriteBytes(dir.File(".notes.gbsave-"), {1});   // not a temporary's name
  WriteBytes(dir.File("plain.gbsave-abcdef"), {1});  // not hidden
  RemoveUnheldTemporariesIn(dir.Path());
  // Three names with the marker were there: the title's temporary, one with nothing after the
  // marker and one without the leading dot. The last two do not have the form of a temporary's
  // name and stay.
  EXPECT_EQ(leftovers().size(), 2u) << "only the title's went";
}

// A save anywhere notes its temporary file in the journal's folder until it
// is renamed: a start finds what a killed save left, wherever it was.
TEST_F(AtomicWriteTest, TheJournalFindsWhatACutSaveLeftAnywhere) {
  const std::string journal = dir.File("state"), elsewhere = dir.File("levels");
  std::filesystem::create_directories(journal);
  std::filesystem::create_directories(elsewhere);
  const auto count = [](const std::string& folder) {
    return std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator());
  };
  // From here on a save also leaves a note in this folder while it is under way.
  SetSaveJournalFolder(journal);
  ASSERT_TRUE(WriteFileAtomically(elsewhere + "/done.gbmap", {1}).Ok());
  EXPECT_EQ(count(journal), 0) << "a save that ends takes its note away";
  SetBeforeRenameHookForTests([](const std::string&) { return false; });
  EXPECT_FALSE(WriteFileAtomically(elsewhere + "/cut.gbmap", {1, 2}).Ok());
  SetBeforeRenameHookForTests(nullptr);
  // The cut save did not reach the point where its note is taken away.
  ASSERT_EQ(count(journal), 1);
  ASSERT_EQ(count(elsewhere), 2) << "the saved file and the cut one's temporary";
  // A note naming anything but a temporary file removes nothing.
  WriteBytes(journal + "/saving-abcdef", {'/', 'e', 't', 'c'});
  SetSaveJournalFolder("");
  RemoveJournaledTemporaries(journal);
  // Both notes are gone, the made-up one included, but just the cut save's temporary was removed:
  // the other folder goes from two files to one.
  EXPECT_EQ(count(journal), 0);
  EXPECT_EQ(count(elsewhere), 1);
  EXPECT_TRUE(std::filesystem::exists(elsewhere + "/done.gbmap"));
}

TEST_F(AtomicWriteTest, KeepsThePermissionsOfAReplacedFile) {
  const std::string path = dir.File("shared.bin");
  WriteBytes(path, {0});
  // Setting the mode with chmod is not subject to the umask. A new file under the common umask 022
  // would get 0644, so finding 0664 after the save shows that the old file's mode was carried
  // over.
  ASSERT_EQ(chmod(path.c_str(), 0664), 0);
  ASSERT_TRUE(WriteFileAtomically(path, {1}).Ok());
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  // The mask drops the bits for the file's type and keeps the permissions.
  EXPECT_EQ(st.st_mode & 07777, 0664u);
}

// A new file is as private as the user's umask asks: 0666 less the mask.
TEST_F(AtomicWriteTest, ANewFileFollowsTheUmask) {
  // For example, 0666 without the bits of 027 leaves 0640.
  const struct {
    mode_t umask;
    mode_t mode;
  } cases[] = {{077, 0600}, {027, 0640}, {022, 0644}, {002, 0664}};
  // The umask can be read just by setting it, so this call both fetches the old one and puts a
  // known one in place.
  const mode_t before = umask(022);
  for (const auto& c : cases) {
    const std::string path = dir.File("new" + std::to_string(c.umask) + ".bin");
    umask(c.umask);
    const Result<void> written = WriteFileAtomically(path, {1});
    // The umask belongs to the whole process, so the one under test is in force for the save
    // alone.
    umask(022);
    ASSERT_TRUE(written.Ok()) << written.WhyNot();
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.mode) << "umask " << std::oct << c.umask;
  }
  umask(before);
}

TEST_F(AtomicWriteTest, ALongNameThatFitsTheFolderCanBeSaved) {
  // The name has 244 characters, and common file systems allow 255 bytes. A dot in front and
  // ".gbsave-" behind already take 9 of the 11 that are left, so the temporary's name cannot
  // simply be the full name with additions of any length.
  const std::string name = std::string(240, 'n') + ".fnt";
  ASSERT_TRUE(WriteFileAtomically(dir.File(name), {1, 2}).Ok());
  EXPECT_EQ(FolderListing(dir.Path().string()), std::vector<std::string>{name});
}

TEST_F(AtomicWriteTest, ALinkKeepsNamingTheFileItPointsTo) {
  std::filesystem::create_directory(dir.File("art"));
  WriteBytes(dir.File("art/real.fnt"), {0});
  // A relative target is resolved from the folder the link is in, not from the working directory.
  std::filesystem::create_symlink("art/real.fnt", dir.File("link.fnt"));
  // A rename onto the link's own path would replace the link with a plain file, so the save has to
  // go to the file behind it.
  ASSERT_TRUE(WriteFileAtomically(dir.File("link.fnt"), {7, 7}).Ok());
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.fnt")));
  EXPECT_EQ(ReadBytes(dir.File("art/real.fnt")), (Bytes{7, 7}));
  EXPECT_EQ(FolderListing(dir.File("art")), std::vector<std::string>{"real.fnt"});
}

TEST_F(AtomicWriteTest, AFolderThatDoesNotExistFailsWithItsReason) {
  const std::string path = dir.File("missing/out.bin");
  const Result<void> written = WriteFileAtomically(path, {1});
  ASSERT_FALSE(written.Ok());
  EXPECT_EQ(written.WhyNot(), std::strerror(ENOENT));
  // The missing folder is not created on the way, and no temporary file ends up in its parent.
  EXPECT_TRUE(FolderListing(dir.Path().string()).empty());
}

TEST_F(AtomicWriteTest, AFolderInThePlaceOfTheFileIsLeftAlone) {
  std::filesystem::create_directory(dir.File("taken"));
  const Result<void> written = WriteFileAtomically(dir.File("taken"), {1});
  ASSERT_FALSE(written.Ok());
  // The wording is left open here; the test asks just that some reason is given.
  EXPECT_FALSE(written.WhyNot().empty());
  EXPECT_EQ(FolderListing(dir.Path().string()), std::vector<std::string>{"taken"});
}

TEST_F(AtomicWriteTest, AWriteThatFailsPartWayLeavesTheOldFile) {
  const std::string path = dir.File("old.bin");
  const Bytes old = Repeat(50, 0x5A);
  WriteBytes(path, old);
  // The limit lives inside the lambda, so it is lifted again before the checks run. It allows 16
  // of the 100 bytes, which makes the write fail after it has begun.
  const Result<void> written = [&] {
    FileSizeLimit limit(16);
    return WriteFileAtomically(path, std::vector<uint8_t>(100, 1));
  }();
  ASSERT_FALSE(written.Ok());
  EXPECT_EQ(written.WhyNot(), std::strerror(EFBIG));
  // The old 50 bytes survive because the new ones went to a temporary file, and the rename was not
  // reached.
  EXPECT_EQ(ReadBytes(path), old);
  EXPECT_EQ(FolderListing(dir.Path().string()), std::vector<std::string>{"old.bin"});
}

TEST(SaveBytesOrReportTest, AFailedSaveNamesTheFileAndTheReason) {
  TempDir dir;
  FreshEditor editor;
  ScriptedUi& ui = editor.ui;
  const std::string path = dir.File("missing/out.bin");
  // Unlike WriteFileAtomically, which hands the reason back, this call shows it to the user and
  // returns just whether the save worked.
  EXPECT_FALSE(SaveBytesOrReport(editor.ed, path, {1}));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].title, "Error!");
  EXPECT_NE(ui.messages[0].text.find(path), std::string::npos);
  EXPECT_NE(ui.messages[0].text.find(std::strerror(ENOENT)), std::string::npos);
  EXPECT_EQ(ui.messages[0].buttons, MessageButtons::Ok);
}

TEST(SaveBytesOrReportTest, ASuccessfulSaveIsSilent) {
  TempDir dir;
  FreshEditor editor;
  EXPECT_TRUE(SaveBytesOrReport(editor.ed, dir.File("out.bin"), {1}));
  EXPECT_TRUE(editor.ui.messages.empty());
}

}  // namespace
