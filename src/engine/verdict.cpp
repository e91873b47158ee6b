/*
 * Settles a compiled text's verdict from what the compiler already recorded where it can, and runs
 * the program under the trial policy only when nothing recorded decides.
 */
#include "engine/verdict.h"

#include "engine/evaluator.h"

namespace quillet::engine {

std::string_view verdictText(Verdict verdict) noexcept {
    switch (verdict) {
    case Verdict::Number:
        return "N";
    case Verdict::Undefined:
        return "U";
    case Verdict::Error:
        return "UE";
    case Verdict::Untried:
        return "UI";
    }
    // Reached only by a value outside the enumeration; without it such a value would run off the
    // end.
    return "UE";
}

TypeTest typeTest(const Program& program, Error error) {
    if (error)
        return {Verdict::Error, {}, error};
    if (program.unknownCall)
        return {Verdict::Undefined, {}, program.unknownCall};
    if (program.callsExternal)
        return {Verdict::Untried, {}, {}};
    const Outcome trial = evaluate(program, Policy::Trial);
    if (trial.ok())
        return {Verdict::Number, trial.value, {}};
    return {trial.error.code == ErrorCode::UnknownVariable ? Verdict::Undefined : Verdict::Error,
            {},
            trial.error};
}

} // namespace quillet::engine
