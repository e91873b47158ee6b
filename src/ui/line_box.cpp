// File: line_box.cpp
// Typing rules of the single-line boxes. The limit sits in a validator, so that it also
// covers paste, drag and drop and input methods.
#include "ui/line_box.h"

#include "ui/cp1251_text.h"
#include "ui/keys.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStyleHints>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace quillet::ui {

namespace {

bool insertToggleOn = false;

// A blink repaints the box, and every paint of a QLineEdit measures and draws its whole
// text; past this length, a second of blinking would cost milliseconds.
constexpr qsizetype kSteadyCaretLength = 4096;

// The flash time is the application's, and only the focused control's caret blinks: the box
// with the focus keeps it at 0 and gives back the time it found.
int flashTimeFound = 0;

bool replacesInOverwrite(const QString& typed) {
    if (typed.size() != 1)
        return false;
    const char16_t c = typed.at(0).unicode();
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// True when after is before with one stretch of characters taken out and nothing put in.
bool onlyDeletes(const QString& before, const QString& after) {
    if (after.size() >= before.size())
        return false;
    qsizetype head = 0;
    while (head < after.size() && after.at(head) == before.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < after.size() - head &&
           after.at(after.size() - 1 - tail) == before.at(before.size() - 1 - tail))
        ++tail;
    return head + tail == after.size();
}

} // namespace

// Turns characters outside cp1251 into "?" and refuses user edits that would leave the
// text longer than the limit, unless they only delete (a text that the pads made longer
// can still be shortened). Program text passes untouched.
class TypingFilter : public QValidator {
public:
    explicit TypingFilter(LineBox& box) : QValidator(&box), m_box(box) {}

    State validate(QString& input, int& pos) const override {
        if (m_box.m_programText)
            return Acceptable;
        const QString clean = cp1251Only(input);
        if (clean != input) {
            input = clean;
            pos = std::min(pos, static_cast<int>(input.size()));
        }
        if (input.size() > m_box.m_limit && !onlyDeletes(m_box.m_accepted, input))
            return Invalid;
        return Acceptable;
    }

private:
    LineBox& m_box;
};

LineBox::LineBox(int typingLimit, QWidget* parent) : QLineEdit(parent), m_limit(typingLimit) {
    // QLineEdit cuts every text, the program's too, at its maximum length.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new TypingFilter(*this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_accepted = text;
        followTextLength();
    });
}

LineBox::~LineBox() {
    if (m_steadyCaret)
        QGuiApplication::styleHints()->setCursorFlashTime(flashTimeFound);
}

void LineBox::followTextLength() {
    const bool steady = hasFocus() && text().size() > kSteadyCaretLength;
    if (steady == m_steadyCaret)
        return;
    m_steadyCaret = steady;
    QStyleHints* hints = QGuiApplication::styleHints();
    if (steady) {
        flashTimeFound = hints->cursorFlashTime();
        hints->setCursorFlashTime(0);
    } else {
        hints->setCursorFlashTime(flashTimeFound);
    }
}

void LineBox::setProgramText(const QString& text) {
    m_programText = true;
    setText(text);
    m_programText = false;
    setCursorPosition(0);
}

void LineBox::selectWholeText() {
    setSelection(0, static_cast<int>(text().size()));
}

bool LineBox::insertToggle() {
    return insertToggleOn;
}

void LineBox::setInsertToggle(bool on) {
    insertToggleOn = on;
}

void LineBox::enableHistory() {
    m_history = std::make_unique<editing::InputHistory>();
}

void LineBox::recall(const std::string& text) {
    setProgramText(fromCp1251(text));
    end(false);
}

void LineBox::keyPressEvent(QKeyEvent* event) {
    if (m_history && event->modifiers() == Qt::NoModifier &&
        (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        const auto recalled =
            event->key() == Qt::Key_Up ? m_history->older(toCp1251(text())) : m_history->newer();
        if (recalled)
            recall(*recalled);
        event->accept();
        return;
    }
    if (isEnterKey(event)) {
        event->accept();
        emit enterPressed();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectWholeText();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        pasteWithinLimit();
        event->accept();
        return;
    }
    const bool plainKey =
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const bool overwrite = !insertToggleOn && plainKey && replacesInOverwrite(event->text()) &&
                           !hasSelectedText() && cursorPosition() < text().size();
    const int caret = cursorPosition();
    if (overwrite)
        cursorForward(true, 1);
    QLineEdit::keyPressEvent(event);
    // A replacement the limit refused leaves the character selected: back to a bare caret.
    if (overwrite && hasSelectedText())
        setCursorPosition(caret);
}

void LineBox::pasteWithinLimit(QClipboard::Mode mode) {
    if (isReadOnly())
        return;
    QString pasted = QGuiApplication::clipboard()->text(mode);
    // A single-line box takes the first line only.
    const qsizetype lineEnd = pasted.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (lineEnd >= 0)
        pasted.truncate(lineEnd);
    // A paste that does not fit goes in cut to the room left, as far as there is any.
    const qsizetype kept = text().size() - selectedText().size();
    const qsizetype room = std::max<qsizetype>(0, m_limit - kept);
    if (pasted.size() > room)
        pasted.truncate(room);
    // Nothing that fits: the selection stays too.
    if (!pasted.isEmpty())
        insert(pasted);
}

void LineBox::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the mouse selection at the caret, which its press has put
    // where it was clicked.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() &&
        !isReadOnly()) {
        deselect();
        pasteWithinLimit(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void LineBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(QLineEdit::tr("&Paste"))) {
            action->disconnect();
            connect(action, &QAction::triggered, this, [this] { pasteWithinLimit(); });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void LineBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    followTextLength();
}

void LineBox::focusOutEvent(QFocusEvent* event) {
    // QLineEdit drops the selection when the focus leaves; the caret must then stand at
    // the selection's end, which is what CaretPos reads while a selection exists.
    const bool selected = hasSelectedText();
    const int end = selectionEnd();
    QLineEdit::focusOutEvent(event);
    if (selected && !hasSelectedText())
        setCursorPosition(end);
    // After QLineEdit has stopped this caret, so that the next control blinks again.
    followTextLength();
}

} // namespace quillet::ui
