/*
 * Runs postfix code on a stack of numbers in a single pass from first instruction to last.
 * Operands are pushed, operators replace their operands with the result, and calls go through the
 * function pointer held in the instruction. Each evaluation builds its own stack, sized beforehand
 * from the program, so nothing carries over between runs. The first failure ends the run and
 * reports the position of the instruction that caused it.
 */
#include "engine/evaluator.h"

#include <cmath>
#include <limits>
#include <vector>

namespace quillet::engine {
namespace {

// + - * of two whole numbers stay whole while the result fits in 64 bits; otherwise, and for
// any double operand, the operation is done on the doubles of both operands.
template <bool (*Exact)(std::int64_t, std::int64_t, std::int64_t*), double (*Real)(double, double)>
Number arithmetic(Number a, Number b) noexcept {
    // The largest 64-bit value plus 1 overflows, so it is added again as doubles and gives
    // 9223372036854775808.0.
    if (a.isWhole() && b.isWhole()) {
        std::int64_t r = 0;
        if (!Exact(a.wholeValue(), b.wholeValue(), &r))
            return Number::whole(r);
    }
    return Number::real(Real(a.toDouble(), b.toDouble()));
}

// The builtin returns true when the exact result does not fit, which is the sense arithmetic()
// tests; r is used only on false.
bool addOverflows(std::int64_t a, std::int64_t b, std::int64_t* r) {
    return __builtin_add_overflow(a, b, r);
}
bool subtractOverflows(std::int64_t a, std::int64_t b, std::int64_t* r) {
    return __builtin_sub_overflow(a, b, r);
}
bool multiplyOverflows(std::int64_t a, std::int64_t b, std::int64_t* r) {
    return __builtin_mul_overflow(a, b, r);
}
double add(double a, double b) {
    return a + b;
}
double subtract(double a, double b) {
    return a - b;
}
double multiply(double a, double b) {
    return a * b;
}

// The smallest 64-bit value has no positive counterpart, so negating it goes through double and
// gives 2^63.
Number negate(Number a) noexcept {
    if (a.isWhole() && a.wholeValue() != std::numeric_limits<std::int64_t>::min())
        return Number::whole(-a.wholeValue());
    return Number::real(-a.toDouble());
}

// Negative zero compares equal to 0.0 and counts as zero; NaN does not.
bool isZero(Number a) noexcept {
    return a.isWhole() ? a.wholeValue() == 0 : a.toDouble() == 0.0;
}

class Machine {
public:
    // m_stack may point into this object's own m_inline, so a copied pointer would refer to the
    // source's storage.
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;
    // depth is the most slots the program uses at once. Up to 64 fit inside the object and need no
    // heap allocation; run() does no bounds checks and relies on this figure.
    explicit Machine(std::size_t depth) {
        if (depth > kInline) {
            m_heap.resize(depth);
            m_stack = m_heap.data();
        } else {
            m_stack = reinterpret_cast<Number*>(m_inline);
        }
    }

    Outcome run(const Program& program, Policy policy) {
        Number* top = m_stack; // one past the last value
        for (const Instruction& in : program.code) {
            switch (in.op) {
            case Op::PushWhole:
                *top++ = Number::whole(in.whole);
                break;
            case Op::PushReal:
                *top++ = Number::real(in.real);
                break;
            // Stops under both policies; Policy is consulted only for a zero divisor.
            case Op::LoadUnknown:
                return failure(ErrorCode::UnknownVariable, in);
            case Op::Negate:
                top[-1] = negate(top[-1]);
                break;
            case Op::Add:
                // After the decrement *top is the right operand and top[-1] the left, so 7 - 2
                // computes 7 minus 2 and leaves 5 in the left slot.
                --top;
                top[-1] = arithmetic<addOverflows, add>(top[-1], *top);
                break;
            case Op::Subtract:
                --top;
                top[-1] = arithmetic<subtractOverflows, subtract>(top[-1], *top);
                break;
            case Op::Multiply:
                --top;
                top[-1] = arithmetic<multiplyOverflows, multiply>(top[-1], *top);
                break;
            case Op::Divide:
            case Op::Remainder:
                --top;
                if (isZero(*top)) {
                    if (policy == Policy::Trial)
                        return failure(ErrorCode::DivisionByZero, in);
                    top[-1] = Number::whole(0);
                } else if (in.op == Op::Divide) {
                    // Division yields a double even for whole operands: 6 / 3 is 2.0, not a whole
                    // 2.
                    top[-1] = Number::real(top[-1].toDouble() / top->toDouble());
                } else {
                    // fmod keeps the sign of the dividend, so -7 % 3 gives -1.
                    top[-1] = Number::real(std::fmod(top[-1].toDouble(), top->toDouble()));
                }
                break;
            case Op::Power:
                --top;
                top[-1] = Number::real(std::pow(top[-1].toDouble(), top->toDouble()));
                break;
            case Op::CallNoArgument: {
                // Nothing is popped, so the result takes a new slot.
                const CallResult r = in.function(nullptr);
                if (!r.ok)
                    return failure(ErrorCode::MissingArgument, in);
                *top++ = r.value;
                break;
            }
            case Op::CallOneArgument: {
                // The argument is passed in place and its slot is overwritten only after the call
                // returns, leaving the depth unchanged.
                const CallResult r = in.function(&top[-1]);
                if (!r.ok)
                    return failure(ErrorCode::MissingArgument, in);
                top[-1] = r.value;
                break;
            }
            case Op::CallUnknown:
                return failure(ErrorCode::UnknownFunction, in);
            }
        }
        // The result is read from the bottom slot without checking that anything was pushed, hence
        // the need for a program that compiled.
        return {m_stack[0], {}};
    }

private:
    static constexpr std::size_t kInline = 64;

    static Outcome failure(ErrorCode code, const Instruction& in) noexcept {
        return {Number{}, {code, in.position, in.length}};
    }

    // Raw bytes: every slot is written before it is read.
    alignas(Number) unsigned char m_inline[kInline * sizeof(Number)];
    std::vector<Number> m_heap;
    Number* m_stack = nullptr;
};

} // namespace

Outcome evaluate(const Program& program, Policy policy) {
    return Machine(program.maxStack).run(program, policy);
}

} // namespace quillet::engine
