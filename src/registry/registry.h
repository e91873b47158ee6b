// File: registry.h
// The control registry: every control is reached by its window name and control name
// (matched without regard to letter case) and read, changed or told to act through the
// properties and methods below. Texts cross this interface as cp1251 bytes, line ends as
// CR LF. No Qt here: the handlers of calc, editing and log know only this interface; the
// window's binding implements it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace quillet::registry {

using Name = std::string_view;

// The program's one window.
inline constexpr Name kWinMain = "WinMain";

// The window and control whose event is running: "this window" and "this control". Valid
// for the whole handler, also while another event runs nested inside it.
struct This {
    std::string window;
    std::string control;
};

enum class Event {
    Click,  // a button was clicked (mouse, or Space / Enter while it has the focus)
    Press,  // the left mouse button went down on a label
    Enter,  // Enter in a single-line text box
    Change, // the user made another item the selected one; the spinner's text changed
};

class Registry;
using Handler = std::function<void(Registry&, const This&)>;

class Registry {
public:
    virtual ~Registry() = default;

    // Value of a single-line text box or of the edit box. Writing a text equal to the
    // current one does nothing. A single-line box stores the text without trailing blanks,
    // and a text of only blanks, tabs, CR and LF as empty; the edit box stores it unchanged
    // (but empties for such a text) and sets neither caret nor scroll position.
    virtual std::string value(Name window, Name control) = 0;
    virtual void setValue(Name window, Name control, std::string_view text) = 0;
    // Sets the Value to the Value followed by text. The edit box takes in only the new text:
    // the user's caret, selection and view stay where they were, and the cost does not grow
    // with the text already there.
    virtual void appendValue(Name window, Name control, std::string_view text) = 0;

    // Value of a drop-down list (1-based index of the selected item, 0 for none) or of the
    // spinner (its whole number). Setting it raises no event.
    virtual int valueNumber(Name window, Name control) = 0;
    virtual void setValueNumber(Name window, Name control, int value) = 0;

    // CaretPos of a text box: reading gives the position after the end of the selection;
    // writing puts a bare caret there, at the end when past the end.
    virtual int caretPos(Name window, Name control) = 0;
    virtual void setCaretPos(Name window, Name control, int position) = 0;

    // SetFocus on a text box: the keyboard focus, with the whole text selected.
    virtual void setFocus(Name window, Name control) = 0;

    // Item n (1-based) of a list, or "" out of range; DisplayValue: the selected item's text.
    virtual std::string item(Name window, Name control, int n) = 0;
    virtual std::string displayValue(Name window, Name control) = 0;
    // Appends an item without changing the selection and without raising an event.
    virtual void addItem(Name window, Name control, std::string_view text) = 0;

    // Caption of a button, as created; Picture: the name of its bitmap resource, and
    // setting it loads the bitmap and redraws the button.
    virtual std::string caption(Name window, Name control) = 0;
    virtual std::string picture(Name window, Name control) = 0;
    virtual void setPicture(Name window, Name control, std::string_view resource) = 0;

    // Size of a window; setting the height keeps position and width.
    virtual int height(Name window) = 0;
    virtual void setHeight(Name window, int height) = 0;
    virtual int width(Name window) = 0;

    // Release of the main window ends the process with exit code 0; it does not return.
    [[noreturn]] virtual void release(Name window) = 0;
    virtual void minimize(Name window) = 0;

    // Runs handler when control raises event.
    virtual void on(Name window, Name control, Event event, Handler handler) = 0;

    // One pass over the events that are waiting, each handled as usual except that Enter in
    // a text box is an ordinary key there (no Enter event).
    virtual void processWaitingEvents() = 0;
};

} // namespace quillet::registry
