// File: insertion.h
// Insertion at the caret of the input line txtCalc: INSERTSTR, the refocus routine
// TXTCALCFOCUS, and the handlers of the pads, the two lists and the memory and clear
// buttons. They reach the window only through the control registry.
#pragma once

#include "registry/registry.h"

#include <string_view>

namespace quillet::editing {

// The second argument of INSERTSTR: the text as it is, or followed by "()" with the caret
// between the parentheses.
enum class InsertMode { Text = 0, Call = 1 };

// Inserts text at the caret of txtCalc (after the selection, which stays in the text),
// drops the input's trailing blanks, and leaves the focus in txtCalc with a bare caret
// after the inserted text or between its parentheses.
void INSERTSTR(registry::Registry& r, std::string_view text, InsertMode mode);

// Gives the focus back to txtCalc with a bare caret where the caret (or the end of the
// selection) was.
void TXTCALCFOCUS(registry::Registry& r);

// Click of a character-pad button: inserts its caption.
void characterPadClick(registry::Registry& r, const registry::This& self);

// Click of a function-pad button: inserts its caption as a call.
void functionPadClick(registry::Registry& r, const registry::This& self);

// The user picked another item of cboMem: inserts that item's text.
void memoryListChange(registry::Registry& r, const registry::This& self);

// The user picked another item of cboConst: inserts the selected constant ("" for none).
void constantsListChange(registry::Registry& r, const registry::This& self);

// cmdMem: refocuses the input and appends the text of txtRez to cboMem, unselected.
void memoryClick(registry::Registry& r, const registry::This& self);

// ButClear: empties the input and focuses it.
void clearClick(registry::Registry& r, const registry::This& self);

} // namespace quillet::editing
