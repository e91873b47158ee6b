// File: calculation_log.h
// The calculation log: one entry per successful calculation, appended to the log file
// beside the executable and to the log panel Edit1. Texts are cp1251 with CR LF.
#pragma once

#include "registry/registry.h"

#include <ctime>
#include <string>
#include <string_view>

namespace quillet::log {

// " <name> v <version> (<home page>)" and three line ends: the file's first lines.
std::string titleBlock(std::string_view name, std::string_view version, std::string_view www);

// "Журнал расчетов <date> года" and two line ends; the file's copy starts with a blank.
std::string panelHeading(std::string_view date);

// time + four blanks + input + "=" + result + CR LF; input and result lose blanks, tabs,
// CR and LF at their start and blanks at their end.
std::string entry(std::string_view time, std::string_view input, std::string_view result);

// Appends the entry of the calculation now in txtCalc and txtRez to the file at path and
// to Edit1. A file that exists is appended to, never created; a missing or empty one gets
// the title and heading blocks first. What goes into the file goes in whole or not at all.
// No failure of the file is reported, and none stops the panel's line.
void appendEntry(registry::Registry& r, const std::string& path, std::time_t moment);

// The routine the calculate command calls: appendEntry on FileLog, now.
void SAVELOG(registry::Registry& r);

} // namespace quillet::log
