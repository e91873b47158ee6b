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

// Every measured case: what the original gives, or the sound result where it is wrong.
TEST(Expression, MeasuredCases) {
    std::ifstream in(QUILLET_TEST_DATA "/engine-cases.tsv", std::ios::binary);
    ASSERT_TRUE(in) << "cannot open the cases file";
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

TEST(Expression, EdgeCasesOfTheCalculator) {
    const std::string stars20(20, '*');
    const std::string stars23(23, '*');
    struct {
        const char* typed;
        int precision;
        std::string result;
    } specs[] = {
        {"2+3", 2, "5.00"},
        {"2+3", 0, "5"},
        {"2,5*2", 2, "5.00"},
        {"1/3", 9, "0.333333333"},
        {"1/3", 0, "0"},
        {"1,005", 2, "1.01"},
        {"1,15", 1, "1.2"},
        {"2,5", 0, "3"},
        {"-2,5", 0, "-3"},
        {"-0,001", 2, "0.00"},
        {"-0,05", 1, "-0.1"},
        {"2^3^2", 2, "64.00"},
        {"-2^2", 2, "4.00"},
        {"2^-2", 2, "0.25"},
        {"10-3-2", 2, "5.00"},
        {"Sin(Pi/2)", 2, "1.00"},
        {"sin(pi/2)", 2, "1.00"},
        {"SIN(PI/2)", 2, "1.00"},
        {"Cos(Pi/2)", 2, "0.00"},
        {"Pi", 9, "3.141592654"},
        {"RToD(Pi)", 2, "180.00"},
        {"DToR(180)", 2, "3.14"},
        {"Lg(1000)", 2, "3.00"},
        {"Lg(0)", 2, "0.00"},
        {"Lg(-5)", 2, "0.00"},
        {"Ln(0)", 2, "0.00"},
        {"Log10(0)", 2, stars23},
        {"Log(0)", 2, stars23},
        {"Sqrt(-4)", 2, "0.00"},
        {"ASin(2)", 2, stars23},
        {"0^-1", 2, stars23},
        {"(-8)^(1/3)", 2, stars23},
        {"(-8)^(1/3)", 0, stars20},
        {"10^19", 2, "10000000000000000000.00"},
        // A unary sign binds tighter than power: (-10)^18.
        {"-10^18", 2, "1000000000000000000.00"},
        {"-(10^18)", 2, "-1000000000000000000.00"},
        {"10^20", 2, stars23},
        {"-10^19", 2, stars23},
        {"10^20", 0, stars20},
        {"1/0", 2, "invalid"},
        {"5%0", 2, "invalid"},
        {"Sin(1)/0", 2, "0.00"},
        {"1/0+Sin(0)", 2, "0.00"},
        {"Max(1,2)", 2, "invalid"},
        {"Round(2.567,1)", 2, "invalid"},
        {"5.", 2, "invalid"},
        {"1e5", 2, "invalid"},
        {".5*2", 2, "1.00"},
        {"Foo(1)", 2, "invalid"},
        {"x+1", 2, "invalid"},
        {"Sin(x)", 2, "invalid"},
        {"Lg()", 2, "invalid"},
        {"Sin()", 2, "0.00"},
        {"'abc'", 2, "invalid"},
        {".T.", 2, "invalid"},
        {"Date()", 2, "invalid"},
        // Trailing blanks are dropped; blanks and tabs between tokens are ignored.
        {"  2 +\t3   ", 2, "5.00"},
        {"Pi()/0", 2, "0.00"},
        {"Pi/0", 2, "invalid"},
    };
    for (const auto& spec : specs) {
        SCOPED_TRACE(std::string(spec.typed) + " @" + std::to_string(spec.precision));
        EXPECT_EQ(calculate(spec.typed, spec.precision), spec.result);
    }
}

// The verdict decides in order: compile, unknown names, external functions, the trial.
TEST(Expression, VerdictOrder) {
    using engine::Verdict;
    struct {
        const char* text;
        Verdict verdict;
    } specs[] = {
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
    for (const auto& spec : specs) {
        SCOPED_TRACE(spec.text);
        EXPECT_EQ(engine::verdictText(EXPRVERDICT(spec.text)),
                  engine::verdictText(spec.verdict));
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
