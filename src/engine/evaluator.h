// File: evaluator.h
// Runs compiled code under one of the two error policies.
#pragma once

#include "engine/error.h"
#include "engine/number.h"
#include "engine/program.h"

namespace quillet::engine {

enum class Policy : std::uint8_t {
    Trial,   // the type test's run: every run-time error stops it
    Lenient, // evaluation proper: "/" and "%" by zero give 0 and the run goes on
};

struct Outcome {
    Number value;
    Error error;

    bool ok() const noexcept { return !error; }
};

// Runs program, which must have compiled without error.
Outcome evaluate(const Program& program, Policy policy);

} // namespace quillet::engine
