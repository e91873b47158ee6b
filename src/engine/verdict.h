// File: verdict.h
// The type test: what kind of value a text yields, without evaluating texts that call
// functions other than the engine's built-ins.
#pragma once

#include "engine/error.h"
#include "engine/number.h"
#include "engine/program.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace quillet::engine {

enum class Verdict : std::uint8_t {
    Number,    // "N": the trial run gave a number
    Undefined, // "U": a called name is no function, or the trial met an unknown variable
    Error,     // "UE": the text does not compile, or the trial run failed
    Untried,   // "UI": the text calls a function that the type test does not run
};

// The verdict's text: "N", "U", "UE" or "UI".
std::string_view verdictText(Verdict verdict) noexcept;

// The type test of a compiled text (error is what compile() returned). It decides, in this
// order: does not compile, calls an unknown name, calls an external function, else the
// result of a trial run in which every run-time error stops; with the number the trial
// gave when the verdict is Number, and what made it Undefined or Error.
struct TypeTest {
    Verdict verdict = Verdict::Error;
    std::optional<Number> value;
    Error reason;
};
TypeTest typeTest(const Program& program, Error error);

} // namespace quillet::engine
