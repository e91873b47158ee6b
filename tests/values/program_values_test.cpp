// Where the two files go: beside a portable copy, in the user's own folders for an
// installed program.
#include "temp_folder.h"
#include "values/program_values.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace quillet::values {
namespace {

namespace fs = std::filesystem;

// Runs makeProgramValues over a table of executable paths and compares the installed flag, both
// file paths and the program folder with what each row expects. Executables in a bin folder expect
// the XDG folders, the others expect both files beside the executable. A second pass clears the
// XDG variables and expects the defaults under HOME. The environment belongs to the whole process,
// so it must be set up before the calls that depend on it.
TEST(ProgramValues, TheFilesOfAPortableCopyAndOfAnInstalledProgram) {
    const testing::TempFolder root("values");
    fs::create_directories(root / "prefix/share/quillet-rv");
    fs::create_directories(root / "prefix/bin");
    fs::create_directories(root / "My Copy");
    // The last argument 1 overwrites an inherited value, so the rows do not depend on the settings
    // of whoever runs the test.
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    setenv("XDG_STATE_HOME", (root / "state").c_str(), 1);
    struct {
        std::string executable;
        bool installed;
        std::string constants;
        std::string log;
    } rows[] = {
        {(root / "My Copy/quillet").string(), false, (root / "My Copy/const.txt").string(),
         (root / "My Copy/Quillet.log").string()},
        {"/quillet", false, "/const.txt", "/Quillet.log"},
        {(root / "prefix/bin/quillet").string(), true,
         (root / "config/quillet-rv/const.txt").string(),
         (root / "state/quillet-rv/Quillet.log").string()},
        {"/usr/bin/quillet", true, (root / "config/quillet-rv/const.txt").string(),
         (root / "state/quillet-rv/Quillet.log").string()},
        {"/usr/local/bin/quillet", true, (root / "config/quillet-rv/const.txt").string(),
         (root / "state/quillet-rv/Quillet.log").string()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.executable);
        const ProgramValues v = makeProgramValues(row.executable);
        EXPECT_EQ(v.installed, row.installed);
        EXPECT_EQ(v.FileConst, row.constants);
        EXPECT_EQ(v.FileLog, row.log);
        // For "/quillet" the parent is the root "/" itself, which is why that row expects
        // "/const.txt" with a single slash.
        EXPECT_EQ(v.PathApp, fs::path(row.executable).parent_path().string());
    }
    // The XDG defaults under the home when the variables are not set.
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_STATE_HOME");
    setenv("HOME", (root / "home").c_str(), 1);
    const ProgramValues v = makeProgramValues("/usr/bin/quillet");
    EXPECT_EQ(v.FileConst, (root / "home/.config/quillet-rv/const.txt").string());
    EXPECT_EQ(v.FileLog, (root / "home/.local/state/quillet-rv/Quillet.log").string());
}

} // namespace
} // namespace quillet::values
