// One calculation end to end, text to result text or reason; and what the calculator adds
// to the engine: the comma rule, LG, LN, Pi and the precision settings.
#include "calc/calculation.h"
#include "calc/expression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace quillet::calc {
namespace {

// What the result box would show, or "invalid" for the notice.
std::string shown(std::string_view typed, int precision) {
    const Calculation c = calculate(typed, precision);
    return c.ok() ? c.result : "invalid";
}

// Every row of a cases file: precision, typed text, outcome, basis.
void checkCasesFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "cannot open " << path;
    std::string line;
    std::getline(in, line); // heading
    int rows = 0;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string precision, typed, outcome, basis;
        std::getline(fields, precision, '\t');
        std::getline(fields, typed, '\t');
        std::getline(fields, outcome, '\t');
        std::getline(fields, basis, '\t');
        SCOPED_TRACE(precision + " " + typed + " (" + basis + ")");
        EXPECT_EQ(shown(typed, std::stoi(precision)), outcome);
        ++rows;
    }
    EXPECT_GT(rows, 0);
}

// The measured cases: every row, whatever its basis.
TEST(Calculation, MeasuredCases) {
    checkCasesFile(QUILLET_TEST_DATA "/engine-cases.tsv");
}

// What only the calculator shows: blanks around the text, and the lenient run after a
// type test that did not run the text.
TEST(Calculation, EdgeCasesOfTheCalculator) {
    checkCasesFile(QUILLET_TEST_DATA "/calculator-cases.tsv");
}

// The verdict decides in order: compile, unknown names, external functions, the trial.
TEST(Calculation, VerdictOrder) {
    using engine::Verdict;
    struct {
        const char* text;
        Verdict verdict;
    } rows[] = {
        {"2+", Verdict::Error},         {"Foo(1)+", Verdict::Error},
        {"Foo(1)", Verdict::Undefined}, {"Sin(Foo(1))", Verdict::Undefined},
        {"Sin(1)", Verdict::Untried},   {"Sin(x)", Verdict::Untried},
        {"Lg(1)/0", Verdict::Untried},  {"Pi()", Verdict::Untried},
        {"Sqrt(4)", Verdict::Number},   {"Pi", Verdict::Number},
        {"x+1", Verdict::Undefined},    {"x/0", Verdict::Undefined},
        {"1/0+x", Verdict::Error},      {"Sqrt()", Verdict::Error},
        {"Int(1/0)", Verdict::Error},   {"Abs(-3)*2", Verdict::Number},
        {"Sin", Verdict::Undefined},    {"2 ", Verdict::Number},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(engine::verdictText(calculate(row.text, 2).verdict),
                  engine::verdictText(row.verdict));
    }
}

// A text that cannot be calculated says why and where: the compile error, the unknown
// name, the trial's error, or the lenient run's.
TEST(Calculation, ReasonsAndPositions) {
    using engine::ErrorCode;
    struct {
        const char* text;
        ErrorCode code;
        std::uint32_t position;
    } rows[] = {
        {"2+", ErrorCode::UnexpectedEnd, 2},         {"2,,5", ErrorCode::BadNumber, 1},
        {"1+Foo(2)", ErrorCode::UnknownFunction, 2}, {"1/0", ErrorCode::DivisionByZero, 1},
        {"2*x", ErrorCode::UnknownVariable, 2},      {"Sin(x)", ErrorCode::UnknownVariable, 4},
        {"Lg()", ErrorCode::MissingArgument, 0},     {"2 $", ErrorCode::BadCharacter, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const Calculation c = calculate(row.text, 2);
        EXPECT_FALSE(c.ok());
        EXPECT_TRUE(c.result.empty());
        EXPECT_EQ(engine::describe(c.reason.code), engine::describe(row.code));
        EXPECT_EQ(c.reason.position, row.position);
    }
    const Calculation ok = calculate("2,5*2", 2);
    EXPECT_TRUE(ok.ok());
    EXPECT_EQ(ok.result, "5.00");
}

// The comma rule and the trailing blanks hold to the end of a text of any length: short
// lines and a text of a million bytes alike.
TEST(Calculation, LongTexts) {
    for (const int terms : {1, 63, 64, 65, 250'000}) {
        std::string text = "1";
        for (int i = 0; i < terms; ++i)
            text += "+0,5";
        SCOPED_TRACE(text.size());
        char expected[32];
        std::snprintf(expected, sizeof expected, "%.2f", 1 + terms * 0.5);
        EXPECT_EQ(shown(text, 2), expected);
        EXPECT_EQ(shown(text + "   ", 2), expected);
        EXPECT_EQ(shown(text + ",", 2), "invalid");
    }
}

// LG and LN: the whole number 0 at and below zero, no number for no number; Pi the value.
TEST(Calculation, TheCalculatorsOwnNames) {
    EXPECT_EQ(LG(Number::whole(0)), Number::whole(0));
    EXPECT_EQ(LN(Number::real(-5)), Number::whole(0));
    EXPECT_EQ(LG(Number::whole(1000)).toDouble(), 3.0);
    EXPECT_EQ(LN(Number::real(std::exp(2.0))).toDouble(), 2.0);
    EXPECT_TRUE(std::isnan(LG(Number::real(std::nan(""))).toDouble()));
    EXPECT_TRUE(std::isnan(LN(Number::real(std::nan(""))).toDouble()));
    struct {
        const char* text;
        const char* shown;
    } rows[] = {
        {"Lg(1000)", "3.00"}, {"LN(1)", "0.00"},   {"Pi", "3.14"},
        {"pI*2", "6.28"},     {"Lg()", "invalid"}, {"Ln(ASin(2))", "***********************"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(shown(row.text, 2), row.shown);
    }
}

TEST(Calculation, CommaRuleKeepsEverythingElse) {
    auto prepared = [](std::string_view text) {
        std::string out(text.size(), '#');
        EXPECT_EQ(EXPRPREP(text, out.data()), out.data() + out.size());
        return out;
    };
    EXPECT_EQ(prepared("2,5*Sin(Pi/6)"), "2.5*Sin(Pi/6)");
    EXPECT_EQ(prepared("Max(1,2) ,, "), "Max(1.2) .. ");
    EXPECT_EQ(prepared(std::string("1\0,2", 4)), std::string("1\0.2", 4));
}

TEST(Calculation, PrecisionSettings) {
    PRECSET(0);
    EXPECT_EQ(engineSettings().decimals, 0);
    EXPECT_EQ(engineSettings().ctPrecision, 2); // 0 leaves the library's precision
    PRECSET(9);
    EXPECT_EQ(engineSettings().decimals, 9);
    EXPECT_EQ(engineSettings().ctPrecision, 9);
    PRECSET(2);
    // No result depends on the settings: REZFORMAT takes the precision it is given.
    EXPECT_EQ(REZFORMAT(Number::real(1.0 / 3), 0), "0");
}

} // namespace
} // namespace quillet::calc
