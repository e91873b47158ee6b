// File: edit_box.cpp
// Typing rules of the log panel, and the program's appends to it.
#include "ui/edit_box.h"

#include "ui/cp1251_text.h"
#include "ui/keys.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>

namespace quillet::ui {

namespace {

// Word wrapping rescans the rest of an unbroken word for every line it makes of it, which
// grows with the square of the word; a block this long lays out in a few milliseconds.
constexpr int kLongLine = 4096;

bool holdsLongLine(const QTextDocument& document, int from, int to) {
    for (QTextBlock b = document.findBlock(from); b.isValid() && b.position() <= to; b = b.next())
        if (b.length() > kLongLine)
            return true;
    return false;
}

// True when text added at the end of document makes a line longer than kLongLine.
bool makesLongLine(const QTextDocument& document, const QString& text) {
    qsizetype line = document.lastBlock().length();
    for (const QChar c : text) {
        const bool breaks = c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator;
        // As QTextBlock::length counts, with the block's end.
        line = breaks ? 1 : line + 1;
        if (line > kLongLine)
            return true;
    }
    return false;
}

} // namespace

EditBox::EditBox(int typingLimit, QWidget* parent) : QPlainTextEdit(parent), m_limit(typingLimit) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The window's dialog keys: Tab moves on to the next control.
    setTabChangesFocus(true);
    // contentsChange comes before the layout of the change, so the mode is set in time.
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int from, int, int added) { followLineLengths(from, added); });
}

void EditBox::followLineLengths(int from, int added) {
    const bool anywhere = wordWrapMode() == QTextOption::WrapAnywhere;
    // Any change may have split or shortened the long line: while wrapping anywhere, look
    // at them all.
    const bool longLine = anywhere ? holdsLongLine(*document(), 0, document()->characterCount())
                                   : holdsLongLine(*document(), from, from + added);
    if (longLine != anywhere)
        setWordWrapMode(longLine ? QTextOption::WrapAnywhere
                                 : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void EditBox::appendProgramText(const QString& text) {
    const int anchor = textCursor().anchor();
    const int position = textCursor().position();
    const int scrolled = verticalScrollBar()->value();
    // Switched before the text goes in, or the new line would be laid out twice.
    if (wordWrapMode() != QTextOption::WrapAnywhere && makesLongLine(*document(), text))
        setWordWrapMode(QTextOption::WrapAnywhere);
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
    document()->clearUndoRedoStacks();
    // A caret at the old end moved on with the new text: it goes back where the user left
    // it, and the view, which setTextCursor scrolls to the caret, back where it was.
    if (textCursor().anchor() != anchor || textCursor().position() != position) {
        QTextCursor kept = textCursor();
        kept.setPosition(anchor);
        kept.setPosition(position, QTextCursor::KeepAnchor);
        setTextCursor(kept);
    }
    verticalScrollBar()->setValue(scrolled);
}

qsizetype EditBox::crlfLength(const QString& text) {
    return text.size() + text.count(QChar::ParagraphSeparator) + text.count(u'\n');
}

bool EditBox::fits(const QString& text) const {
    const qsizetype now = crlfLength(toPlainText());
    const qsizetype after = now - crlfLength(textCursor().selectedText()) + crlfLength(text);
    return after <= m_limit || after < now;
}

void EditBox::insertClean(const QString& text) {
    QString clean = cp1251Only(text);
    if (!fits(clean)) {
        // Cut to the room left, never splitting a line break.
        const qsizetype now = crlfLength(toPlainText());
        qsizetype room = m_limit - (now - crlfLength(textCursor().selectedText()));
        qsizetype keep = 0;
        for (; keep < clean.size() && room > 0; ++keep) {
            const qsizetype cost = clean.at(keep) == u'\n' ? 2 : 1;
            if (cost > room)
                break;
            room -= cost;
        }
        clean.truncate(keep);
    }
    if (clean.isEmpty())
        return;
    textCursor().insertText(clean);
    ensureCursorVisible();
}

void EditBox::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool plainKey =
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (isEnterKey(event)) {
        if (fits(QStringLiteral("\n")))
            QPlainTextEdit::keyPressEvent(event);
        event->accept();
        return;
    }
    if (!plainKey || typed.isEmpty() || !typed.at(0).isPrint()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (cp1251Only(typed) == typed && fits(typed))
        QPlainTextEdit::keyPressEvent(event);
    else
        insertClean(typed);
}

bool EditBox::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText();
}

void EditBox::insertFromMimeData(const QMimeData* source) {
    if (source->hasText())
        insertClean(source->text());
}

} // namespace quillet::ui
