// File: line_box.h
// The single-line text box as the program's boxes behave: a typing limit that bounds what
// the user types or pastes (never program text), the overwrite mode, cp1251 only, and the
// input history of txtCalc.
#pragma once

#include "editing/input_history.h"

#include <QClipboard>
#include <QLineEdit>

#include <memory>

namespace quillet::ui {

// A single-line text box. Characters outside cp1251 become "?" as they are typed or
// pasted; while the program-wide insert toggle is off, a typed digit or Latin letter
// replaces the character after the caret. No typed or pasted character leaves the text
// longer than the typing limit; deleting always works. With a text of thousands of
// characters the caret stays lit instead of blinking, since Qt measures and draws the whole
// line for every paint.
class LineBox : public QLineEdit {
    Q_OBJECT
public:
    LineBox(int typingLimit, QWidget* parent);
    ~LineBox() override;

    int typingLimit() const { return m_limit; }

    // Puts text in as the program does: no limit, caret at the start.
    void setProgramText(const QString& text);

    // Selects the whole text with the caret at its end, as selectAll does, but without
    // laying out the whole line again.
    void selectWholeText();

    // The Insert toggle shared by every single-line box; off (overwrite) at start. The
    // window flips it whichever control has the key.
    static bool insertToggle();
    static void setInsertToggle(bool on);

    // Gives the box a history of calculated texts that Up and Down recall.
    void enableHistory();
    editing::InputHistory* history() const { return m_history.get(); }

signals:
    // Enter was pressed while the box had the focus.
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    friend class TypingFilter;

    // Inserts the first line of the clipboard (or of the mouse selection), cut to what the
    // typing limit leaves room for; Ctrl+V, the context menu's Paste and the middle button
    // all come here.
    void pasteWithinLimit(QClipboard::Mode mode = QClipboard::Clipboard);
    // Shows a recalled text with the caret at its end.
    void recall(const std::string& text);
    // Holds the caret lit while the box has the focus and a long text, and lets it blink
    // again otherwise.
    void followTextLength();

    int m_limit;
    QString m_accepted; // the text as the last accepted edit left it
    bool m_programText = false;
    bool m_steadyCaret = false;
    std::unique_ptr<editing::InputHistory> m_history;
};

} // namespace quillet::ui
