// File: number.h
// A number of the expression language: a 64-bit whole number, which + - * keep exact while
// the result fits, or an IEEE 754 double.
#pragma once

#include <cstdint>

namespace quillet::engine {

class Number {
public:
    constexpr Number() noexcept : m_whole(0), m_isWhole(true) {}

    static constexpr Number whole(std::int64_t value) noexcept { return Number(value); }
    static constexpr Number real(double value) noexcept { return Number(value); }

    constexpr bool isWhole() const noexcept { return m_isWhole; }
    // The whole value; only meaningful when isWhole().
    constexpr std::int64_t wholeValue() const noexcept { return m_whole; }
    // The value as a double (a whole number converted, correctly rounded).
    constexpr double toDouble() const noexcept {
        return m_isWhole ? static_cast<double>(m_whole) : m_real;
    }

    friend constexpr bool operator==(const Number& a, const Number& b) noexcept {
        if (a.m_isWhole != b.m_isWhole)
            return false;
        return a.m_isWhole ? a.m_whole == b.m_whole : a.m_real == b.m_real;
    }

private:
    explicit constexpr Number(std::int64_t value) noexcept : m_whole(value), m_isWhole(true) {}
    explicit constexpr Number(double value) noexcept : m_real(value), m_isWhole(false) {}

    union {
        std::int64_t m_whole;
        double m_real;
    };
    bool m_isWhole;
};

} // namespace quillet::engine
