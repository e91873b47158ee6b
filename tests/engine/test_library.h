// File: test_library.h
// The engine's own functions and one named value, Pi, for the engine's tests: what an
// embedding program adds to the library is tested with that program.
#pragma once

#include "engine/library.h"

namespace quillet::engine {

inline const Library& testLibrary() {
    static const Library library = [] {
        Library lib = runtimeLibrary();
        lib.addValue("PI", Number::real(kPi));
        return lib;
    }();
    return library;
}

} // namespace quillet::engine
