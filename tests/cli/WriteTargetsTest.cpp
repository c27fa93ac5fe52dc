// What -o may name, and what is left there: a file is replaced whole, a link
// keeps pointing at its replaced target, a pipe or device is written into,
// and a read-only file or the command's own input is left alone.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "CliTestKit.h"

namespace {

namespace fs = std::filesystem;

// What a target holds beforehand. It is far shorter than a font of 1024 bytes, so old and new
// contents cannot be mistaken for each other.
const Bytes kOld = {'o', 'l', 'd'};

// Font 3 of this project is PatternFontFile(1): what every successful run writes.
Bytes Expected() { return PatternFontFile(1); }

struct TargetCase {
  const char* name;
  // Runs when work.proj is already in the folder, so a case may name it or link to it.
  std::function<std::string(const TempDir&)> prepare;  // makes the target, returns it
  int status;
  const char* message;                                  // in standard error; "" when none
  std::function<void(const TempDir&, const std::string& target)> check;
};

void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

std::string OldFile(const TempDir& dir, const std::string& name, mode_t mode) {
  // The mode is set after the write, since an ordinary user could not write to a file that is
  // already 0444. chmod also sets the exact bits, with no umask applied.
  WriteBytes(dir.File(name), kOld);
  ::chmod(dir.File(name).c_str(), mode);
  return dir.File(name);
}

mode_t ModeOf(const std::string& path) {
  // lstat describes a link itself, not what it points to. Because st starts as zeros, a path that
  // is not there gives mode 0, which matches none of the expected modes or types.
  struct stat st {};
  ::lstat(path.c_str(), &st);
  return st.st_mode;
}

const TargetCase kTargets[] = {
    {"RegularFile", [](const TempDir& d) { return OldFile(d, "out.fnt", 0640); }, 0, "",
     [](const TempDir&, const std::string& t) {
       EXPECT_EQ(ReadBytes(t), Expected());
       // 07777 keeps the permission bits and drops the file type: 0100640 becomes 0640. With the
       // common umask 022 a new file would have 0644, so the mode has to be carried over.
       EXPECT_EQ(ModeOf(t) & 07777, 0640u) << "the replaced file's mode is kept";
     }},
    {"NewFile", [](const TempDir& d) { return d.File("new.fnt"); }, 0, "",
     [](const TempDir&, const std::string& t) { EXPECT_EQ(ReadBytes(t), Expected()); }},
    {"MissingFolder", [](const TempDir& d) { return d.File("no/out.fnt"); }, 1,
     "No such file or directory",
     [](const TempDir& d, const std::string&) { EXPECT_FALSE(fs::exists(d.File("no"))); }},
    {"ReadOnlyFile", [](const TempDir& d) { return OldFile(d, "locked.fnt", 0444); }, 1,
     "it is read-only",
     [](const TempDir&, const std::string& t) {
       EXPECT_EQ(ReadBytes(t), kOld);
       EXPECT_EQ(ModeOf(t) & 07777, 0444u);
     }},
    {"SymbolicLink",
     [](const TempDir& d) {
       fs::create_directory(d.File("art"));
       OldFile(d, "art/real.fnt", 0644);
       // The link's target is relative, so it has to be resolved from the link's folder, not from
       // the directory the test runs in.
       fs::create_symlink("art/real.fnt", d.File("link.fnt"));
       return d.File("link.fnt");
     },
     0, "",
     [](const TempDir& d, const std::string& t) {
       EXPECT_TRUE(fs::is_symlink(t)) << "the link stays";
       EXPECT_EQ(ReadBytes(d.File("art/real.fnt")), Expected());
     }},
    {"PipeWithoutAReader",
     [](const TempDir& d) {
       ::mkfifo(d.File("pipe").c_str(), 0600);
       // Nobody opens the reading end. An ordinary open for writing would wait for a reader, so
       // the command has to find this out without waiting.
       return d.File("pipe");
     },
     1, "nothing reads from it",
     [](const TempDir&, const std::string& t) { EXPECT_TRUE(S_ISFIFO(ModeOf(t))); }},
    {"DeviceNode", [](const TempDir&) { return std::string("/dev/null"); }, 0, "",
     [](const TempDir&, const std::string& t) { EXPECT_TRUE(S_ISCHR(ModeOf(t))) << "still a device"; }},
    {"TheCommandsOwnInput", [](const TempDir& d) { return d.File("work.proj"); }, 1,
     "it is an input of this command",
     [](const TempDir&, const std::string& t) {
       // The project is built a second time to compare with, which relies on the editor saving the
       // same bytes for the same font.
       EXPECT_EQ(ReadBytes(t), EditorProjectFile(PatternFontFile(1)));
     }},
    {"ALinkToTheCommandsOwnInput",
     [](const TempDir& d) {
       // The two paths differ as text, so the input has to be recognised by the file behind the
       // link.
       fs::create_symlink(d.File("work.proj"), d.File("alias.fnt"));
       return d.File("alias.fnt");
     },
     1, "it is an input of this command",
     [](const TempDir& d, const std::string&) {
       EXPECT_EQ(ReadBytes(d.File("work.proj")), EditorProjectFile(PatternFontFile(1)));
     }},
};

class WriteTargetTest : public ::testing::TestWithParam<TargetCase> {};

TEST_P(WriteTargetTest, LeavesWhatTheTargetShouldHold) {
  const TargetCase& c = GetParam();
  TempDir dir;
  WriteBytes(dir.File("work.proj"), EditorProjectFile(PatternFontFile(1)));
  const std::string target = c.prepare(dir);
  const CliRun run = Cli({"extract", dir.File("work.proj"), "--font", "3", "-o", target});
  EXPECT_EQ(run.status, c.status) << run.err;
  // An empty text would be found in any output, so "" stands for a run that must print no error at
  // all.
  if (*c.message) EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  else EXPECT_EQ(run.err, "");
  c.check(dir, target);
}

INSTANTIATE_TEST_SUITE_P(Targets, WriteTargetTest, ::testing::ValuesIn(kTargets),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WriteTarget, APipeWithAReaderGetsTheBytesAndStaysAPipe) {
  TempDir dir;
  WriteBytes(dir.File("work.proj"), EditorProjectFile(PatternFontFile(1)));
  const std::string pipe = dir.File("pipe");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // The reader must be there before the command runs. O_NONBLOCK lets this open return with no
  // writer yet; without it the test would wait here for ever, as the command runs in the same
  // thread afterwards.
  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const CliRun run = Cli({"extract", dir.File("work.proj"), "--font", "3", "-o", pipe});
  EXPECT_EQ(run.status, 0) << run.err;
  // The command can finish before anything is read because 1024 bytes fit in the pipe's buffer.
  // The room for 4096 lets surplus bytes show up.
  Bytes got(4096);
  const ssize_t n = ::read(reader, got.data(), got.size());
  ::close(reader);
  // read gives -1 when it fails; max makes that an empty result, which fails the comparison, where
  // a bare cast would ask for an enormous size.
  got.resize(std::size_t(std::max<ssize_t>(n, 0)));
  EXPECT_EQ(got, Expected());
  EXPECT_TRUE(S_ISFIFO(ModeOf(pipe)));
}

TEST(WriteTarget, DashIsStandardOutput) {
  TempDir dir;
  WriteBytes(dir.File("work.proj"), EditorProjectFile(PatternFontFile(1)));
  const CliRun run = Cli({"extract", dir.File("work.proj"), "--font", "3", "-o", "-"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.OutBytes(), Expected());
  // A file of that name would turn up in the working directory, not in dir.
  EXPECT_FALSE(fs::exists("-"));
}

// Only a process that may give files away can show this.
TEST(WriteTarget, AReplacedFileKeepsItsOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the right to change owners";
  TempDir dir;
  WriteBytes(dir.File("work.proj"), EditorProjectFile(PatternFontFile(1)));
  const std::string target = OldFile(dir, "theirs.fnt", 0664);
  // Owner and group differ from each other and from root's 0, so swapped ids or a new file left to
  // root would be noticed.
  ASSERT_EQ(::chown(target.c_str(), 4321, 4322), 0);
  const CliRun run = Cli({"extract", dir.File("work.proj"), "--font", "3", "-o", target});
  EXPECT_EQ(run.status, 0) << run.err;
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 4321u);
  EXPECT_EQ(st.st_gid, 4322u);
  EXPECT_EQ(st.st_mode & 07777, 0664u);
  EXPECT_EQ(ReadBytes(target), Expected());
}

}  // namespace
