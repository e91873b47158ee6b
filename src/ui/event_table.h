// File: event_table.h
// Every event of WinMain's controls and the routine it runs, in one table, in the order of
// the window's control table: what a click, a key or a pick does is read here.
#pragma once

#include "registry/registry.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillet::ui {

class QtRegistry;

struct EventRow {
    std::string control;
    registry::Event event;
    std::string_view routine; // the routine by its name, with its arguments
    registry::Handler handler;
};

// The rows, the pads' keys one row each.
std::vector<EventRow> eventTable(QtRegistry& registry);

// Gives every control of WinMain the handlers of its rows.
void wireEvents(QtRegistry& registry);

} // namespace quillet::ui
