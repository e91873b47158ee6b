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
    std::string FileLog;       // PathApp + "/Quillet.log"; in the state folder when installed
    std::string FileConst;     // PathApp + "/const.txt"; in the config folder when installed
    bool installed = false;    // the files live in the user's own folders, not beside it
    std::array<Rgb, 2> aClr{}; // row 2 (index 1): window and tooltip back colour
    Rgb ClrBut;
};

// The values for an executable at executablePath, as start-up makes them. A portable copy
// keeps its two files beside itself; an installed program keeps const.txt in
// $XDG_CONFIG_HOME/quillet-rv and Quillet.log in $XDG_STATE_HOME/quillet-rv.
ProgramValues makeProgramValues(const std::string& executablePath);

// The run's values: empty until start-up sets them.
ProgramValues& programValues() noexcept;

} // namespace quillet::values
