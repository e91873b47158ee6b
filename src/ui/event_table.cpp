// File: event_table.cpp
#include "ui/event_table.h"

#include "calc/calculate_command.h"
#include "calc/expression.h"
#include "editing/insertion.h"
#include "ui/help_file.h"
#include "ui/line_box.h"
#include "ui/qt_registry.h"
#include "ui/window_behaviour.h"
#include "ui/window_layout.h"
#include "ui/window_move.h"

namespace quillet::ui {

using registry::Event;
using registry::kWinMain;
using registry::Registry;
using registry::This;

namespace {

// ENTCLICK, and the text it took goes into the input's history for Up and Down to recall.
registry::Handler calculate(QtRegistry& registry) {
    // The handler keeps a reference, so the registry must outlive it. The text is read before
    // ENTCLICK runs, so the history gets what was typed even if the box changes meanwhile.
    return [&registry](Registry& r, const This&) {
        const std::string typed = r.value(kWinMain, "txtCalc");
        calc::ENTCLICK(r);
        // The history is not part of the Registry interface, hence the way through the widget
        // itself. Another kind of control, or a box without a history, just records nothing.
        if (auto* input = qobject_cast<LineBox*>(registry.control(kWinMain, "txtCalc")))
            if (input->history())
                input->history()->record(typed);
    };
}

void addPad(std::vector<EventRow>& rows, std::string_view prefix, std::size_t keys,
            std::string_view routine, registry::Handler handler) {
    // Key names count from 1: a prefix K with 3 keys gives K1, K2 and K3. Each row holds its own
    // copy of the handler, which can tell the keys apart by the control name in This.
    for (std::size_t i = 1; i <= keys; ++i)
        rows.push_back({std::string(prefix) + std::to_string(i), Event::Click, routine, handler});
}

} // namespace

std::vector<EventRow> eventTable(QtRegistry& registry) {
    // Enter in txtCalc and a click on cmdEnt get equal handlers, so both calculate and record
    // alike. The routine texts only describe: wireEvents does not read them.
    std::vector<EventRow> rows = {
        {"LblName", Event::Press, "MOVEACTIVEWINDOW()",
         [&registry](Registry&, const This& self) { nameLabelPress(registry, self); }},
        {"btnClose", Event::Click, "Release of this window", closeClick},
        {"ButMin", Event::Click, "Minimize of WinMain", minimizeClick},
        {"btnFB", Event::Click, "toggle the extra panel", extraPanelClick},
        {"btnHP", Event::Click, "open the help file", helpClick},
        {"ButClear", Event::Click, "clear the input", editing::clearClick},
        {"txtCalc", Event::Enter, "ENTCLICK()", calculate(registry)},
        {"cmdEnt", Event::Click, "ENTCLICK()", calculate(registry)},
    };
    // The row count follows the pad's own size, so a key added there is wired without a change
    // here.
    addPad(rows, kCharacterKeyPrefix, kCharacterPad.size(), "INSERTSTR(Caption, 0)",
           editing::characterPadClick);
    rows.push_back(
        {"cmdMem", Event::Click, "TXTCALCFOCUS(); AddItem of cboMem", editing::memoryClick});
    rows.push_back(
        {"cboMem", Event::Change, "INSERTSTR(DisplayValue, 0)", editing::memoryListChange});
    rows.push_back(
        {"cboConst", Event::Change, "INSERTSTR(Item(Value), 0)", editing::constantsListChange});
    // PRECSET takes a bare number, not the registry, so the spinner's value is fetched here first.
    rows.push_back({"spnPrec", Event::Change, "PRECSET(Value)", [](Registry& r, const This& self) {
                        calc::PRECSET(r.valueNumber(self.window, self.control));
                    }});
    rows.push_back({"cmdLog", Event::Click, "toggle the log panel", logPanelClick});
    addPad(rows, kFunctionKeyPrefix, kFunctionPad.size(), "INSERTSTR(Caption, 1)",
           editing::functionPadClick);
    return rows;
}

void wireEvents(QtRegistry& registry) {
    // The table is a temporary that lives until the loop ends, so its handlers can be moved out.
    // The control names are passed as views into it and do not outlast the loop.
    for (EventRow& row : eventTable(registry))
        registry.on(kWinMain, row.control, row.event, std::move(row.handler));
}

} // namespace quillet::ui
