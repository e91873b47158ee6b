// File: qt_registry.cpp
// The registry's semantics on Qt widgets: names without regard to case, cp1251 at the
// interface, program changes that raise no events, and lists that report only the user's
// choice of another item.
#include "ui/qt_registry.h"

#include "base/text.h"
#include "resources/bitmaps.h"
#include "ui/cp1251_text.h"
#include "ui/edit_box.h"
#include "ui/keys.h"
#include "ui/line_box.h"
#include "ui/main_window.h"
#include "ui/static_controls.h"
#include "widgets/owner_button.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QWidget>

#include <algorithm>

namespace quillet::ui {

using registry::Event;
using registry::Name;

namespace {

// Keeps one Entry per control in a map and carries out each call on a control by looking the entry
// up with find and acting on its Kind. In the other direction connectEvents ties a widget's
// signals to raise, which runs the handler that on stored for that control and event. A lookup can
// itself add entries, since find has the window build its late controls when a name is missing.
// While processWaitingEvents runs, m_pumping holds back Enter in line boxes and buttons.
enum class Kind { LineBox, EditBox, List, Spinner, Button, Label, Image, Other };

// The slash keeps the two names apart: "WinMain" with "txtCalc" gives "winmain/txtcalc", and "ab"
// with "c" cannot meet "a" with "bc".
std::string controlKey(Name window, Name control) {
    return base::lowerAscii(window) + '/' + base::lowerAscii(control);
}

// The event's number ends the key, so a control has at most one handler for each event.
std::string handlerKey(Name window, Name control, Event event) {
    return controlKey(window, control) + '/' + std::to_string(static_cast<int>(event));
}

// The later static_casts rest on this answer, so a new Kind needs its test here and its case in
// each method that branches on it. Label covers every QLabel, which is why connectEvents still has
// to ask for PressLabel.
Kind kindOf(QWidget* widget) {
    if (qobject_cast<LineBox*>(widget))
        return Kind::LineBox;
    if (qobject_cast<EditBox*>(widget))
        return Kind::EditBox;
    if (qobject_cast<QComboBox*>(widget))
        return Kind::List;
    if (qobject_cast<QSpinBox*>(widget))
        return Kind::Spinner;
    if (qobject_cast<QAbstractButton*>(widget))
        return Kind::Button;
    if (qobject_cast<QLabel*>(widget))
        return Kind::Label;
    if (qobject_cast<ImageControl*>(widget))
        return Kind::Image;
    return Kind::Other;
}

// The edit box keeps line breaks as paragraph ends; the interface has CR LF.
QString fromCrlf(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString toCrlf(QString text) {
    // Expects text with bare line feeds, as toPlainText gives; a CR LF already there would become
    // CR CR LF.
    return text.replace(u'\n', QStringLiteral("\r\n"));
}

// A position in the edit box's text, where a line break is one character, counted as at
// the interface, where it is two.
int crlfPosition(const QString& text, int position) {
    // In "ab\ncd" position 3, just after the break, has one line feed before it and becomes 4.
    return position + static_cast<int>(text.left(position).count(u'\n'));
}

// The inverse of crlfPosition: for "ab\ncd" the count runs 1, 2, 4, so 4 gives 3. A position
// between CR and LF, here 3, also gives 3, after the break. One past the end gives the text's
// length.
int plainPosition(const QString& text, int crlf) {
    int plain = 0;
    for (int counted = 0; plain < text.size() && counted < crlf; ++plain)
        counted += text.at(plain) == u'\n' ? 2 : 1;
    return plain;
}

} // namespace

// The names keep the spelling given to addControl, since raise hands them to the handler; only the
// map keys are lower-cased. The widget is not owned here.
struct QtRegistry::Entry {
    std::string window;
    std::string name;
    QWidget* widget = nullptr;
    Kind kind = Kind::Other;
    std::string caption;
    std::string picture;
    int shownIndex = -1; // a list's selected item as the handlers last saw it
};

// While the registry pumps waiting events, Enter is an ordinary key: a focused button
// takes it without a click.
class QtRegistry::PumpFilter : public QObject {
public:
    explicit PumpFilter(const QtRegistry& registry) : m_registry(registry) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (m_registry.pumping() && event->type() == QEvent::KeyPress) {
            // True stops the event before the button sees it; other keys go on as usual.
            if (isEnterKey(static_cast<QKeyEvent*>(event)))
                return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const QtRegistry& m_registry;
};

// The filter only keeps the reference here, so it does not matter that m_pumping is initialised
// after it.
QtRegistry::QtRegistry() : m_pumpFilter(std::make_unique<PumpFilter>(*this)) {}

// Defined here because the unique_ptr members need Entry and PumpFilter complete to delete them.
QtRegistry::~QtRegistry() = default;

void QtRegistry::addWindow(Name name, QWidget* window) {
    m_windows[base::lowerAscii(name)] = window;
}

void QtRegistry::addControl(Name window, Name name, QWidget* control, std::string_view caption,
                            std::string_view picture) {
    auto entry = std::make_unique<Entry>();
    entry->window = std::string(window);
    entry->name = std::string(name);
    entry->widget = control;
    entry->kind = kindOf(control);
    entry->caption = std::string(caption);
    entry->picture = std::string(picture);
    // Starting from the present selection makes a first pick of that same item count as no change.
    if (auto* list = qobject_cast<QComboBox*>(control))
        entry->shownIndex = list->currentIndex();
    // The connections keep the Entry's address. Moving the unique_ptr into the map below leaves
    // the Entry where it is, so that address stays good.
    connectEvents(*entry);
    m_controls[controlKey(window, name)] = std::move(entry);
}

QWidget* QtRegistry::window(Name name) const {
    const auto it = m_windows.find(base::lowerAscii(name));
    return it == m_windows.end() ? nullptr : it->second;
}

QWidget* QtRegistry::control(Name window, Name name) const {
    const Entry* entry = find(window, name);
    return entry ? entry->widget : nullptr;
}

// Returns nullptr after a warning for an unknown name, and callers then do nothing or give back 0
// or an empty text.
QtRegistry::Entry* QtRegistry::find(Name window, Name control) const {
    const std::string key = controlKey(window, control);
    auto it = m_controls.find(key);
    // A control not made yet is made with the rest of the window's late ones.
    if (it == m_controls.end()) {
        // The map is searched again only if this call made the controls. A lookup from inside the
        // build gets false here, so it cannot start the build again.
        if (auto* w = qobject_cast<MainWindow*>(this->window(window)); w && w->makeLateControls())
            it = m_controls.find(key);
    }
    if (it == m_controls.end()) {
        qWarning("No control %.*s of window %.*s", static_cast<int>(control.size()), control.data(),
                 static_cast<int>(window.size()), window.data());
        return nullptr;
    }
    return it->second.get();
}

// The widget is the context object of each connection, so the connections end with it.
void QtRegistry::connectEvents(Entry& entry) {
    QWidget* widget = entry.widget;
    Entry* e = &entry;
    switch (entry.kind) {
    case Kind::Button:
        widget->installEventFilter(m_pumpFilter.get());
        QObject::connect(static_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, widget,
                         [this, e] { raise(*e, Event::Click); });
        break;
    case Kind::Label:
        if (auto* label = qobject_cast<PressLabel*>(widget))
            QObject::connect(label, &PressLabel::pressed, widget,
                             [this, e] { raise(*e, Event::Press); });
        break;
    case Kind::LineBox:
        QObject::connect(static_cast<LineBox*>(widget), &LineBox::enterPressed, widget, [this, e] {
            // Enter pressed during a pumping pass is dropped, not kept for later, so no Enter
            // handler starts inside the handler that is pumping.
            if (!m_pumping)
                raise(*e, Event::Enter);
        });
        break;
    case Kind::List:
        // activated() also comes when the user picks the item already selected.
        QObject::connect(static_cast<QComboBox*>(widget), &QComboBox::activated, widget,
                         [this, e](int index) {
                             if (index == e->shownIndex)
                                 return;
                             // Stored before the handler runs, so that if the handler selects
                             // another item through setValueNumber, that later index is the one
                             // that stays.
                             e->shownIndex = index;
                             raise(*e, Event::Change);
                         });
        break;
    case Kind::Spinner:
        // This signal comes for changes made by code as well, so setValueNumber has to block it.
        QObject::connect(static_cast<QSpinBox*>(widget), &QSpinBox::textChanged, widget,
                         [this, e] { raise(*e, Event::Change); });
        break;
    case Kind::EditBox:
    case Kind::Image:
    case Kind::Other:
        break;
    }
}

void QtRegistry::raise(const Entry& entry, Event event) {
    // Looked up at each event, so on may be called before or after addControl, and a control
    // without a handler is simply quiet.
    const auto it = m_handlers.find(handlerKey(entry.window, entry.name, event));
    if (it == m_handlers.end())
        return;
    // Copies: the handler may register another one for this event, and a nested event
    // must not change what this one sees as this window and this control.
    const registry::Handler handler = it->second;
    const registry::This self{entry.window, entry.name};
    handler(*this, self);
}

// Lists and spinners give their number as decimal text, so a list with nothing selected reads "0";
// buttons, labels and images read as empty.
std::string QtRegistry::value(Name window, Name control) {
    const Entry* e = find(window, control);
    if (!e)
        return {};
    switch (e->kind) {
    case Kind::LineBox:
        return toCp1251(static_cast<LineBox*>(e->widget)->text());
    case Kind::EditBox:
        return toCp1251(toCrlf(static_cast<EditBox*>(e->widget)->toPlainText()));
    case Kind::List:
    case Kind::Spinner:
        return std::to_string(valueNumber(window, control));
    default:
        return {};
    }
}

// Acts on the two text kinds only; lists and spinners are set through setValueNumber.
void QtRegistry::setValue(Name window, Name control, std::string_view text) {
    const Entry* e = find(window, control);
    if (!e)
        return;
    const QString wanted = fromCp1251(text);
    if (e->kind == Kind::LineBox) {
        auto* box = static_cast<LineBox*>(e->widget);
        // An equal text is left alone, since setProgramText would move the caret to the start.
        if (wanted == box->text())
            return;
        // A line box loses trailing blanks, so "12  " is stored as "12", while an edit box below
        // keeps them unless the whole text is blank.
        box->setProgramText(
            base::isBlankText(text) ? QString() : fromCp1251(base::trimTrailingBlanks(text)));
    } else if (e->kind == Kind::EditBox) {
        auto* box = static_cast<EditBox*>(e->widget);
        const QString stored = base::isBlankText(text) ? QString() : fromCrlf(wanted);
        // The second comparison catches what the first misses: a blank text for a box already
        // empty is stored as empty, so nothing changes. Returning early matters because
        // setPlainText resets the caret and the undo history.
        if (toCrlf(box->toPlainText()) == wanted || box->toPlainText() == stored)
            return;
        box->setPlainText(stored);
    }
}

void QtRegistry::appendValue(Name window, Name control, std::string_view text) {
    const Entry* e = find(window, control);
    if (!e)
        return;
    // A text of blanks may leave the whole Value blank, which empties the box.
    if (e->kind != Kind::EditBox || base::isBlankText(text)) {
        // Reads the whole Value, adds the text and sets it again, so the blank rules of setValue
        // apply to the joined text.
        setValue(window, control, value(window, control).append(text));
        return;
    }
    static_cast<EditBox*>(e->widget)->appendProgramText(fromCrlf(fromCp1251(text)));
}

int QtRegistry::valueNumber(Name window, Name control) {
    const Entry* e = find(window, control);
    if (!e)
        return 0;
    // Positions at the interface start at 1, so Qt's -1 for no selection becomes 0.
    if (e->kind == Kind::List)
        return static_cast<QComboBox*>(e->widget)->currentIndex() + 1;
    if (e->kind == Kind::Spinner)
        return static_cast<QSpinBox*>(e->widget)->value();
    return 0;
}

void QtRegistry::setValueNumber(Name window, Name control, int value) {
    Entry* e = find(window, control);
    if (!e)
        return;
    // Keeps the spinner's textChanged from reaching raise, so a handler can set a value without
    // setting off Change.
    const QSignalBlocker quiet(e->widget);
    if (e->kind == Kind::List) {
        auto* list = static_cast<QComboBox*>(e->widget);
        // With three items, 3 selects index 2, while 0 or 4 clears the selection.
        list->setCurrentIndex(value >= 1 && value <= list->count() ? value - 1 : -1);
        // Without this a user's pick would be compared with an outdated index: after the program
        // clears the selection, picking the former item again must raise Change.
        e->shownIndex = list->currentIndex();
    } else if (e->kind == Kind::Spinner) {
        // Qt brings a value outside the spinner's range to the nearer end, so 12 in a range of 0
        // to 9 gives 9.
        static_cast<QSpinBox*>(e->widget)->setValue(value);
    }
}

int QtRegistry::caretPos(Name window, Name control) {
    const Entry* e = find(window, control);
    if (!e)
        return 0;
    if (e->kind == Kind::LineBox) {
        const auto* box = static_cast<LineBox*>(e->widget);
        // With a selection the answer is its end, wherever the caret stands. Qt gives -1 as the
        // selection end when nothing is selected, hence the test.
        return box->hasSelectedText() ? box->selectionEnd() : box->cursorPosition();
    }
    if (e->kind == Kind::EditBox) {
        const auto* box = static_cast<EditBox*>(e->widget);
        return crlfPosition(box->toPlainText(), box->textCursor().selectionEnd());
    }
    return 0;
}

void QtRegistry::setCaretPos(Name window, Name control, int position) {
    const Entry* e = find(window, control);
    if (!e)
        return;
    if (e->kind == Kind::LineBox) {
        auto* box = static_cast<LineBox*>(e->widget);
        // Text in a line box has no line breaks to count double, so the position needs only
        // clamping to the text.
        box->setCursorPosition(std::clamp(position, 0, static_cast<int>(box->text().size())));
    } else if (e->kind == Kind::EditBox) {
        auto* box = static_cast<EditBox*>(e->widget);
        QTextCursor cursor = box->textCursor();
        cursor.setPosition(plainPosition(box->toPlainText(), std::max(position, 0)));
        // textCursor gives a copy, so the move shows only once the cursor is put back. setPosition
        // also drops any selection.
        box->setTextCursor(cursor);
    }
}

void QtRegistry::setFocus(Name window, Name control) {
    const Entry* e = find(window, control);
    if (!e)
        return;
    // Qt's line edit selects its text by itself on Tab focus but not for this reason, so the
    // selection is made explicitly.
    e->widget->setFocus(Qt::OtherFocusReason);
    if (e->kind == Kind::LineBox)
        static_cast<LineBox*>(e->widget)->selectWholeText();
    else if (e->kind == Kind::EditBox)
        static_cast<EditBox*>(e->widget)->selectAll();
}

// n counts from 1; a number outside the list, or a control that is not a list, gives an empty
// text.
std::string QtRegistry::item(Name window, Name control, int n) {
    const Entry* e = find(window, control);
    if (!e || e->kind != Kind::List)
        return {};
    const auto* list = static_cast<QComboBox*>(e->widget);
    return n >= 1 && n <= list->count() ? toCp1251(list->itemText(n - 1)) : std::string();
}

// Gives the selected item's text where value gives its number.
std::string QtRegistry::displayValue(Name window, Name control) {
    const Entry* e = find(window, control);
    if (!e || e->kind != Kind::List)
        return {};
    const auto* list = static_cast<QComboBox*>(e->widget);
    return list->currentIndex() >= 0 ? toCp1251(list->currentText()) : std::string();
}

void QtRegistry::addItem(Name window, Name control, std::string_view text) {
    const Entry* e = find(window, control);
    if (!e || e->kind != Kind::List)
        return;
    auto* list = static_cast<QComboBox*>(e->widget);
    const QSignalBlocker quiet(list);
    const int selected = list->currentIndex();
    list->addItem(fromCp1251(text));
    // QComboBox selects the first item added to an empty box.
    if (list->currentIndex() != selected)
        list->setCurrentIndex(selected);
}

std::string QtRegistry::caption(Name window, Name control) {
    const Entry* e = find(window, control);
    return e ? e->caption : std::string();
}

std::string QtRegistry::picture(Name window, Name control) {
    const Entry* e = find(window, control);
    return e ? e->picture : std::string();
}

void QtRegistry::setPicture(Name window, Name control, std::string_view resource) {
    Entry* e = find(window, control);
    if (!e)
        return;
    // The name is kept for every kind of control, so picture reads it back even where no widget
    // below shows an image.
    e->picture = std::string(resource);
    const QImage picture = resources::bitmap(resource);
    if (auto* button = qobject_cast<widgets::OwnerButton*>(e->widget))
        button->setPicture(picture);
    else if (auto* image = qobject_cast<ImageControl*>(e->widget))
        image->setPicture(picture);
}

int QtRegistry::height(Name window) {
    const QWidget* w = this->window(window);
    return w ? w->height() : 0;
}

void QtRegistry::setHeight(Name window, int height) {
    QWidget* w = this->window(window);
    if (!w)
        return;
    // Late controls are made before the window grows, so that the larger area does not appear
    // without them. Shrinking or keeping the height needs none.
    if (auto* main = qobject_cast<MainWindow*>(w); main && height > w->height())
        main->makeLateControls();
    w->setFixedSize(w->width(), height);
}

int QtRegistry::width(Name window) {
    const QWidget* w = this->window(window);
    return w ? w->width() : 0;
}

// The window's name is ignored: releasing any window ends the whole process.
void QtRegistry::release(Name) {
    // Nothing is saved: every file was closed by the handler that wrote it.
    endProcess();
}

void QtRegistry::minimize(Name window) {
    if (QWidget* w = this->window(window))
        w->showMinimized();
}

// A second call for the same control and event replaces the first handler. The control need not
// exist yet, as no lookup is made here.
void QtRegistry::on(Name window, Name control, Event event, registry::Handler handler) {
    m_handlers[handlerKey(window, control, event)] = std::move(handler);
}

void QtRegistry::processWaitingEvents() {
    // A handler run by this pass may call it again; restoring the former value keeps the flag set
    // until the outermost pass is done.
    const bool outer = m_pumping;
    m_pumping = true;
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    m_pumping = outer;
}

} // namespace quillet::ui
