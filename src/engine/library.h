// File: library.h
// The names an expression can reach: functions and named values. The engine's own table
// comes from runtimeLibrary(); callers add their functions and values to a copy of it.
#pragma once

#include "engine/number.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quillet::engine {

// What a call gives back: a number, or ok == false for a run-time error (a missing
// argument that the function needs).
struct CallResult {
    Number value;
    bool ok = true;
};

// A function of the language. arg is null when the call has no argument.
using NativeFunction = CallResult (*)(const Number* arg) noexcept;

// Whether the type test runs a text that calls the function (the engine's built-ins), or
// leaves the text untried (every other function).
enum class FunctionKind : std::uint8_t { BuiltIn, External };

struct FunctionEntry {
    std::string_view name; // upper case
    FunctionKind kind = FunctionKind::External;
    NativeFunction call = nullptr;
};

struct ValueEntry {
    std::string_view name; // upper case
    Number value;
};

class Library {
public:
    static constexpr std::size_t kCapacity = 24;

    // Adds a function; a name is 1 to 8 ASCII letters, digits or "_", matched without regard
    // to case. Returns false when the table is full, the name is too long or already taken.
    bool addFunction(std::string_view name, FunctionKind kind, NativeFunction call) noexcept;
    // Adds a named value, read by expressions as a variable.
    bool addValue(std::string_view name, Number value) noexcept;

    // The entry for a name in any letter case, or null.
    const FunctionEntry* findFunction(std::string_view name) const noexcept;
    const ValueEntry* findValue(std::string_view name) const noexcept;

private:
    // Names up to 8 bytes, upper-cased and packed into one word, so a lookup compares words.
    static std::uint64_t key(std::string_view name) noexcept;

    std::array<FunctionEntry, kCapacity> m_functions{};
    std::array<ValueEntry, kCapacity> m_values{};
    std::array<std::uint64_t, kCapacity> m_functionKeys{};
    std::array<std::uint64_t, kCapacity> m_valueKeys{};
    std::size_t m_functionCount = 0;
    std::size_t m_valueCount = 0;
};

// The engine's functions: SQRT ABS LOG EXP INT (built in) and SIN COS TAN ASIN ACOS ATAN
// DTOR RTOD PI LOG10 (its mathematics library). No named values.
Library runtimeLibrary() noexcept;

// The double nearest to pi, the value of PI().
inline constexpr double kPi = 3.141592653589793;

} // namespace quillet::engine
