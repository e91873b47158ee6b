#include "calc/expression.h"

#include "base/text.h"
#include "engine/compiler.h"
#include "engine/evaluator.h"
#include "engine/number_text.h"

#include <cmath>

namespace quillet::calc {
namespace {

template <Number (*F)(Number) noexcept>
engine::CallResult needsArgument(const Number* arg) noexcept {
    if (arg == nullptr)
        return {Number{}, false};
    return {F(*arg)};
}

EngineSettings g_settings;

// Every calculation checks a text and then evaluates the same text; the program compiled
// for the check serves the evaluation, so that a text is parsed once.
struct Compiled {
    std::string text;
    engine::Program program;
    engine::Error error;
    bool valid = false;
    // The type test's trial run, when it ran without error: a lenient run of the same
    // program can only give the same number.
    std::optional<Number> tried;
};

Compiled& compiled(std::string_view text) {
    thread_local Compiled last;
    if (!last.valid || last.text != text) {
        last.text.assign(text);
        last.error = engine::compile(text, expressionLibrary(), last.program);
        last.valid = true;
        last.tried.reset();
    }
    return last;
}

} // namespace

std::string EXPRPREP(std::string_view text) {
    std::string prepared(text);
    for (std::size_t i = prepared.find(','); i != std::string::npos; i = prepared.find(',', i + 1))
        prepared[i] = '.';
    return prepared;
}

engine::Verdict EXPRVERDICT(std::string_view prepared) {
    Compiled& c = compiled(base::trimTrailingBlanks(prepared));
    engine::TypeTest test = engine::typeTest(c.program, c.error);
    c.tried = test.value;
    return test.verdict;
}

bool EXPRCHECK(std::string_view prepared) {
    const engine::Verdict v = EXPRVERDICT(prepared);
    return v != engine::Verdict::Undefined && v != engine::Verdict::Error;
}

std::optional<Number> EXPREVAL(std::string_view prepared) {
    const Compiled& c = compiled(base::trimTrailingBlanks(prepared));
    if (c.error)
        return std::nullopt;
    if (c.tried)
        return c.tried;
    const engine::Outcome outcome = engine::evaluate(c.program, engine::Policy::Lenient);
    if (!outcome.ok())
        return std::nullopt;
    return outcome.value;
}

std::string REZFORMAT(Number value, int precision) {
    return engine::formatNumber(value, precision);
}

void PRECSET(int n) {
    g_settings.decimals = n;
    if (n >= 1 && n <= 16)
        g_settings.ctPrecision = n;
}

const EngineSettings& engineSettings() noexcept {
    return g_settings;
}

Number LG(Number x) noexcept {
    const double v = x.toDouble();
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
