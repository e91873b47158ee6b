// File: expression.h
// The calculator's contract with the expression engine: the comma rule, the result text,
// the precision setting, and the names expressions reach, with the program's own LG, LN and
// Pi. calculation.h puts them together into one calculation.
#pragma once

#include "engine/library.h"
#include "engine/number.h"

#include <string>
#include <string_view>

namespace quillet::calc {

using engine::Number;

// The comma rule: every "," becomes ".", so that a decimal comma may be typed. Writes the
// text.size() bytes of the prepared text to out and returns the end of them.
char* EXPRPREP(std::string_view text, char* out) noexcept;

// The result text of a number at precision 0..9.
std::string REZFORMAT(Number value, int precision);

// The engine's default decimals and its mathematics library's precision.
struct EngineSettings {
    int decimals = 2;
    int ctPrecision = 2;
};

// Sets the default decimals to n, and the library's precision to n when n is 1 to 16.
void PRECSET(int n);
const EngineSettings& engineSettings() noexcept;

// Decimal and natural logarithm; 0 (a whole number) for x <= 0, no number for no number.
Number LG(Number x) noexcept;
Number LN(Number x) noexcept;

// The names expressions can reach: the engine's functions, LG, LN and the value Pi.
const engine::Library& expressionLibrary();

} // namespace quillet::calc
