// File: calculation.cpp
#include "calc/calculation.h"

#include "base/text.h"
#include "calc/expression.h"
#include "engine/compiler.h"
#include "engine/evaluator.h"

#include <array>
#include <string>

namespace quillet::calc {
namespace {

// Longer than the expressions people type; a longer text is prepared on the heap.
constexpr std::size_t kPreparedOnStack = 256;

} // namespace

Calculation calculate(std::string_view typed, int precision) {
    // A decimal comma may be typed; the engine sees points.
    std::array<char, kPreparedOnStack> onStack;
    std::string onHeap;
    char* prepared = onStack.data();
    if (typed.size() > onStack.size()) {
        onHeap.resize(typed.size());
        prepared = onHeap.data();
    }
    EXPRPREP(typed, prepared);
    engine::Program program;
    // Trailing blanks do not count.
    const engine::Error compiled = engine::compile(
        base::trimTrailingBlanks({prepared, typed.size()}), expressionLibrary(), program);

    // EXPRCHECK: the type test. "U" and "UE" are invalid; "N" comes with the number its
    // trial run gave, which a lenient run of the same program could only give again.
    const engine::TypeTest test = engine::typeTest(program, compiled);
    if (test.verdict == engine::Verdict::Undefined || test.verdict == engine::Verdict::Error)
        return {{}, test.verdict, test.reason};
    // EXPREVAL: "/" and "%" by zero give 0 here; any other run-time error fails.
    engine::Number value;
    if (test.value) {
        value = *test.value;
    } else {
        const engine::Outcome outcome = engine::evaluate(program, engine::Policy::Lenient);
        if (!outcome.ok())
            return {{}, test.verdict, outcome.error};
        value = outcome.value;
    }
    return {REZFORMAT(value, precision), test.verdict, {}};
}

} // namespace quillet::calc
