/*
 * Supplies what surrounds the engine: the text is rewritten before compiling, and the value is
 * turned into text afterwards. LG and LN enter the library through one adapter template, and all
 * callers share the finished library. The settings live in one process-wide object that REZFORMAT
 * does not read.
 */
#include "calc/expression.h"

#include "engine/number_text.h"

#include <cmath>

namespace quillet::calc {
namespace {

// A null arg gives an empty number flagged false, so F never runs without an operand.
template <Number (*F)(Number) noexcept>
engine::CallResult needsArgument(const Number* arg) noexcept {
    if (arg == nullptr)
        return {Number{}, false};
    return {F(*arg)};
}

EngineSettings g_settings;

} // namespace

char* EXPRPREP(std::string_view text, char* out) noexcept {
    // One byte out per byte in, so a position in the prepared text is the same position in the
    // typed one.
    for (const char c : text)
        *out++ = c == ',' ? '.' : c;
    return out;
}

std::string REZFORMAT(Number value, int precision) {
    return engine::formatNumber(value, precision);
}

void PRECSET(int n) {
    g_settings.decimals = n;
    // With n = 0 or 20, decimals changes but ctPrecision keeps its previous value.
    if (n >= 1 && n <= 16)
        g_settings.ctPrecision = n;
}

const EngineSettings& engineSettings() noexcept {
    return g_settings;
}

Number LG(Number x) noexcept {
    const double v = x.toDouble();
    // NaN fails v > 0.0, so without this test it would come back as 0.
    if (std::isnan(v))
        return x;
    return v > 0.0 ? Number::real(std::log10(v)) : Number::whole(0);
}

Number LN(Number x) noexcept {
    const double v = x.toDouble();
    if (std::isnan(v))
        return x;
    return v > 0.0 ? Number::real(std::log(v)) : Number::whole(0);
}

const engine::Library& expressionLibrary() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const engine::Library library = [] {
        engine::Library lib = engine::runtimeLibrary();
        lib.addFunction("LG", engine::FunctionKind::External, &needsArgument<LG>);
        lib.addFunction("LN", engine::FunctionKind::External, &needsArgument<LN>);
        lib.addValue("PI", Number::real(engine::kPi));
        return lib;
    }();
    return library;
}

} // namespace quillet::calc
