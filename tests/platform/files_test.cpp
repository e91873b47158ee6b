// Paths, the instance lock and the file rules.
#include "platform/executable.h"
#include "platform/files.h"
#include "platform/instance_lock.h"

#include <gtest/gtest.h>

#include <filesystem>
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
    EXPECT_EQ(executablePath().front(), '/');
    EXPECT_TRUE(fs::equivalent(executablePath(), "/proc/self/exe"));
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

TEST(InstanceLock, LockNames) {
    EXPECT_EQ(InstanceLock::lockName("/home/a/quillet"), "_home_a_quillet");
    const std::string longPath = "/" + std::string(300, 'x') + "/quillet";
    const std::string name = InstanceLock::lockName(longPath);
    EXPECT_EQ(name.size(), 255U);
    EXPECT_EQ(name.substr(0, 10), "_xxxxxxxxx");
    EXPECT_NE(name, InstanceLock::lockName(longPath + "2"));
}

TEST(Files, OpenCreateAndAppendRules) {
    const fs::path dir = fs::temp_directory_path() / ("quillet-files-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "f").string();

    EXPECT_FALSE(File::openForAppend(path)); // never creates
    EXPECT_FALSE(exists(path));
    ASSERT_TRUE(File::createNew(path)->write("ab"));
    EXPECT_FALSE(File::createNew(path)); // exclusive
    ASSERT_TRUE(File::openForAppend(path)->write("cd"));
    EXPECT_EQ(readWholeFile(path), "abcd");
    EXPECT_TRUE(removeFile(path));
    EXPECT_FALSE(removeFile(path));
    EXPECT_FALSE(readWholeFile(path));
    fs::remove_all(dir);
}

} // namespace
} // namespace quillet::platform
