// File: number_text.h
// Rounding a number to 0..9 decimals and writing it as the result text: the integer field
// of 10 or 20 positions, at most 16 significant digits, asterisks for what does not fit.
#pragma once

#include "engine/number.h"

#include <string>

namespace quillet::engine {

// The result text of value with exactly decimals (0..9) decimals and no blanks, rounded half
// away from zero; a value that lies within a rounding error below the half rounds up. A text
// that needs more positions than its field, an infinity and a value that is not a number
// fill the whole field with "*".
std::string formatNumber(Number value, int decimals);

} // namespace quillet::engine
