/*
 * Splits a moment into local calendar fields, in a struct of the caller's own rather than the C
 * library's shared one, and prints them zero-padded.
 */
#include "platform/local_time.h"

#include <cstdio>

namespace quillet::platform {
namespace {

std::tm local(std::time_t moment) {
    std::tm parts{};
    ::localtime_r(&moment, &parts);
    return parts;
}

} // namespace

std::string dateText(std::time_t moment) {
    const std::tm t = local(moment);
    char text[40];
    // tm_mon counts from 0 and tm_year from 1900: 0 and 125 print as 01 and 2025.
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", t.tm_mday, t.tm_mon + 1, t.tm_year + 1900);
    return text;
}

std::string timeText(std::time_t moment) {
    const std::tm t = local(moment);
    char text[40];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
    return text;
}

std::time_t now() {
    return std::time(nullptr);
}

} // namespace quillet::platform
