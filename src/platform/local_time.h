// File: local_time.h
// The local date and time of day as the program writes them.
#pragma once

#include <ctime>
#include <string>

namespace quillet::platform {

// "dd.mm.yyyy" of a moment, in local time.
std::string dateText(std::time_t moment);
// "hh:mm:ss", hours 00 to 23, of a moment, in local time.
std::string timeText(std::time_t moment);

// The present moment.
std::time_t now();

} // namespace quillet::platform
