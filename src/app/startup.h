// File: startup.h
// The entry routine: settings, the single-instance guard, the program-wide values, the two
// data files, the window and the event loop.
#pragma once

namespace quillet::app {

// Runs the calculator until its window ends the process; returns the exit code.
int MAIN(int argc, char** argv);

} // namespace quillet::app
