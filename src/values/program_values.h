// File: program_values.h
// The program-wide values, made once at start-up and read by name for the whole run.
#pragma once

#include <array>
#include <string>

namespace quillet::values {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;

    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

struct ProgramValues {
    std::string cNameApp;
    std::string cVer;
    std::string cWWW;
    std::string PathApp;       // folder of the executable, no trailing "/"
    std::string FileLog;       // PathApp + "/Quillet.log"
    std::string FileConst;     // PathApp + "/const.txt"
    std::array<Rgb, 2> aClr{}; // row 2 (index 1): window and tooltip back colour
    Rgb ClrBut;
};

// The values for an executable at executablePath, as start-up makes them.
ProgramValues makeProgramValues(const std::string& executablePath);

// The run's values: empty until start-up sets them.
ProgramValues& programValues() noexcept;

} // namespace quillet::values
