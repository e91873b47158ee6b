#include "calc/calculate_command.h"

#include "base/text.h"
#include "calc/calculation.h"
#include "editing/insertion.h"
#include "log/calculation_log.h"
#include "platform/cp1251.h"

#include <thread>

namespace quillet::calc {

using registry::kWinMain;

namespace {

void notice(registry::Registry& r) {
    static const std::string text = platform::utf8ToCp1251(kNoticeText);
    MESSCONTR(r, kWinMain, "txtCalc", text, kNoticeTime);
}

} // namespace

void ENTCLICK(registry::Registry& r) {
    const std::string typed = r.value(kWinMain, "txtCalc");
    if (base::isBlankText(typed))
        return;
    const Calculation c = calculate(typed, r.valueNumber(kWinMain, "spnPrec"));
    if (c.ok()) {
        r.setValue(kWinMain, "txtRez", c.result);
        log::SAVELOG(r);
    } else {
        notice(r);
    }
    editing::TXTCALCFOCUS(r);
}

void MESSCONTR(registry::Registry& r, registry::Name window, registry::Name control,
               std::string_view text, std::chrono::steady_clock::duration time) {
    const std::string previous = r.value(window, control);
    // Putting a text in moves the caret to its start; the user's caret comes back with the
    // user's text, at the end when the text comes back shorter.
    const int caret = r.caretPos(window, control);
    // A clock that never goes back: the time of day would restart at midnight.
    const auto start = std::chrono::steady_clock::now();
    r.setValue(window, control, text);
    r.processWaitingEvents();
    std::this_thread::sleep_until(start + time);
    r.setValue(window, control, previous);
    r.setCaretPos(window, control, caret);
    editing::TXTCALCFOCUS(r);
}

} // namespace quillet::calc
