// File: calculate_command.h
// The calculate command: the input line calculated end to end, the result shown and
// logged, or the error notice shown in the input line for three seconds.
#pragma once

#include "registry/registry.h"

#include <chrono>
#include <string_view>

namespace quillet::calc {

// The notice that takes the place of an expression that cannot be calculated (UTF-8; the
// input box gets it in cp1251).
inline constexpr std::string_view kNoticeText = "** Неверное выражение! **";
inline constexpr std::chrono::seconds kNoticeTime{3};

// Handler of Enter in txtCalc and of cmdEnt: calculates the input line at the precision of
// spnPrec, shows the result in txtRez and logs it, or shows the notice; then refocuses the
// input line. A blank input line does nothing at all.
void ENTCLICK(registry::Registry& r);

// Shows text in a text box for the given time: the box's text is kept, the notice put in
// and painted by one pass over the waiting events, the thread then waits without handling
// anything, and the kept text comes back, followed by TXTCALCFOCUS.
void MESSCONTR(registry::Registry& r, registry::Name window, registry::Name control,
               std::string_view text, std::chrono::steady_clock::duration time);

} // namespace quillet::calc
