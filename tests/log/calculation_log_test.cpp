// The log's bytes: title and heading once, one entry per calculation, the panel's copy,
// and no failure of the file reaching the panel.
#include "fake_registry.h"
#include "log/calculation_log.h"
#include "platform/cp1251.h"
#include "platform/files.h"
#include "temp_folder.h"
#include "values/program_values.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace quillet::log {
namespace {

namespace fs = std::filesystem;

// 14:03:27 on 5 March 2026, UTC.
constexpr std::time_t kMoment = 1772719407;

// Runs appendEntry against a fake registry and a temporary folder, then compares the file's bytes
// and the text of the panel, Edit1. SetUp pins down what the expected bytes depend on: time zone,
// program name, version, address and the panel's heading. calculate plays one calculation by
// filling the input and result boxes before it logs them, and file reads the outcome back. LogText
// checks the entry text alone, without file or registry.
class CalculationLog : public ::testing::Test {
protected:
    void SetUp() override {
        // The expected times are UTC. tzset makes the C library take up the changed TZ, or
        // 14:03:27 would come out shifted on a machine in another zone.
        setenv("TZ", "UTC", 1);
        tzset();
        values::ProgramValues& v = values::programValues();
        v.cNameApp = "Quillet-RV";
        v.cVer = "2.3";
        v.cWWW = "https://example.org";
        m_path = (m_dir / "Quillet.log").string();
        m_r.control("Edit1").text = panelHeading("05.03.2026");
    }

    // The boxes are written directly, not through setValue, which would strip trailing blanks
    // before appendEntry sees them.
    void calculate(std::string input, std::string result, std::time_t moment = kMoment) {
        m_r.control("txtCalc").text = std::move(input);
        m_r.control("txtRez").text = std::move(result);
        appendEntry(m_r, m_path, moment);
    }

    std::string file() const { return platform::readWholeFile(m_path).value_or("<none>"); }
    static std::string cp(const char* utf8) { return platform::utf8ToCp1251(utf8); }

    const testing::TempFolder m_dir{"log"};
    std::string m_path;
    testing::FakeRegistry m_r;
};

TEST_F(CalculationLog, FirstEntryCreatesTheFileWithTitleAndHeading) {
    calculate("2,5*2", "5.00");
    // One day and one second later: the time becomes 14:03:28, but no second heading for 06.03 may
    // appear. File lines begin with a blank that the panel's lines lack.
    calculate("  \t2+3  ", "5.00", kMoment + 3600 * 24 + 1);
    EXPECT_EQ(file(), " Quillet-RV v 2.3 (https://example.org)\r\n\r\n\r\n" +
                          cp(" Журнал расчетов 05.03.2026 года") + "\r\n\r\n" +
                          " 14:03:27    2,5*2=5.00\r\n"
                          " 14:03:28    2+3=5.00\r\n");
    EXPECT_EQ(m_r.control("Edit1").text, cp("Журнал расчетов 05.03.2026 года") +
                                             "\r\n\r\n"
                                             "14:03:27    2,5*2=5.00\r\n"
                                             "14:03:28    2+3=5.00\r\n");
}

TEST_F(CalculationLog, AnExistingFileIsOnlyAppendedTo) {
    ASSERT_TRUE(platform::File::createNew(m_path)->append("left from before\r\n"));
    calculate("1/3", "0.33");
    EXPECT_EQ(file(), "left from before\r\n 14:03:27    1/3=0.33\r\n");
}

TEST_F(CalculationLog, AFileRemovedDuringTheRunStartsAgainWithTitle) {
    calculate("1", "1.00");
    fs::remove(m_path);
    // The new heading carries the date of this moment, 06.03, although the panel was started with
    // 05.03.
    calculate("2", "2.00", kMoment + 86400);
    EXPECT_EQ(file().substr(0, 1), " ");
    EXPECT_NE(file().find(cp("Журнал расчетов 06.03.2026 года")), std::string::npos);
    EXPECT_EQ(file().find("1=1.00"), std::string::npos);
}

TEST_F(CalculationLog, ThePanelKeepsWhatTheUserTyped) {
    m_r.control("Edit1").text = "my own note";
    calculate("2+2", "4.00");
    // The entry follows the note directly, with no line break put between them.
    EXPECT_EQ(m_r.control("Edit1").text, "my own note14:03:27    2+2=4.00\r\n");
}

TEST_F(CalculationLog, FailuresOfTheFileLoseOnlyTheFileLine) {
    // A folder where the file should be, and a file whose writes fail.
    struct {
        const char* what;
        std::function<void(const std::string&)> prepare;
    } rows[] = {
        {"folder in the file's place", [](const std::string& p) { fs::create_directory(p); }},
        {"writes fail", [](const std::string& p) { fs::create_symlink("/dev/full", p); }},
        {"folder missing", [](const std::string&) {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Clears what the previous row left. A link is removed itself, not what it points to.
        fs::remove_all(m_path);
        std::string path = m_path;
        if (std::string_view(row.what) == "folder missing")
            path = (m_dir / "no such folder" / "Quillet.log").string();
        row.prepare(path);
        // Emptied for each row, or the entries of earlier rows would pile up and the one expected
        // text would not fit.
        m_r.control("Edit1").text = "";
        m_r.control("txtCalc").text = "7";
        m_r.control("txtRez").text = "7.00";
        appendEntry(m_r, path, kMoment);
        EXPECT_EQ(m_r.control("Edit1").text, "14:03:27    7=7.00\r\n");
    }
}

TEST(LogText, EntryTrimsInputAndResult) {
    // The two ends differ: leading blanks, tab, CR and LF all go, but at the end just the spaces
    // do, so the tab after "2 + 3 " stays.
    EXPECT_EQ(entry("00:00:00", " \t\r\n2 + 3 \t  ", "  5.00  "), "00:00:00    2 + 3 \t=5.00\r\n");
    EXPECT_EQ(entry("23:59:59", "", ""), "23:59:59    =\r\n");
}

} // namespace
} // namespace quillet::log
