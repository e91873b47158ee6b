// File: calculation.h
// One calculation, from the text as typed to the result text: the comma rule, one compile,
// the type test's verdict, the evaluation and the result text. The calculate command,
// quillet-eval, the tests, the fuzzer and the benchmark all calculate through it.
#pragma once

#include "engine/error.h"
#include "engine/verdict.h"

#include <string>
#include <string_view>

namespace quillet::calc {

struct Calculation {
    std::string result;     // the result text; empty when the text cannot be calculated
    engine::Verdict verdict = engine::Verdict::Error;
    engine::Error reason;   // why not, and where in the text; None on success

    bool ok() const noexcept { return !reason; }
};

// The result of typed at precision 0..9, or why it has none. A text is invalid when its
// verdict is "U" or "UE", or when its evaluation fails.
Calculation calculate(std::string_view typed, int precision);

} // namespace quillet::calc
