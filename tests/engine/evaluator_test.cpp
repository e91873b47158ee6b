// Running compiled code: the two error policies, exact whole numbers, the functions.
#include "engine/compiler.h"
#include "engine/evaluator.h"
#include "test_library.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quillet::engine {
namespace {

// EXPECT records a compile error but does not stop, so evaluate runs in any case: pass texts that
// compile. ASSERT is not possible here, as it needs a function returning void. Unknown names are
// fine, since they compile.
Outcome run(std::string_view text, Policy policy) {
    Program program;
    const Error e = compile(text, testLibrary(), program);
    EXPECT_FALSE(e) << text << ": " << describe(e.code);
    return evaluate(program, policy);
}

constexpr double kInf = std::numeric_limits<double>::infinity();

// One row per text: what the trial run gives, and what the lenient run gives.
TEST(Evaluator, TheTwoPolicies) {
    struct Expect {
        // When this is not None the value is not compared, so such rows leave it as {}.
        ErrorCode error;
        Number value;
    };
    struct {
        const char* text;
        // The trial stops at the first error in evaluation order: "1/0+x" reports the division,
        // "x/0" the name, because the operands come before the operator. A real zero as divisor
        // counts as zero too.
        Expect trial;
        // The lenient run takes a division by zero as the whole number 0 and goes on: "2+1/0*3" is
        // 2+0*3 = 2, and "1/0+x" gets as far as the unknown x. Unknown names and the missing
        // argument of Sqrt() remain errors, while Sin() gives 0 under both policies.
        Expect lenient;
    } rows[] = {
        {"1/0", {ErrorCode::DivisionByZero, {}}, {ErrorCode::None, Number::whole(0)}},
        {"5%0", {ErrorCode::DivisionByZero, {}}, {ErrorCode::None, Number::whole(0)}},
        {"1/0.0", {ErrorCode::DivisionByZero, {}}, {ErrorCode::None, Number::whole(0)}},
        {"1/(0*-1.5)", {ErrorCode::DivisionByZero, {}}, {ErrorCode::None, Number::whole(0)}},
        {"2+1/0*3", {ErrorCode::DivisionByZero, {}}, {ErrorCode::None, Number::whole(2)}},
        {"Sin(1)/0", {ErrorCode::DivisionByZero, {}}, {ErrorCode::None, Number::whole(0)}},
        {"x+1", {ErrorCode::UnknownVariable, {}}, {ErrorCode::UnknownVariable, {}}},
        {"Sin(x)", {ErrorCode::UnknownVariable, {}}, {ErrorCode::UnknownVariable, {}}},
        {"Pi(x)", {ErrorCode::UnknownVariable, {}}, {ErrorCode::UnknownVariable, {}}},
        {"x/0", {ErrorCode::UnknownVariable, {}}, {ErrorCode::UnknownVariable, {}}},
        {"1/0+x", {ErrorCode::DivisionByZero, {}}, {ErrorCode::UnknownVariable, {}}},
        {"Foo(1)", {ErrorCode::UnknownFunction, {}}, {ErrorCode::UnknownFunction, {}}},
        {"Sqrt()", {ErrorCode::MissingArgument, {}}, {ErrorCode::MissingArgument, {}}},
        {"Sqrt(1/0)", {ErrorCode::DivisionByZero, {}}, {ErrorCode::None, Number::real(0.0)}},
        {"Sin()", {ErrorCode::None, Number::whole(0)}, {ErrorCode::None, Number::whole(0)}},
        {"Pi(1)", {ErrorCode::None, Number::real(kPi)}, {ErrorCode::None, Number::real(kPi)}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        for (const auto& [policy, expect] :
             {std::pair{Policy::Trial, row.trial}, std::pair{Policy::Lenient, row.lenient}}) {
            const Outcome o = run(row.text, policy);
            EXPECT_EQ(o.error.code, expect.error) << describe(o.error.code);
            if (expect.error == ErrorCode::None) {
                EXPECT_EQ(o.value, expect.value);
            }
        }
    }
}

TEST(Evaluator, WholeNumbersStayExactWhileTheyFit) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    // This value cannot be typed as a literal: its digits exceed kMax and would be read as a
    // double before the sign applies. The rows therefore reach it as -9223372036854775807-1;
    // negating it or taking its Abs no longer fits and gives the double 2^63.
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    struct {
        const char* text;
        // Sums, differences, products, signs, Abs and Int stay whole while the result fits 64
        // bits, and become doubles beyond that. 3037000499 squared still fits; 3037000500 squared
        // does not. Division, power and % give a double even when exact, so 6/3 is 2.0, and 2^53+1
        // loses its last unit when divided by 1.
        Number value;
    } rows[] = {
        {"9223372036854775807+0", Number::whole(kMax)},
        {"9223372036854775807+1", Number::real(9223372036854775808.0)},
        {"-9223372036854775807-1", Number::whole(kMin)},
        {"-9223372036854775807-2", Number::real(-9223372036854775809.0)},
        {"-(-9223372036854775807-1)", Number::real(9223372036854775808.0)},
        {"3037000499*3037000499", Number::whole(9223372030926249001)},
        {"Abs(3037000499)*3037000499", Number::whole(9223372030926249001)},
        {"3037000500*3037000500", Number::real(3037000500.0 * 3037000500.0)},
        {"-4294967296*2147483648", Number::whole(kMin)},
        {"4294967296*2147483648", Number::real(9223372036854775808.0)},
        {"Abs(-9223372036854775807-1)", Number::real(9223372036854775808.0)},
        {"Int(2^62)", Number::whole(4611686018427387904)},
        {"Int(0-2^63)", Number::whole(kMin)},
        {"Int(2^63)", Number::real(9223372036854775808.0)},
        {"Int(-2.5)", Number::whole(-2)},
        {"2*3.0", Number::real(6.0)},
        {"6/3", Number::real(2.0)},
        {"2^3", Number::real(8.0)},
        {"7%4", Number::real(3.0)},
        {"9007199254740993/1", Number::real(9007199254740992.0)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(run(row.text, Policy::Trial).value, row.value);
    }
}

// Powers group from the left: 2^3^2 is 8^2 = 64. A sign binds tighter than a power: -2^2 is (-2)^2
// = 4, and 2^-2^-1 is 0.25^-1 = 4. % ranks with * and /, so 7%4*2 is 3*2 = 6, and its result takes
// the sign of the left operand: 5%-3 is 2, -5%3 is -2.
TEST(Evaluator, PrecedenceAndGrouping) {
    struct {
        const char* text;
        double value;
    } rows[] = {
        {"2^3^2", 64}, {"-2^2", 4},    {"2^-2", 0.25}, {"2^-2^-1", 4},   {"10-3-2", 5},
        {"2**3", 8},   {"-(2^2)", -4}, {"2+3*4", 14},  {"2*3^2", 18},    {"12/3/2", 2},
        {"2- -3", 5},  {"2+-3", -1},   {"7%4*2", 6},   {"-10^18", 1e18}, {"5%-3", 2},
        {"-5%3", -2},  {"- + - 3", 3}, {"(1+2)*3", 9},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(run(row.text, Policy::Trial).value.toDouble(), row.value);
    }
}

// An argument outside a function's domain is not an error but a value: 0 from Sqrt, minus infinity
// from the logarithms, NaN from ASin and ACos. Sqrt must still pass a NaN on instead of treating
// it as negative. An empty call gives 0, not the function's value at 0: Cos() is 0, not 1.
TEST(Evaluator, FunctionDomains) {
    struct {
        const char* text;
        double value; // NaN: not a number
    } rows[] = {
        {"Sqrt(-4)", 0},
        {"Sqrt(0)", 0},
        {"Log(0)", -kInf},
        {"Log10(-1)", -kInf},
        {"Exp(1000)", kInf},
        {"Exp(-1000)", 0},
        {"ASin(2)", std::nan("")},
        {"ACos(-1.5)", std::nan("")},
        {"0^-1", kInf},
        {"0^0", 1},
        {"(-8)^(1/3)", std::nan("")},
        {"Sqrt(ASin(2))", std::nan("")},
        {"DToR(180)", kPi},
        {"RToD(Pi)", 180},
        {"Cos()", 0},
        {"Log10()", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const Outcome o = run(row.text, Policy::Lenient);
        ASSERT_TRUE(o.ok());
        // NaN is unequal even to itself, so EXPECT_EQ would fail on a correct result.
        if (std::isnan(row.value))
            EXPECT_TRUE(std::isnan(o.value.toDouble()));
        else
            EXPECT_EQ(o.value.toDouble(), row.value);
    }
}

} // namespace
} // namespace quillet::engine
