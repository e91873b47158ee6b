/*
 * Maps each error code to a short fixed English phrase, so a diagnostic can be worded without any
 * allocation.
 */
#include "engine/error.h"

namespace quillet::engine {

// The views point at string literals and stay valid for the whole run. With no default label, a
// value outside the enumerators falls through to the last return.
std::string_view describe(ErrorCode code) noexcept {
    switch (code) {
    case ErrorCode::None:
        return "no error";
    case ErrorCode::BadCharacter:
        return "character outside the language";
    case ErrorCode::BadNumber:
        return "a dot must be followed by a digit";
    case ErrorCode::BadOperator:
        return "no such operator";
    case ErrorCode::UnexpectedToken:
        return "unexpected token";
    case ErrorCode::UnexpectedEnd:
        return "unexpected end of text";
    case ErrorCode::TooDeep:
        return "nested too deep";
    case ErrorCode::UnknownFunction:
        return "no such function";
    case ErrorCode::UnknownVariable:
        return "no such variable";
    case ErrorCode::DivisionByZero:
        return "division by zero";
    case ErrorCode::MissingArgument:
        return "missing argument";
    }
    return "unknown error";
}

} // namespace quillet::engine
