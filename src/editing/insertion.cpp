// File: insertion.cpp
// INSERTSTR and TXTCALCFOCUS step by step, and the handlers built on them.
#include "editing/insertion.h"

#include "base/text.h"

#include <algorithm>
#include <string>

namespace quillet::editing {

using registry::kWinMain;

namespace {

constexpr std::string_view kInput = "txtCalc";

} // namespace

// Rebuilds the whole input from the part left of the caret, the inserted text and the part right
// of it.
void INSERTSTR(registry::Registry& r, std::string_view text, InsertMode mode) {
    const std::string current(base::trimTrailingBlanks(r.value(kWinMain, kInput)));
    const int n = static_cast<int>(current.size());
    // The caret counts in the untrimmed text, so it may stand past the trimmed end.
    const int p = r.caretPos(kWinMain, kInput);

    // For "12+" with three trailing blanks and the caret at 5, n is 3: left is all of "12+" and
    // right is empty. The n - p test keeps substr from a start past the end, where it would throw.
    const std::string left = current.substr(0, static_cast<std::size_t>(std::min(p, n)));
    const std::string right = n - p > 0 ? current.substr(static_cast<std::size_t>(p)) : "";
    std::string inserted(text);
    if (mode == InsertMode::Call)
        inserted += "()";
    const int length = static_cast<int>(inserted.size());

    // The caret is set last because putting in a text moves it to the start.
    r.setValue(kWinMain, kInput, left + inserted + right);
    r.setFocus(kWinMain, kInput);
    // "Sin" as a call in an empty input gives "Sin()", length 5, and the caret at 4, between the
    // parentheses.
    r.setCaretPos(kWinMain, kInput, mode == InsertMode::Call ? p + length - 1 : p + length);
}

void TXTCALCFOCUS(registry::Registry& r) {
    // Read before the focus moves, so the old position can be restored whatever focusing does to
    // the caret.
    const int p = r.caretPos(kWinMain, kInput);
    r.setFocus(kWinMain, kInput);
    r.setCaretPos(kWinMain, kInput, p);
}

// The caption comes from self, so one handler serves any button it is attached to.
void characterPadClick(registry::Registry& r, const registry::This& self) {
    INSERTSTR(r, r.caption(self.window, self.control), InsertMode::Text);
}

void functionPadClick(registry::Registry& r, const registry::This& self) {
    INSERTSTR(r, r.caption(self.window, self.control), InsertMode::Call);
}

void memoryListChange(registry::Registry& r, const registry::This& self) {
    INSERTSTR(r, r.displayValue(self.window, self.control), InsertMode::Text);
}

// The list's number serves as an item index here, while memoryListChange takes the displayed text.
void constantsListChange(registry::Registry& r, const registry::This&) {
    INSERTSTR(r, r.item(kWinMain, "cboConst", r.valueNumber(kWinMain, "cboConst")),
              InsertMode::Text);
}

void memoryClick(registry::Registry& r, const registry::This&) {
    TXTCALCFOCUS(r);
    // The result is passed on untested, even when txtRez is empty.
    r.addItem(kWinMain, "cboMem", r.value(kWinMain, "txtRez"));
}

void clearClick(registry::Registry& r, const registry::This&) {
    r.setValue(kWinMain, kInput, "");
    r.setFocus(kWinMain, kInput);
}

} // namespace quillet::editing
