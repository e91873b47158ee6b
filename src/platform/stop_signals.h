// File: stop_signals.h
// The signals that ask a program to stop (SIGTERM, SIGINT, SIGHUP) turned into a byte on a
// pipe, so that the program ends between two events, never in the middle of a file write.
#pragma once

namespace quillet::platform {

// From now on the stop signals write a byte to a pipe instead of ending the process;
// returns the pipe's reading end, or -1 when the signals could not be caught (they then
// keep their default action).
int catchStopSignals();

} // namespace quillet::platform
