// File: program.h
// A compiled expression: postfix code for a small stack machine. Running it needs no
// recursion, so a text of any length runs in constant native stack.
#pragma once

#include "engine/error.h"
#include "engine/library.h"
#include "engine/number.h"
#include "engine/small_vector.h"

#include <cstddef>
#include <cstdint>

namespace quillet::engine {

enum class Op : std::uint8_t {
    PushWhole,   // whole
    PushReal,    // real
    LoadUnknown, // a variable that does not exist: a run-time error
    Negate,
    Add,
    Subtract,
    Multiply,
    Divide,
    Remainder,
    Power,
    CallNoArgument, // function
    CallOneArgument,
    CallUnknown, // a name that is no function: a run-time error
};

// 24 bytes: a pushed number keeps its kind in the op, not in a Number of its own.
struct Instruction {
    std::uint32_t position = 0; // of the token in the text, for errors
    std::uint32_t length = 0;
    union {
        std::int64_t whole;
        double real;
        NativeFunction function;
    };
    Op op = Op::PushWhole;

    Instruction() noexcept : whole(0) {}
};

struct Program {
    SmallVector<Instruction, 32> code;
    std::size_t maxStack = 0;   // deepest the value stack gets while running
    Error unknownCall;          // the first call of a name that is no function, if any
    bool callsExternal = false; // some call is of a function that the type test does not run

    void clear() noexcept {
        code.clear();
        maxStack = 0;
        unknownCall = {};
        callsExternal = false;
    }
};

} // namespace quillet::engine
