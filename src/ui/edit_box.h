// File: edit_box.h
// The multi-line log panel Edit1 as the program's edit box behaves: a typing limit counting
// line breaks as CR LF, cp1251 only, and text that the program appends without moving the
// user's caret or view.
#pragma once

#include <QPlainTextEdit>

namespace quillet::ui {

// The multi-line edit box: wraps at its right edge, vertical scroll bar, Enter breaks the
// line, Tab moves the focus on. Its length counts a line break as two characters, as CR LF.
// Lines wrap at word boundaries, except while the box holds a line of thousands of
// characters: then anywhere, since Qt rescans an unbroken word for every line it makes.
class EditBox : public QPlainTextEdit {
    Q_OBJECT
public:
    EditBox(int typingLimit, QWidget* parent);

    int typingLimit() const { return m_limit; }

    // Adds text at the end as the program does: the user's caret, selection and view stay
    // where they were, and the undo history starts afresh, as after setPlainText.
    void appendProgramText(const QString& text);

    // The length of text with every line break counted as CR LF.
    static qsizetype crlfLength(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // True when replacing the selection by text keeps within the limit, or shortens.
    bool fits(const QString& text) const;
    void insertClean(const QString& text);
    // Picks the wrap mode after a change of the text from..from+added.
    void followLineLengths(int from, int added);

    int m_limit;
};

} // namespace quillet::ui
