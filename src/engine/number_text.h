// File: number_text.h
// Rounding a number to 0..9 decimals and writing it as the result text: the integer field
// of 10 or 20 positions, at most 16 significant digits, asterisks for what does not fit.
#pragma once

#include "engine/number.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace quillet::engine {

// Longest text writeNumberText produces: a 20-position field, ".", 9 decimals; and the
// room it writes in: a place for the sign, the text and what the digit writers run past it.
inline constexpr std::size_t kMaxNumberText = 30;
inline constexpr std::size_t kNumberTextBuffer = 1 + kMaxNumberText + 8;

// Rounds half away from zero to decimals (0..9), also rounding up a value that lies within
// a rounding error below the half. Whole numbers, infinities and values too large to hold
// a fraction come back unchanged.
Number roundNumber(Number value, int decimals) noexcept;

// Writes a rounded number with exactly decimals (0..9) decimals and no blanks into buffer,
// which holds kNumberTextBuffer bytes, and returns the text, which lies in the buffer. A
// text that needs more positions than its field, an infinity and a value that is not a
// number fill the whole field with "*".
std::string_view writeNumberText(Number rounded, int decimals, char* buffer) noexcept;

// The result text: roundNumber, then writeNumberText.
std::string formatNumber(Number value, int decimals);

} // namespace quillet::engine
