// File: error.h
// Errors are data: what went wrong and where in the text. Nothing throws across the engine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quillet::engine {

enum class ErrorCode : std::uint8_t {
    None,
    // The text does not compile.
    BadCharacter,    // a byte that no token of the language starts with
    BadNumber,       // "5.", "2..5": a dot not followed by a digit
    BadOperator,     // "++", "--": not operators of the language
    UnexpectedToken, // a token where the grammar allows none of its kind
    UnexpectedEnd,   // the text ends inside an expression
    TooDeep,         // parentheses nested deeper than the engine evaluates safely
    // The text compiles but calls a name that is no function.
    UnknownFunction,
    // Run-time errors.
    UnknownVariable,
    DivisionByZero,
    MissingArgument,
};

struct Error {
    ErrorCode code = ErrorCode::None;
    std::uint32_t position = 0; // byte offset of the offending token
    std::uint32_t length = 0;   // its length in bytes; the token is the detail

    constexpr explicit operator bool() const noexcept { return code != ErrorCode::None; }
};

// A short English description of the code, for diagnostics and tests.
std::string_view describe(ErrorCode code) noexcept;

} // namespace quillet::engine
