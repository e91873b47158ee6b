// File: compiler.h
// Lexer and parser of the expression language, emitting postfix code.
//
// Numbers are digits with an optional "." and at least one digit, or "." and digits; names
// are matched without regard to case; a call takes at most one argument; unary signs bind
// tighter than "^" (also "**"), which binds tighter than "* / %", then binary "+ -"; every
// binary level groups left to right. Blanks and tabs between tokens are ignored.
#pragma once

#include "engine/error.h"
#include "engine/library.h"
#include "engine/program.h"

#include <string_view>

namespace quillet::engine {

// Parentheses (groups and calls) nested deeper than this do not compile.
inline constexpr unsigned kMaxDepth = 1000;

// Compiles text into out, resolving names in library. Returns the first compile error, or
// an Error whose code is None. A call of an unknown name compiles; out.unknownCall tells.
Error compile(std::string_view text, const Library& library, Program& out);

} // namespace quillet::engine
