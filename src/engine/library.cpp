/*
 * Holds the table of names that expressions can use, together with the native functions behind the
 * engine's own entries. Plain double functions are wrapped by a template that fixes what a missing
 * argument does, while functions that treat whole numbers specially handle their argument
 * themselves. A name is packed into a 64-bit key, and both adding and finding go through that key.
 * Keys and entries sit in parallel arrays, so an index found in one is valid in the other.
 */
#include "engine/library.h"

#include "base/text.h"

#include <cmath>
#include <limits>

namespace quillet::engine {
namespace {

// A function of one double. The mathematics library's functions give 0 for a missing
// argument; the built-ins stop with an error.
enum class Missing { Zero, Error };

// F and M are template arguments, so every pairing becomes a separate plain function that fits
// NativeFunction without carrying any state.
template <double (*F)(double), Missing M> CallResult ofDouble(const Number* arg) noexcept {
    if (arg == nullptr)
        return M == Missing::Zero ? CallResult{Number::whole(0)} : CallResult{Number{}, false};
    return {Number::real(F(arg->toDouble()))};
}

template <double (*F)(double)> constexpr NativeFunction zeroIfMissing = &ofDouble<F, Missing::Zero>;
template <double (*F)(double)>
constexpr NativeFunction errorIfMissing = &ofDouble<F, Missing::Error>;

// std::sin is overloaded; wrappers like this one give the template a single function taking and
// returning double.
double sine(double x) noexcept {
    return std::sin(x);
}
double cosine(double x) noexcept {
    return std::cos(x);
}
double tangent(double x) noexcept {
    return std::tan(x);
}
double arcSine(double x) noexcept {
    return std::asin(x);
}
double arcCosine(double x) noexcept {
    return std::acos(x);
}
double arcTangent(double x) noexcept {
    return std::atan(x);
}

// Each factor is computed once, so DTOR(180) is exactly pi.
constexpr double kDegreesToRadians = kPi / 180.0;
constexpr double kRadiansToDegrees = 180.0 / kPi;
double degreesToRadians(double x) noexcept {
    return x * kDegreesToRadians;
}
double radiansToDegrees(double x) noexcept {
    return x * kRadiansToDegrees;
}

// Negative input gives minus infinity here, where std::log10 alone would give NaN. NaN fails the
// comparison and passes through.
double logarithm10(double x) noexcept {
    return x <= 0.0 ? -std::numeric_limits<double>::infinity() : std::log10(x);
}
double logarithm(double x) noexcept {
    return x <= 0.0 ? -std::numeric_limits<double>::infinity() : std::log(x);
}
double exponential(double x) noexcept {
    return std::exp(x);
}
double squareRoot(double x) noexcept {
    // Below zero the root is 0; a value that is no number has no root either.
    if (std::isnan(x))
        return x;
    // SQRT(-4) is therefore 0 and not an error.
    return x > 0.0 ? std::sqrt(x) : 0.0;
}

// The argument is ignored, so PI(5) equals PI().
CallResult pi(const Number*) noexcept {
    return {Number::real(kPi)};
}

// Whole numbers stay whole, except the smallest one: its negation does not fit in 64 bits, so it
// is returned as the double 2^63.
CallResult absolute(const Number* arg) noexcept {
    if (arg == nullptr)
        return {Number{}, false};
    if (arg->isWhole()) {
        const std::int64_t v = arg->wholeValue();
        if (v == std::numeric_limits<std::int64_t>::min())
            return {Number::real(-static_cast<double>(v))};
        return {Number::whole(v < 0 ? -v : v)};
    }
    return {Number::real(std::fabs(arg->toDouble()))};
}

CallResult integer(const Number* arg) noexcept {
    if (arg == nullptr)
        return {Number{}, false};
    if (arg->isWhole())
        return {*arg};
    // Truncation is toward zero: -2.7 becomes the whole number -2.
    const double t = std::trunc(arg->toDouble());
    // [-2^63, 2^63): the doubles that convert to int64 exactly.
    if (t >= -9223372036854775808.0 && t < 9223372036854775808.0)
        return {Number::whole(static_cast<std::int64_t>(t))};
    // Infinities, NaN and doubles beyond the 64-bit range fail the test above and stay doubles.
    return {Number::real(t)};
}

} // namespace

// Returns 0 for an empty name or one longer than 8 bytes; callers take 0 as "no such name".
std::uint64_t Library::key(std::string_view name) noexcept {
    if (name.empty() || name.size() > sizeof(std::uint64_t))
        return 0;
    std::uint64_t k = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(base::upperAscii(name[i]));
        // The first character lands in the lowest byte: "pi" becomes 0x50 | 0x49 << 8 = 0x4950.
        // Unused high bytes stay zero, so names of different length get different keys.
        k |= std::uint64_t{c} << (8 * i);
    }
    return k;
}

// The entry stores the view, not a copy of the characters, so the text behind name must outlive
// this library and its copies.
bool Library::addFunction(std::string_view name, FunctionKind kind, NativeFunction call) noexcept {
    const std::uint64_t k = key(name);
    if (k == 0 || m_functionCount == kCapacity || findFunction(name) != nullptr)
        return false;
    // Key and entry must go to the same index; the count moves only once, after both slots are
    // chosen.
    m_functionKeys[m_functionCount] = k;
    m_functions[m_functionCount++] = {name, kind, call};
    return true;
}

// Duplicates are looked for among values only, so a value may share its name with a function.
bool Library::addValue(std::string_view name, Number value) noexcept {
    const std::uint64_t k = key(name);
    if (k == 0 || m_valueCount == kCapacity || findValue(name) != nullptr)
        return false;
    m_valueKeys[m_valueCount] = k;
    m_values[m_valueCount++] = {name, value};
    return true;
}

// A linear scan over the used slots; a zero key skips the loop, so an unusable name returns null.
const FunctionEntry* Library::findFunction(std::string_view name) const noexcept {
    const std::uint64_t k = key(name);
    for (std::size_t i = 0; k != 0 && i < m_functionCount; ++i)
        if (m_functionKeys[i] == k)
            return &m_functions[i];
    return nullptr;
}

const ValueEntry* Library::findValue(std::string_view name) const noexcept {
    const std::uint64_t k = key(name);
    for (std::size_t i = 0; k != 0 && i < m_valueCount; ++i)
        if (m_valueKeys[i] == k)
            return &m_values[i];
    return nullptr;
}

// The results of the additions are not checked: the 15 names are distinct, short enough and below
// the capacity of 24, which leaves callers 9 free function slots.
Library runtimeLibrary() noexcept {
    Library lib;
    lib.addFunction("SQRT", FunctionKind::BuiltIn, errorIfMissing<squareRoot>);
    lib.addFunction("ABS", FunctionKind::BuiltIn, &absolute);
    lib.addFunction("LOG", FunctionKind::BuiltIn, errorIfMissing<logarithm>);
    lib.addFunction("EXP", FunctionKind::BuiltIn, errorIfMissing<exponential>);
    lib.addFunction("INT", FunctionKind::BuiltIn, &integer);
    lib.addFunction("SIN", FunctionKind::External, zeroIfMissing<sine>);
    lib.addFunction("COS", FunctionKind::External, zeroIfMissing<cosine>);
    lib.addFunction("TAN", FunctionKind::External, zeroIfMissing<tangent>);
    lib.addFunction("ASIN", FunctionKind::External, zeroIfMissing<arcSine>);
    lib.addFunction("ACOS", FunctionKind::External, zeroIfMissing<arcCosine>);
    lib.addFunction("ATAN", FunctionKind::External, zeroIfMissing<arcTangent>);
    lib.addFunction("DTOR", FunctionKind::External, zeroIfMissing<degreesToRadians>);
    lib.addFunction("RTOD", FunctionKind::External, zeroIfMissing<radiansToDegrees>);
    lib.addFunction("PI", FunctionKind::External, &pi);
    // LOG10() without an argument gives 0 from the wrapper, whereas LOG10(0) reaches logarithm10
    // and gives minus infinity.
    lib.addFunction("LOG10", FunctionKind::External, zeroIfMissing<logarithm10>);
    return lib;
}

} // namespace quillet::engine
