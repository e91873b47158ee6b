// The language as the compiler accepts it: tokens, grammar, nesting and length limits.
#include "engine/compiler.h"
#include "engine/evaluator.h"
#include "test_library.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace quillet::engine {
namespace {

const Library& library() {
    return testLibrary();
}

// The program is thrown away; only the error counts. An Error tests as true when compiling failed,
// which the tests below use directly.
Error compileError(std::string_view text) {
    Program program;
    return compile(text, library(), program);
}

TEST(Compiler, RejectsWhatTheLanguageDoesNotHave) {
    struct {
        const char* text;
        ErrorCode code;
        // Zero-based byte offset of the token or byte that does not fit, or the text's length when
        // it ends too soon. "2***3" reads as 2, the operator ** at 1 and a stray * at 3, hence 3.
        // "1.2.3" reads as 1.2 followed by .3, also at 3. For "5." it is the offset of the point,
        // not of the number's start.
        std::uint32_t position;
    } rows[] = {
        {"5.", ErrorCode::BadNumber, 1},
        {"5.+1", ErrorCode::BadNumber, 1},
        {"2..5", ErrorCode::BadNumber, 1},
        {".T.", ErrorCode::BadNumber, 0},
        {"1.2.3", ErrorCode::UnexpectedToken, 3},
        {"1e5", ErrorCode::UnexpectedToken, 1},
        {"2--3", ErrorCode::BadOperator, 1},
        {"++3", ErrorCode::BadOperator, 0},
        {"2 * * 3", ErrorCode::UnexpectedToken, 4},
        {"2***3", ErrorCode::UnexpectedToken, 3},
        {"x:=2", ErrorCode::BadCharacter, 1},
        {"&('Pi')", ErrorCode::BadCharacter, 0},
        {"M->Pi", ErrorCode::BadCharacter, 2},
        {"2,5", ErrorCode::BadCharacter, 1},
        {"Max(1.2", ErrorCode::UnexpectedEnd, 7},
        {"((1)", ErrorCode::UnexpectedEnd, 4},
        {"(1))", ErrorCode::UnexpectedToken, 3},
        {"()", ErrorCode::UnexpectedToken, 1},
        {"2(3)", ErrorCode::UnexpectedToken, 1},
        {"Pi Pi", ErrorCode::UnexpectedToken, 3},
        {"", ErrorCode::UnexpectedEnd, 0},
        {" \t ", ErrorCode::UnexpectedEnd, 3},
        {"2+", ErrorCode::UnexpectedEnd, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        const Error e = compileError(row.text);
        EXPECT_EQ(e.code, row.code) << describe(e.code);
        EXPECT_EQ(e.position, row.position);
    }
}

TEST(Compiler, NoByteOutsideTheLanguageCompiles) {
    const std::string allowed = "0123456789.+-*/%^() \t_ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                "abcdefghijklmnopqrstuvwxyz";
    // The counter is an int because a one-byte counter could never reach 256 and the loop would
    // not end.
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        // find does not look at the string's terminator, so NUL is not among the allowed bytes and
        // is tested like the others.
        if (allowed.find(c) != std::string::npos)
            continue;
        SCOPED_TRACE(b);
        // Appending the byte as a char keeps a NUL inside the text, which a C string would cut
        // short. Here the byte stands where an operand would begin; the second check has it as the
        // entire text.
        const std::string text = std::string("1+") + c + "2";
        EXPECT_TRUE(compileError(text)) << text;
        EXPECT_TRUE(compileError(std::string(1, c)));
    }
}

// Compiling looks at the form of a name, not at whether it has a value: an unknown variable
// compiles and is reported by evaluate.
TEST(Compiler, NamesInAnyCaseAndBlanksBeforeTheParenthesis) {
    for (const char* text : {"Sin(1)", "sin(1)", "SIN(1)", "sIn (1)", "pi", "PI", "Pi()", "pI( )",
                             "Log10(2)", "_x", "Pi1"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(compileError(text));
    }
}

TEST(Compiler, NestingUpToTheCapCompilesAndRuns) {
    // Exactly kMaxDepth levels, the last depth that must pass. Running the program as well shows
    // that the evaluator copes with whatever the compiler lets through.
    const std::string deepest = std::string(kMaxDepth, '(') + "1+2" + std::string(kMaxDepth, ')');
    Program program;
    ASSERT_FALSE(compile(deepest, library(), program));
    EXPECT_EQ(evaluate(program, Policy::Lenient).value, Number::whole(3));

    // Calls count towards the same cap as plain parentheses. The innermost Abs turns -1 into 1 and
    // the outer ones leave it so.
    std::string calls;
    for (unsigned i = 0; i < kMaxDepth; ++i)
        calls += "Abs(";
    calls += "-1" + std::string(kMaxDepth, ')');
    // The Program still holds the previous text's code; compile has to replace it, or the result
    // would not be 1.
    ASSERT_FALSE(compile(calls, library(), program));
    EXPECT_EQ(evaluate(program, Policy::Lenient).value, Number::whole(1));
}

TEST(Compiler, NestingBeyondTheCapDoesNotCompile) {
    // One level too many checks the exact limit; a million checks that the descent ends at the cap
    // instead of using stack in proportion to the text.
    for (const std::size_t depth : {std::size_t{kMaxDepth + 1}, std::size_t{1'000'000}}) {
        SCOPED_TRACE(depth);
        EXPECT_EQ(compileError(std::string(depth, '(') + "1" + std::string(depth, ')')).code,
                  ErrorCode::TooDeep);
        // Unclosed, too: the cap stops the descent before the end is seen.
        EXPECT_EQ(compileError(std::string(depth, '(')).code, ErrorCode::TooDeep);
    }
}

TEST(Compiler, LongTextsRunInConstantStack) {
    // A million terms: left-nested sums, long chains of signs, right-nested powers.
    std::string sum = "0";
    std::string signs;
    std::string powers = "1";
    for (int i = 0; i < 1'000'000; ++i) {
        sum += "+1";
        // The blank matters: two adjacent minus signs are a BadOperator. A million is an even
        // number of signs, so they cancel and the result is 1.
        signs += "- ";
        powers += "^1";
    }
    signs += "1";
    struct {
        // A reference, so that the texts of several million bytes are not copied into the table.
        const std::string& text;
        Number value;
    } rows[] = {
        {sum, Number::whole(1'000'000)},
        {signs, Number::whole(1)},
        {powers, Number::real(1.0)},
    };
    for (const auto& row : rows) {
        Program program;
        ASSERT_FALSE(compile(row.text, library(), program));
        EXPECT_EQ(evaluate(program, Policy::Trial).value, row.value);
    }
}

TEST(Compiler, WholeLiteralsAreExactAndOthersCorrectlyRoundedDoubles) {
    struct {
        // The largest 64-bit whole number stays exact; one more becomes the double 2^63. Leading
        // zeros do not mean octal. Literals beyond a double's range are no error: 400 nines give
        // infinity, and a 1 after 400 zeros gives 0.
        std::string text;
        Number value;
    } rows[] = {
        {"007", Number::whole(7)},
        {"9223372036854775807", Number::whole(9223372036854775807)},
        {"9223372036854775808", Number::real(9223372036854775808.0)},
        {"0.99999999999999994", Number::real(0.99999999999999994)},
        {".5", Number::real(0.5)},
        {"2.0", Number::real(2.0)},
        {std::string(400, '9'), Number::real(std::numeric_limits<double>::infinity())},
        {"." + std::string(400, '0') + "1", Number::real(0.0)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        Program program;
        ASSERT_FALSE(compile(row.text, library(), program));
        EXPECT_EQ(evaluate(program, Policy::Trial).value, row.value);
    }
}

} // namespace
} // namespace quillet::engine
