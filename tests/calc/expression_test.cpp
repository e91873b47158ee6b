// One calculation end to end: EXPRPREP, EXPRCHECK, EXPREVAL, REZFORMAT.
#include "calc/expression.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace quillet::calc {
namespace {

// What the result box would show, or "invalid" for the notice.
std::string calculate(std::string_view typed, int precision) {
    const std::string prepared = EXPRPREP(typed);
    if (!EXPRCHECK(prepared))
        return "invalid";
    const auto value = EXPREVAL(prepared);
    return value ? REZFORMAT(*value, precision) : "invalid";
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
        EXPECT_EQ(calculate(typed, std::stoi(precision)), outcome);
        ++rows;
    }
    EXPECT_GT(rows, 0);
}

// What the original engine was measured to give, or the sound result where it is wrong.
TEST(Expression, MeasuredCases) {
    checkCasesFile(QUILLET_TEST_DATA "/engine-cases.tsv");
}

// The calculator's own table of edge cases; a unary sign binds tighter than power, so
// -10^18 is (-10)^18.
TEST(Expression, EdgeCasesOfTheCalculator) {
    checkCasesFile(QUILLET_TEST_DATA "/calculator-cases.tsv");
}

// The verdict decides in order: compile, unknown names, external functions, the trial.
TEST(Expression, VerdictOrder) {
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
        EXPECT_EQ(engine::verdictText(EXPRVERDICT(row.text)), engine::verdictText(row.verdict));
    }
}

TEST(Expression, CommaRuleKeepsEverythingElse) {
    EXPECT_EQ(EXPRPREP("2,5*Sin(Pi/6)"), "2.5*Sin(Pi/6)");
    EXPECT_EQ(EXPRPREP("Max(1,2) ,, "), "Max(1.2) .. ");
    EXPECT_EQ(EXPRPREP(std::string("1\0,2", 4)), std::string("1\0.2", 4));
}

TEST(Expression, PrecisionSettings) {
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
