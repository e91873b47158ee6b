// The calculate command and its notice, on an in-memory registry: what the boxes show, what
// is logged, where the focus goes, and how nested notices unwind.
#include "calc/calculate_command.h"
#include "fake_registry.h"
#include "platform/cp1251.h"
#include "platform/files.h"
#include "temp_folder.h"
#include "values/program_values.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quillet::calc {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class CalculateCommand : public ::testing::Test {
protected:
    void SetUp() override {
        values::programValues() = values::makeProgramValues((m_dir / "quillet").string());
        r.control("txtRez").text = "7.00";
    }

    void type(std::string text) {
        r.control("txtCalc").text = std::move(text);
        r.control("txtCalc").caret = static_cast<int>(r.control("txtCalc").text.size());
    }
    std::string logFile() const {
        return platform::readWholeFile(values::programValues().FileLog).value_or("");
    }

    static const std::string& notice() {
        static const std::string text = platform::utf8ToCp1251(kNoticeText);
        return text;
    }

    const testing::TempFolder m_dir{"calc"};
    testing::FakeRegistry r;
};

TEST_F(CalculateCommand, ShowsTheResultAndLogsTheTypedText) {
    type("2,5*2");
    ENTCLICK(r);
    EXPECT_EQ(r.control("txtRez").text, "5.00");
    EXPECT_EQ(r.control("txtCalc").text, "2,5*2");
    EXPECT_NE(r.control("Edit1").text.find("    2,5*2=5.00\r\n"), std::string::npos);
    EXPECT_NE(logFile().find("    2,5*2=5.00\r\n"), std::string::npos);
    EXPECT_EQ(r.focus, "txtcalc");

    ENTCLICK(r); // the same again: the same result, a second line
    const std::string log = logFile();
    EXPECT_NE(log.find("=5.00\r\n"), log.rfind("=5.00\r\n"));
}

TEST_F(CalculateCommand, UsesThePrecisionOfTheSpinner) {
    r.control("spnPrec").number = 0;
    type("1/3");
    ENTCLICK(r);
    EXPECT_EQ(r.control("txtRez").text, "0");
}

TEST_F(CalculateCommand, BlankInputDoesNothingAtAll) {
    for (const char* blank : {"", "   ", " \t\r\n"}) {
        SCOPED_TRACE(blank);
        r.control("txtCalc").text = blank;
        ENTCLICK(r);
        EXPECT_TRUE(r.writes.empty());
        EXPECT_EQ(r.focusCount, 0);
        EXPECT_FALSE(platform::exists(values::programValues().FileLog));
    }
}

TEST_F(CalculateCommand, InvalidInputShowsTheNoticeForThreeSeconds) {
    type("2+  ");
    const auto start = Clock::now();
    ENTCLICK(r);
    EXPECT_GE(Clock::now() - start, kNoticeTime);
    // The notice, then the user's text without its trailing blanks; nothing else.
    EXPECT_EQ(r.writes, (std::vector<std::string>{"txtcalc=" + notice(), "txtcalc=2+"}));
    EXPECT_EQ(r.control("txtRez").text, "7.00");
    EXPECT_EQ(r.focus, "txtcalc");
    EXPECT_EQ(r.passes, 1);
    EXPECT_FALSE(platform::exists(values::programValues().FileLog));
}

// The restored text has its caret where it stood, or at the end when it came back shorter,
// so that the next key goes where the user left off.
TEST_F(CalculateCommand, TheNoticeGivesTheCaretBack) {
    struct {
        const char* typed;
        int caret;
        int after;
    } rows[] = {{"2+", 2, 2}, {"2+", 1, 1}, {"2+", 0, 0}, {"2+  ", 4, 2}, {"2+  ", 3, 2}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.typed) + " caret " + std::to_string(row.caret));
        r.control("txtCalc").text = row.typed;
        r.control("txtCalc").caret = row.caret;
        MESSCONTR(r, "WinMain", "txtCalc", notice(), std::chrono::milliseconds(1));
        EXPECT_EQ(r.control("txtCalc").caret, row.after);
        EXPECT_EQ(r.focus, "txtcalc");
    }
}

TEST_F(CalculateCommand, AFailedEvaluationShowsTheNoticeToo) {
    type("Sin(x)");
    ENTCLICK(r);
    EXPECT_EQ(r.writes.front(), "txtcalc=" + notice());
    EXPECT_EQ(r.control("txtCalc").text, "Sin(x)");
    EXPECT_EQ(r.control("txtRez").text, "7.00");
}

// A click on cmdEnt that was waiting when the notice went in runs inside the notice's pass:
// it finds the notice text, shows a notice of its own, and both unwind in reverse order;
// the outer one finds its time already passed.
TEST_F(CalculateCommand, NestedNoticesEndInReverseOrder) {
    type("2+");
    r.waiting.push_back([this] { ENTCLICK(r); });
    const auto start = Clock::now();
    ENTCLICK(r);
    EXPECT_GE(Clock::now() - start, kNoticeTime);
    EXPECT_EQ(r.control("txtCalc").text, "2+");
    EXPECT_EQ(r.writes, (std::vector<std::string>{"txtcalc=" + notice(), "txtcalc=2+"}));
    EXPECT_EQ(r.passes, 2);
}

TEST_F(CalculateCommand, TextInsertedDuringTheNoticeIsOverwritten) {
    type("2+");
    r.waiting.push_back([this] { r.setValue("WinMain", "txtCalc", "inserted"); });
    MESSCONTR(r, "WinMain", "txtCalc", "wait", std::chrono::milliseconds(20));
    EXPECT_EQ(r.control("txtCalc").text, "2+");
    EXPECT_EQ(r.writes,
              (std::vector<std::string>{"txtcalc=wait", "txtcalc=inserted", "txtcalc=2+"}));
}

} // namespace
} // namespace quillet::calc
