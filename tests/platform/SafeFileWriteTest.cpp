#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <thread>

#include "platform/PendingTemporaryFiles.h"
#include "platform/SafeFileWrite.h"

namespace tarvo {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

struct stat StatOf(const fs::path& path) {
  struct stat st {};
  EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
  return st;
}

// True when the folder's file system has unnamed files.
bool HasUnnamedFiles(const fs::path& folder) {
  UniqueFd fd(::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
  return fd.IsOpen();
}

class SafeFileWriteTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  fs::path Dir() const { return dir_.path().toStdString(); }
  fs::path PathOf(const std::string& name) const { return Dir() / name; }
  // The names in the folder: a write must leave no temporary file behind.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Dir())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  QTemporaryDir dir_;
};

TEST_F(SafeFileWriteTest, NewFileGetsTheUsualModeAndNoTemporaryStays) {
  const fs::path target = PathOf("new.tvo");
  ASSERT_TRUE(WriteFileSafely(target, Bytes("new")).Written());
  EXPECT_EQ(ReadText(target), "new");
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(StatOf(target).st_mode & 07777, 0666 & ~mask);
  EXPECT_EQ(Entries(), std::vector<std::string>{"new.tvo"});
}

TEST_F(SafeFileWriteTest, ReplacingKeepsTheOldMode) {
  for (const mode_t mode : {0600, 0640, 0755}) {
    const fs::path target = PathOf("kept.tvo");
    WriteText(target, "old");
    ASSERT_EQ(::chmod(target.c_str(), mode), 0);
    ASSERT_TRUE(WriteFileSafely(target, Bytes("new")).Written());
    EXPECT_EQ(ReadText(target), "new");
    EXPECT_EQ(StatOf(target).st_mode & 07777, mode) << std::oct << mode;
  }
}

TEST_F(SafeFileWriteTest, ReplacingKeepsTheOwnerWhereAllowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  const fs::path target = PathOf("owned.tvo");
  WriteText(target, "old");
  ASSERT_EQ(::chown(target.c_str(), 65534, 65534), 0);
  ASSERT_TRUE(WriteFileSafely(target, Bytes("new")).Written());
  const struct stat st = StatOf(target);
  EXPECT_EQ(st.st_uid, 65534u);
  EXPECT_EQ(st.st_gid, 65534u);
}

TEST_F(SafeFileWriteTest, ReadOnlyFileIsReplacedOnlyWhenAsked) {
  const fs::path target = PathOf("locked.tvo");
  WriteText(target, "old");
  ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
  EXPECT_EQ(WriteFileSafely(target, Bytes("new")).problem, FileProblem::ReadOnly);
  EXPECT_EQ(ReadText(target), "old");
  EXPECT_EQ(Entries(), std::vector<std::string>{"locked.tvo"});

  WriteRequest asked;
  asked.replaceReadOnly = true;
  ASSERT_TRUE(WriteFileSafely(target, Bytes("new"), asked).Written());
  EXPECT_EQ(ReadText(target), "new");
  EXPECT_EQ(StatOf(target).st_mode & 07777, 0444u);
}

TEST_F(SafeFileWriteTest, LinksAreWrittenThroughToTheirTarget) {
  fs::create_directory(PathOf("real"));
  const fs::path file = PathOf("real/plan.tvo");
  WriteText(file, "old");
  ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
  fs::create_symlink("real/plan.tvo", PathOf("relative.tvo"));
  fs::create_symlink(PathOf("relative.tvo"), PathOf("chain.tvo"));
  fs::create_symlink("real/later.tvo", PathOf("dangling.tvo"));

  for (const char* link : {"relative.tvo", "chain.tvo"}) {
    const std::string text = std::string("through ") + link;
    ASSERT_TRUE(WriteFileSafely(PathOf(link), Bytes(text)).Written()) << link;
    EXPECT_TRUE(fs::is_symlink(PathOf(link))) << link;
    EXPECT_EQ(ReadText(file), text);
    EXPECT_EQ(StatOf(file).st_mode & 07777, 0600u);
  }
  ASSERT_TRUE(WriteFileSafely(PathOf("dangling.tvo"), Bytes("made")).Written());
  EXPECT_TRUE(fs::is_symlink(PathOf("dangling.tvo")));
  EXPECT_EQ(ReadText(PathOf("real/later.tvo")), "made");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"chain.tvo", "dangling.tvo", "real", "relative.tvo"}));
}

TEST_F(SafeFileWriteTest, OnlyRegularFilesAreReplaced) {
  ASSERT_EQ(::mkfifo(PathOf("fifo").c_str(), 0644), 0);
  fs::create_directory(PathOf("folder"));
  fs::create_symlink("fifo", PathOf("link-to-fifo"));
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socketPath = PathOf("socket");
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  std::vector<std::string> names{"fifo", "folder", "link-to-fifo", "socket"};
  // A device node like the system's /dev/null, where this user may make one.
  if (::mknod(PathOf("device").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) {
    names.insert(names.begin(), "device");
  } else {
    std::cout << "no device node case: mknod needs root (CAP_MKNOD)\n";
  }

  for (const std::string& name : names) {
    const mode_t before = StatOf(PathOf(name)).st_mode;
    EXPECT_EQ(WriteFileSafely(PathOf(name), Bytes("x")).problem, FileProblem::NotRegularFile) << name;
    EXPECT_EQ(StatOf(PathOf(name)).st_mode, before) << name << " was replaced";
  }
  ::close(sock);
  EXPECT_EQ(Entries(), names);
}

TEST_F(SafeFileWriteTest, AnInputIsNeverReplacedUnderAnyName) {
  const fs::path input = PathOf("plan.tvo");
  WriteText(input, "input");
  fs::create_symlink("plan.tvo", PathOf("link.png"));
  fs::create_hard_link(input, PathOf("hard.png"));
  WriteRequest request;
  request.inputs = {input.string()};

  for (const fs::path& target : {input, Dir() / "." / "plan.tvo", PathOf("link.png"), PathOf("hard.png")}) {
    EXPECT_EQ(WriteFileSafely(target, Bytes("output"), request).problem, FileProblem::IsAnInput) << target;
  }
  EXPECT_EQ(ReadText(input), "input");
  EXPECT_TRUE(WriteFileSafely(PathOf("other.png"), Bytes("output"), request).Written());
}

TEST_F(SafeFileWriteTest, LongestNamesCanBeWritten) {
  for (const std::size_t length : {242, 250, 255}) {
    const fs::path target = PathOf(std::string(length - 4, 'n') + ".tvo");
    EXPECT_TRUE(WriteFileSafely(target, Bytes("long")).Written()) << length;
    EXPECT_TRUE(WriteFileSafely(target, Bytes("again")).Written()) << length;
    EXPECT_EQ(ReadText(target), "again");
  }
  EXPECT_EQ(Entries().size(), 3u);
}

TEST_F(SafeFileWriteTest, MissingFolderFailsCleanly) {
  const WriteResult result = WriteFileSafely(PathOf("none/plan.tvo"), Bytes("x"));
  EXPECT_EQ(result.problem, FileProblem::Missing);
  EXPECT_TRUE(Entries().empty());
}

TEST_F(SafeFileWriteTest, StreamReplacesTheFileOnlyWhenCommitted) {
  const fs::path target = PathOf("plan.pdf");
  WriteText(target, "old");
  {
    SafeFileStream abandoned(target);
    EXPECT_TRUE(abandoned.Write(Bytes("half")));
    // The file being written: nameless where the file system allows it.
    EXPECT_EQ(Entries().size(), HasUnnamedFiles(Dir()) ? 1u : 2u);
  }
  EXPECT_EQ(ReadText(target), "old");
  EXPECT_EQ(Entries(), std::vector<std::string>{"plan.pdf"});

  SafeFileStream stream(target);
  for (const char* piece : {"one ", "two ", "three"}) EXPECT_TRUE(stream.Write(Bytes(piece)));
  EXPECT_EQ(ReadText(target), "old");
  ASSERT_TRUE(stream.Commit().Written());
  EXPECT_EQ(ReadText(target), "one two three");
  EXPECT_EQ(Entries(), std::vector<std::string>{"plan.pdf"});
  EXPECT_FALSE(stream.Commit().Written());
}

TEST_F(SafeFileWriteTest, StreamRefusesWhatTheWriteRefuses) {
  const fs::path input = PathOf("plan.jwc");
  WriteText(input, "drawing");
  WriteRequest request;
  request.inputs = {input};
  SafeFileStream stream(input, request);
  EXPECT_FALSE(stream.Write(Bytes("picture")));
  EXPECT_EQ(stream.Commit().problem, FileProblem::IsAnInput);
  EXPECT_EQ(ReadText(input), "drawing");
  EXPECT_EQ(Entries(), std::vector<std::string>{"plan.jwc"});
}

// A write that makes only new files replaces nothing: not a file there when
// it starts, nor one that appears under the name while it runs.
TEST_F(SafeFileWriteTest, ANewFileOnlyWriteNeverReplacesOne) {
  WriteRequest fresh;
  fresh.keepExisting = true;
  const fs::path taken = PathOf("plan-a3.pdf");
  WriteText(taken, "the user's");
  EXPECT_EQ(WriteFileSafely(taken, Bytes("printed"), fresh).problem, FileProblem::Exists);
  EXPECT_EQ(ReadText(taken), "the user's");

  const fs::path target = PathOf("plan-a3 (2).pdf");
  SafeFileStream stream(target, fresh);
  EXPECT_TRUE(stream.Write(Bytes("printed")));
  WriteText(target, "came meanwhile");
  EXPECT_EQ(stream.Commit().problem, FileProblem::Exists);
  EXPECT_EQ(ReadText(target), "came meanwhile");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"plan-a3 (2).pdf", "plan-a3.pdf"}));

  const fs::path free = PathOf("plan-a3 (3).pdf");
  ASSERT_TRUE(WriteFileSafely(free, Bytes("printed"), fresh).Written());
  EXPECT_EQ(ReadText(free), "printed");
}

// Runs body in a child process and returns its wait status.
template <typename Body>
int InChild(Body body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    body();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

TEST_F(SafeFileWriteTest, FileSizeLimitIsAFailureWithoutTheSignal) {
  const fs::path target = PathOf("big.tvo");
  WriteText(target, "old");
  const int status = InChild([&] {
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const WriteResult result = WriteFileSafely(target, std::vector<std::uint8_t>(100000, 'x'));
    ::_exit(result.problem == FileProblem::TooLarge ? 42 : 1);
  });
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 42);
  EXPECT_EQ(ReadText(target), "old");
  EXPECT_EQ(Entries(), std::vector<std::string>{"big.tvo"});
}

// A file of its own in a folder others may write (the temporary folder):
// a unique name each time, readable by the user only, whatever the umask.
TEST_F(SafeFileWriteTest, ANewUniqueFileIsTheUsersOwn) {
  const mode_t mask = ::umask(0);
  const CreatedFile first = WriteNewUniqueFile(Dir(), "~ex", ".jwc", Bytes("drawing"));
  const CreatedFile second = WriteNewUniqueFile(Dir(), "~ex", ".jwc", Bytes("other"));
  ::umask(mask);
  ASSERT_TRUE(first.result.Written());
  ASSERT_TRUE(second.result.Written());
  EXPECT_NE(first.path, second.path);
  const fs::path name = fs::path(first.path).filename();
  EXPECT_EQ(name.string().size(), std::string("~exXXXXXX.jwc").size());
  EXPECT_TRUE(name.string().starts_with("~ex")) << name;
  EXPECT_EQ(name.extension(), ".jwc");
  EXPECT_EQ(fs::path(first.path).parent_path(), Dir());
  EXPECT_EQ(ReadText(first.path), "drawing");
  EXPECT_EQ(StatOf(first.path).st_mode & 07777, 0600u);
  EXPECT_EQ(Entries().size(), 2u);
}

TEST_F(SafeFileWriteTest, ANewUniqueFileThatCannotBeWrittenLeavesNothing) {
  const CreatedFile missing = WriteNewUniqueFile(PathOf("none"), "~ex", ".jwc", Bytes("x"));
  EXPECT_EQ(missing.result.problem, FileProblem::Missing);
  EXPECT_TRUE(missing.path.empty());
  const int status = InChild([&] {
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const CreatedFile big = WriteNewUniqueFile(Dir(), "~ex", ".jwc", std::vector<std::uint8_t>(100000, 'x'));
    ::_exit(big.result.problem == FileProblem::TooLarge && big.path.empty() ? 42 : 1);
  });
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 42);
  EXPECT_TRUE(Entries().empty());
}

// The signals that end the program, each as a child that writes meets it.
// A child that starts writing says so through a pipe; then it writes on.

// Runs writing in a child until the signal ends it, once the child has
// written a first piece; the child's status.
int SignalWhileWriting(int signal, const std::function<void(const std::function<void()>& started)>& writing) {
  int ready[2];
  EXPECT_EQ(::pipe(ready), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(ready[0]);
    const rlimit noCore{0, 0};  // the signals that dump a core need not
    ::setrlimit(RLIMIT_CORE, &noCore);
    writing([&] {
      const char byte = 1;
      (void)!::write(ready[1], &byte, 1);
    });
    ::_exit(1);
  }
  ::close(ready[1]);
  char byte = 0;
  const bool started = ::read(ready[0], &byte, 1) == 1;
  ::close(ready[0]);
  if (started) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ::kill(pid, signal);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(started) << "the child never began its write";
  return status;
}

constexpr std::size_t kPiece = std::size_t{1} << 20;

struct SignalCase {
  const char* name;
  int signal;
};

std::string SignalName(const ::testing::TestParamInfo<SignalCase>& info) { return info.param.name; }

// The signals a handler can catch; SIGKILL only an unnamed file escapes.
const std::vector<SignalCase> kCatchableSignals{
    {"Hangup", SIGHUP}, {"Interrupt", SIGINT}, {"Quit", SIGQUIT},    {"Pipe", SIGPIPE},  {"Terminate", SIGTERM},
    {"User1", SIGUSR1}, {"Alarm", SIGALRM},    {"CpuTime", SIGXCPU}, {"Abort", SIGABRT}, {"RealTime", SIGRTMIN + 3}};
std::vector<SignalCase> EverySignal() {
  std::vector<SignalCase> all = kCatchableSignals;
  all.push_back({"Kill", SIGKILL});
  return all;
}

// Where the file system has unnamed files, the file being written has no
// name: whatever ends the program, SIGKILL included, nothing is left.
class UnnamedTemporarySignalTest : public SafeFileWriteTest, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(UnnamedTemporarySignalTest, NothingIsLeftBesideTheTarget) {
  if (!HasUnnamedFiles(Dir())) GTEST_SKIP() << Dir() << ": the file system has no unnamed files";
  const fs::path target = PathOf("plan.pdf");
  WriteText(target, "old");
  const int status = SignalWhileWriting(GetParam().signal, [&](const std::function<void()>& started) {
    SafeFileStream stream(target);
    const std::vector<std::uint8_t> piece(kPiece, 'x');
    stream.Write(piece);
    started();
    while (stream.Write(piece)) {
    }
  });
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), GetParam().signal);
  EXPECT_EQ(Entries(), std::vector<std::string>{"plan.pdf"});
  EXPECT_EQ(ReadText(target), "old");
}

INSTANTIATE_TEST_SUITE_P(Signals, UnnamedTemporarySignalTest, ::testing::ValuesIn(EverySignal()), SignalName);

// Where it has none, a named temporary file goes with every signal that ends
// the program and can be caught.
class NamedTemporarySignalTest : public SafeFileWriteTest, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(NamedTemporarySignalTest, TheTemporaryFileGoesWithTheProgram) {
  const std::string pathTemplate = PathOf(".tarvo-XXXXXX").string();
  const int status = SignalWhileWriting(GetParam().signal, [&](const std::function<void()>& started) {
    PendingTemporaryFile file(pathTemplate, 0, TemporaryNaming::FromTheStart);
    if (!file.IsCreated() || file.Path().empty()) ::_exit(2);
    const std::vector<std::uint8_t> piece(kPiece, 'x');
    (void)!::write(file.Fd().Get(), piece.data(), piece.size());
    started();
    while (::write(file.Fd().Get(), piece.data(), piece.size()) > 0) {
    }
  });
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), GetParam().signal);
  EXPECT_EQ(Entries(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Signals, NamedTemporarySignalTest, ::testing::ValuesIn(kCatchableSignals), SignalName);

// A signal while the file takes the target's place waits for the step to end:
// the target is the old file or the new one, whole, and no other name stays.
class CommitSignalTest : public SafeFileWriteTest, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(CommitSignalTest, TheTargetIsOldOrNewAndNothingElseStays) {
  const fs::path target = PathOf("plan.tvo");
  WriteText(target, "old");
  const int status = SignalWhileWriting(GetParam().signal, [&](const std::function<void()>& started) {
    const std::vector<std::uint8_t> bytes(kPiece, 'x');
    WriteFileSafely(target, bytes);
    started();
    for (;;) WriteFileSafely(target, bytes);
  });
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), GetParam().signal);
  EXPECT_EQ(Entries(), std::vector<std::string>{"plan.tvo"});
  EXPECT_EQ(ReadText(target).size(), kPiece) << "a partial file replaced the old one";
}

INSTANTIATE_TEST_SUITE_P(Signals, CommitSignalTest,
                         ::testing::Values(SignalCase{"Hangup", SIGHUP}, SignalCase{"Interrupt", SIGINT},
                                           SignalCase{"Terminate", SIGTERM}),
                         SignalName);

}  // namespace
}  // namespace tarvo
