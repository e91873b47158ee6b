// Paths, the instance lock and the file rules.
#include "platform/executable.h"
#include "platform/files.h"
#include "platform/instance_lock.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillet::platform {
namespace {

namespace fs = std::filesystem;

TEST(Executable, FolderKeepsCaseAndHasNoTrailingSlash) {
    struct {
        const char* path;
        const char* folder;
    } rows[] = {
        {"/home/Ann/Tools/Calc/quillet", "/home/Ann/Tools/Calc"},
        {"/quillet", "/"},
        {"quillet", "qu"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(folderOf(row.path), row.folder);
    }
}

// A copy of a program in a folder of its own finds itself there, by its full path, links
// resolved: that path decides where its files go.
TEST(Executable, ACopyFindsItsOwnPath) {
    const testing::TempFolder root("exe");
    const fs::path dir = root / "My Tools";
    fs::create_directories(dir);
    const fs::path copy = dir / "copied-test";
    fs::copy_file("/proc/self/exe", copy);
    fs::permissions(copy, fs::perms::owner_all);
    fs::create_symlink(copy, dir / "link");
    for (const fs::path& started : {copy, dir / "link"}) {
        SCOPED_TRACE(started.string());
        const std::string command =
            "'" + started.string() + "' --gtest_filter=Executable.PrintPath 2>/dev/null";
        std::FILE* out = popen(command.c_str(), "r");
        ASSERT_TRUE(out);
        char line[4096] = {};
        std::string printed;
        while (std::fgets(line, sizeof line, out))
            if (std::string_view(line).starts_with("path="))
                printed = std::string(line + 5, std::strcspn(line + 5, "\n"));
        pclose(out);
        EXPECT_EQ(printed, copy.string());
    }
}

// Run by the test above in the copy: prints the copy's own path.
TEST(Executable, PrintPath) {
    std::printf("path=%s\n", executablePath().c_str());
}

TEST(InstanceLock, OneCopyPerExecutablePath) {
    const std::string me = "/opt/quillet-" + std::to_string(getpid()) + "/quillet";
    InstanceLock first(me);
    ASSERT_EQ(first.outcome(), InstanceLock::Outcome::Acquired);
    {
        InstanceLock second(me);
        EXPECT_EQ(second.outcome(), InstanceLock::Outcome::HeldElsewhere);
        InstanceLock elsewhere(me + "2");
        EXPECT_EQ(elsewhere.outcome(), InstanceLock::Outcome::Acquired);
    }
    // Case matters: another case is another path.
    InstanceLock upper("/OPT/quillet-" + std::to_string(getpid()) + "/quillet");
    EXPECT_EQ(upper.outcome(), InstanceLock::Outcome::Acquired);
}

TEST(InstanceLock, LockNamesAreAnEscapeOfThePath) {
    EXPECT_EQ(InstanceLock::lockName("/home/a/quillet"), "%2Fhome%2Fa%2Fquillet");
    // Paths that a plain substitution would have given one name keep apart.
    const std::string pairs[][2] = {{"/a/x_y/quillet", "/a/x/y/quillet"},
                                    {"/a/%2F/quillet", "/a///quillet"},
                                    {"/a/b%/quillet", "/a/b%25/quillet"}};
    for (const auto& [one, other] : pairs) {
        SCOPED_TRACE(one);
        EXPECT_NE(InstanceLock::lockName(one), InstanceLock::lockName(other));
    }
    const std::string longPath = "/" + std::string(300, 'x') + "/quillet";
    const std::string name = InstanceLock::lockName(longPath);
    EXPECT_EQ(name.size(), 255U);
    EXPECT_EQ(name.substr(0, 10), "%2Fxxxxxxx");
    EXPECT_NE(name, InstanceLock::lockName(longPath + "2"));
}

// Without a runtime folder, a shared temporary folder that someone else has taken (a folder
// open to all, a file, a link) is passed over for a folder under the home; two copies still
// refuse each other there.
class SquattedTemporaryFolder : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(m_root / "tmp");
        fs::create_directories(m_root / "home");
        for (const char* name : {"XDG_RUNTIME_DIR", "XDG_STATE_HOME", "TMPDIR", "HOME"})
            if (const char* v = std::getenv(name))
                m_saved.emplace_back(name, v);
        unsetenv("XDG_RUNTIME_DIR");
        unsetenv("XDG_STATE_HOME");
        setenv("TMPDIR", (m_root / "tmp").c_str(), 1);
        setenv("HOME", (m_root / "home").c_str(), 1);
    }
    void TearDown() override {
        for (const char* name : {"XDG_RUNTIME_DIR", "XDG_STATE_HOME", "TMPDIR", "HOME"})
            unsetenv(name);
        for (const auto& [name, value] : m_saved)
            setenv(name.c_str(), value.c_str(), 1);
    }
    fs::path squat() const { return m_root / "tmp" / ("quillet-rv-" + std::to_string(getuid())); }

    const testing::TempFolder m_root{"squat"};
    std::vector<std::pair<std::string, std::string>> m_saved;
};

TEST_F(SquattedTemporaryFolder, TheLockMovesToTheHome) {
    const std::string home = (m_root / "home" / ".local/state/quillet-rv").string();
    const std::string me = "/opt/q" + std::to_string(getpid()) + "/quillet";
    const auto squats = {
        +[](const fs::path& p) {
            fs::create_directory(p);
            fs::permissions(p, fs::perms::all);
        },
        +[](const fs::path& p) { std::ofstream(p) << "x"; },
        +[](const fs::path& p) { fs::create_directory_symlink("/", p); },
    };
    for (const auto& make : squats) {
        fs::remove_all(squat());
        make(squat());
        EXPECT_EQ(InstanceLock::lockFolders(), std::vector<std::string>{home});
        InstanceLock first(me);
        EXPECT_EQ(first.outcome(), InstanceLock::Outcome::Acquired);
        InstanceLock second(me);
        EXPECT_EQ(second.outcome(), InstanceLock::Outcome::HeldElsewhere);
    }
    EXPECT_EQ(fs::status(home).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(SquattedTemporaryFolder, CopiesWithAndWithoutARuntimeFolderMeet) {
    const fs::path runtime = m_root / "runtime";
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    const std::string me = "/opt/q" + std::to_string(getpid()) + "/quillet";
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    InstanceLock first(me);
    ASSERT_EQ(first.outcome(), InstanceLock::Outcome::Acquired);
    unsetenv("XDG_RUNTIME_DIR");
    InstanceLock second(me);
    EXPECT_EQ(second.outcome(), InstanceLock::Outcome::HeldElsewhere);
}

TEST_F(SquattedTemporaryFolder, NoSafePlaceLeavesTheGuardUnavailable) {
    std::ofstream(squat()) << "x";
    setenv("HOME", "/proc", 1); // not ours: nothing can be made there
    EXPECT_TRUE(InstanceLock::lockFolders().empty());
    EXPECT_EQ(InstanceLock("/opt/q/quillet").outcome(), InstanceLock::Outcome::Unavailable);
}

class Files : public ::testing::Test {
protected:
    std::string path(const char* name) const { return (m_dir / name).string(); }

    const testing::TempFolder m_dir{"files"};
};

TEST_F(Files, OpenCreateAndAppendRules) {
    const std::string f = path("f");
    EXPECT_FALSE(File::openForAppend(f)); // never creates
    EXPECT_FALSE(exists(f));
    ASSERT_TRUE(File::createNew(f)->append("ab"));
    EXPECT_FALSE(File::createNew(f)); // exclusive
    ASSERT_TRUE(File::openForAppend(f)->append("cd"));
    EXPECT_EQ(readWholeFile(f), "abcd");
    EXPECT_EQ(File::openForAppend(f)->size(), 4);
    EXPECT_TRUE(removeFile(f));
    EXPECT_FALSE(removeFile(f));
    EXPECT_FALSE(readWholeFile(f));
}

// A read takes the whole file, whatever size it reported: a large one, and one that says
// it is empty and is not (the kernel's own files).
TEST_F(Files, ReadWholeFileTakesEveryByte) {
    std::string large;
    for (int i = 0; large.size() < 300000; ++i)
        large += std::to_string(i) + "\r\n";
    const std::string f = path("large");
    ASSERT_TRUE(File::createNew(f)->append(large));
    EXPECT_EQ(readWholeFile(f), large);
    // Some tens of kilobytes, told as 0: read in several steps past the first guess.
    const std::optional<std::string> maps = readWholeFile("/proc/self/smaps");
    ASSERT_TRUE(maps);
    EXPECT_GT(maps->size(), 16384U);
    EXPECT_TRUE(maps->ends_with('\n'));
    EXPECT_NE(maps->rfind("VmFlags:"), std::string::npos);
}

// Nothing but a regular file with one name is read or written: no link leads a write
// elsewhere, and no pipe or device makes a call wait or read without end.
TEST_F(Files, OnlyARegularFileWithOneName) {
    const std::string target = path("target");
    std::ofstream(target) << "secret";
    fs::create_symlink(target, path("symlink"));
    fs::create_symlink(path("nowhere"), path("dangling"));
    fs::create_hard_link(target, path("hardlink"));
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", path("zero"));
    fs::create_directory(path("folder"));
    for (const char* name : {"symlink", "dangling", "hardlink", "fifo", "zero", "folder"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(exists(path(name)));
        EXPECT_FALSE(File::openForAppend(path(name)));
        EXPECT_FALSE(File::createNew(path(name)));
        EXPECT_FALSE(readWholeFile(path(name)));
    }
    EXPECT_FALSE(readWholeFile("/dev/zero"));
    EXPECT_FALSE(File::openForAppend("/dev/null"));
    createIfMissing(path("dangling"), "x"); // a dangling link is not followed to create
    EXPECT_FALSE(exists(path("nowhere")));
    std::string kept;
    std::getline(std::ifstream(target), kept);
    EXPECT_EQ(kept, "secret");
}

// A write that the disk cuts short leaves the file as it was (here the file size limit
// plays the full disk).
TEST_F(Files, AWriteGoesInWholeOrNotAtAll) {
    const std::string f = path("log");
    ASSERT_TRUE(File::createNew(f)->append("first\r\n"));
    struct rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 10;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool longWrite = File::openForAppend(f)->append("second line\r\n");
    const bool shortWrite = File::openForAppend(f)->append("x\r\n");
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(longWrite);
    EXPECT_TRUE(shortWrite);
    EXPECT_EQ(readWholeFile(f), "first\r\nx\r\n");

    // A file made whole or not at all: what could not be written is not left half done.
    setrlimit(RLIMIT_FSIZE, &small);
    std::signal(SIGXFSZ, SIG_IGN);
    createIfMissing(path("const"), "Sin(Pi/2)\r\nCos(Pi/2)\r\n");
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(exists(path("const")));
}

} // namespace
} // namespace quillet::platform
