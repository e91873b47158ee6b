#include "engine/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace quillet::engine {
namespace {

// Longest text writeNumberText produces: a 20-position field, ".", 9 decimals; and the
// room it writes in: a place for the sign, the text and what the digit writers run past it.
constexpr std::size_t kMaxNumberText = 30;
constexpr std::size_t kNumberTextBuffer = 1 + kMaxNumberText + 8;
constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
constexpr std::uint64_t kPow10Whole[] = {1,      10,      100,      1000,      10000,
                                         100000, 1000000, 10000000, 100000000, 1000000000};
constexpr double kTwoTo52 = 4503599627370496.0;
constexpr double kTwoTo53 = 9007199254740992.0;
constexpr int kSignificant = 16;
constexpr std::size_t kTooLong = kMaxNumberText + 1;

int clampDecimals(int decimals) noexcept {
    return std::clamp(decimals, 0, 9);
}

// Digits of m rounded to at most 16 significant digits (ties to even), the dropped places
// written as "0". Returns the length.
std::size_t wholeDigits(std::uint64_t m, char* out) noexcept {
    char* end = std::to_chars(out, out + 24, m).ptr;
    const auto count = static_cast<int>(end - out);
    if (count <= kSignificant)
        return static_cast<std::size_t>(count);
    std::uint64_t scale = 1;
    for (int i = kSignificant; i < count; ++i)
        scale *= 10;
    std::uint64_t q = m / scale;
    const std::uint64_t r = m % scale;
    if (r * 2 > scale || (r * 2 == scale && (q & 1) != 0))
        ++q;
    end = std::to_chars(out, out + 24, q).ptr;
    for (int i = kSignificant; i < count; ++i)
        *end++ = '0';
    return static_cast<std::size_t>(end - out);
}

// |d| with n decimals: correctly rounded to n decimals, or to 16 significant digits when
// that is coarser, the places past the 16th significant digit written as "0".
std::size_t realDigits(double magnitude, int n, char* out) noexcept {
    // A rounded value is the double nearest to k / 10^n; below 2^52 / 10^n that k is also
    // its correctly rounded n-decimal text, and integer digits are cheap.
    const double scale = kPow10[n];
    if (magnitude < kTwoTo52 / scale) {
        const double k = std::nearbyint(magnitude * scale);
        if (k / scale == magnitude) {
            const auto units = static_cast<std::uint64_t>(k);
            char* p = std::to_chars(out, out + 24, units / kPow10Whole[n]).ptr;
            if (n > 0) {
                *p++ = '.';
                std::uint64_t fraction = units % kPow10Whole[n];
                for (int i = n - 1; i >= 0; --i) {
                    p[i] = static_cast<char>('0' + fraction % 10);
                    fraction /= 10;
                }
                p += n;
            }
            return static_cast<std::size_t>(p - out);
        }
    }
    if (magnitude != 0.0) {
        char sci[32];
        char* sciEnd = std::to_chars(sci, sci + sizeof sci, magnitude,
                                     std::chars_format::scientific, kSignificant - 1)
                           .ptr;
        const char* e = std::find(sci, sciEnd, 'e');
        int exponent = 0;
        std::from_chars(e + (e[1] == '+' ? 2 : 1), sciEnd, exponent);
        if (exponent >= 20)
            return kTooLong; // more integer digits than the widest field
        if (exponent + n > kSignificant - 1) {
            // Significant digits: sci[0] and the 15 after the dot.
            char digits[kSignificant];
            digits[0] = sci[0];
            std::memcpy(digits + 1, sci + 2, kSignificant - 1);
            char* p = out;
            for (int i = 0; i <= exponent; ++i)
                *p++ = i < kSignificant ? digits[i] : '0';
            if (n > 0) {
                *p++ = '.';
                for (int i = exponent + 1; i <= exponent + n; ++i)
                    *p++ = i < kSignificant ? digits[i] : '0';
            }
            return static_cast<std::size_t>(p - out);
        }
    }
    return static_cast<std::size_t>(
        std::to_chars(out, out + kNumberTextBuffer - 1, magnitude, std::chars_format::fixed, n).ptr -
        out);
}

// Rounds half away from zero to decimals (0..9), also rounding up a value that lies within
// a rounding error below the half. Whole numbers, infinities and values too large to hold
// a fraction come back unchanged.
Number roundNumber(Number value, int decimals) noexcept {
    if (value.isWhole())
        return value;
    const double v = value.toDouble();
    if (!std::isfinite(v))
        return value;
    if (v == 0.0)
        return Number::real(0.0);
    const double scale = kPow10[clampDecimals(decimals)];
    const double s = std::fabs(v) * scale;
    if (s >= kTwoTo52)
        return value; // no fraction left to round
    if (s >= kTwoTo53 / 10.0) {
        double f = std::floor(s);
        if (s - f >= 0.5)
            f += 1.0;
        return Number::real(std::copysign(f, v) / scale);
    }
    // Shift one more place, add or take off half a unit there, and widen by one ulp so that
    // a value a rounding error below the half still rounds up.
    double t = (v * scale) * 10.0;
    t = v > 0.0 ? t + 5.0 : t - 5.0;
    t = t / 10.0;
    t = t * 1.0000000000000002;
    t = std::trunc(t);
    return Number::real(t / scale);
}

// Writes a rounded number with exactly decimals (0..9) decimals and no blanks into buffer,
// which holds kNumberTextBuffer bytes, and returns the text, which lies in the buffer. A
// text that needs more positions than its field, an infinity and a value that is not a
// number fill the whole field with "*".
std::string_view writeNumberText(Number rounded, int decimals, char* buffer) noexcept {
    const int n = clampDecimals(decimals);
    const bool whole = rounded.isWhole();
    const double d = rounded.toDouble();
    const bool finite = whole || std::isfinite(d);
    const bool wide =
        !finite || (whole ? rounded.wholeValue() > 9999999999 || rounded.wholeValue() < -999999999
                          : d > 9999999999.0 || d < -999999999.0);
    const std::size_t field = (wide ? 20U : 10U) + (n > 0 ? static_cast<std::size_t>(n) + 1 : 0U);

    // The digits go in after a place for the sign, so that no copy follows.
    char* const digits = buffer + 1;
    std::size_t length = 0;
    bool negative = false;
    if (finite && whole) {
        const std::int64_t v = rounded.wholeValue();
        negative = v < 0;
        const std::uint64_t m =
            negative ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
        if (n == 0) {
            length = static_cast<std::size_t>(std::to_chars(digits, digits + 24, m).ptr - digits);
        } else {
            length = wholeDigits(m, digits);
            digits[length++] = '.';
            for (int i = 0; i < n; ++i)
                digits[length++] = '0';
        }
    } else if (finite) {
        negative = std::signbit(d);
        length = realDigits(std::fabs(d), n, digits);
    }
    // A text whose digits are all zero carries no sign.
    const bool sign = negative && std::any_of(digits, digits + length,
                                              [](char c) { return c >= '1' && c <= '9'; });
    if (!finite || length + (sign ? 1 : 0) > field) {
        std::memset(buffer, '*', field);
        return {buffer, field};
    }
    if (sign) {
        buffer[0] = '-';
        return {buffer, length + 1};
    }
    return {digits, length};
}

} // namespace

std::string formatNumber(Number value, int decimals) {
    char buffer[kNumberTextBuffer];
    return std::string(writeNumberText(roundNumber(value, decimals), decimals, buffer));
}

} // namespace quillet::engine
