// File: tst_registry.cpp
// The registry's binding on the real window: each place where Qt's widgets behave
// otherwise than the program's controls, read and driven through the interface.
#include "win_main_fixture.h"

#include "calc/expression.h"
#include "ui/qt_language.h"
#include "resources/bitmaps.h"
#include "widgets/owner_button.h"

#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>

#include <sys/wait.h>
#include <unistd.h>

using quillet::registry::Event;
using quillet::registry::Registry;
using quillet::registry::This;
using quillet::testing::WinMainFixture;

namespace {

// Counts the paint events that a widget receives.
class PaintCount : public QObject {
public:
    // The filter sits on the widget itself and does not own it. Qt drops the filter when this
    // object is destroyed.
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        // False passes the event on, so the widget still paints as usual.
        return false;
    }
};

// The paints a widget gets while nothing happens for longer than a blink period.
int idlePaints(PaintCount& paints) {
    QTest::qWait(100); // what the last change asked for
    paints.count = 0;
    // With Qt's usual flash time of 1000 ms a blinking caret changes every 500 ms, so at least two
    // paints fall into this wait. A steady caret gives none.
    QTest::qWait(1300);
    return paints.count;
}

} // namespace

// Every test starts from a new window and an empty list of raised events. Most of them act on one
// side, the registry or the Qt widget, and check the other; count puts a recording handler on a
// control where the test is about which events are raised.
class TestRegistry : public QObject {
    Q_OBJECT

private:
    WinMainFixture f;
    std::vector<std::string> m_raised; // "control:event" of every handler run

    // The tag is a string of its own, kept by value in the handler, because control is only a view
    // and may be gone when the event comes. The number after the colon is the value of the
    // enumerator.
    void count(std::string_view control, Event event) {
        const std::string tag =
            std::string(control) + ":" + std::to_string(static_cast<int>(event));
        f.registry->on("WinMain", control, event,
                       [this, tag](Registry&, const This&) { m_raised.push_back(tag); });
    }

    // The exit status of a child process that runs action on a copy of this one.
    template <typename Action> int exitStatusOf(Action action) {
        // The action is expected to end its process, so it runs in a child and the test itself
        // goes on.
        const pid_t child = fork();
        if (child == 0) {
            action();
            // Reached only when the action came back without ending the process; 99 tells that
            // apart from a normal exit with 0. _exit leaves out the exit handlers and the buffers
            // copied from the parent.
            _exit(99);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A child ended by a signal has no exit status and gives -1.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The menu that a right click near the box's left edge opens; null when none opens.
    static QMenu* openContextMenu(QWidget* box) {
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2),
                                    box->mapToGlobal(QPoint(2, 2)));
        // The event is handled before sendEvent returns, so a menu that the box has made as its
        // child can be found straight away.
        QApplication::sendEvent(box, &menuEvent);
        return box->findChild<QMenu*>();
    }

    // Types text character by character, as a keyboard layout with those letters would.
    static void type(QWidget* widget, const QString& text) {
        for (const QChar c : text) {
            // The key code is unknown and only the text is set, so the box has to go by the
            // character. This reaches letters that QTest's char overloads cannot send.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, {}, QString(c));
            QApplication::sendEvent(widget, &press);
        }
    }

private slots:
    void init() {
        f.build();
        m_raised.clear();
        // The toggle is static and outlives the window. Without this line a test that ended in
        // insert mode would change how typing works in the next one.
        quillet::ui::LineBox::setInsertToggle(false);
    }

    void namesIgnoreCase() {
        f.registry->setValue("WINMAIN", "TxtCalc", "7");
        QCOMPARE(f.registry->value("winmain", "TXTCALC"), "7");
        QCOMPARE(f.registry->caption("winMain", "bUT12"), "+");
        QCOMPARE(f.registry->height("WINMAIN"), 80);
    }

    void lineBoxValue_data() {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("stored");
        QTest::newRow("trailing blanks dropped") << "2+3  "
                                                 << "2+3";
        QTest::newRow("leading blanks kept") << "  2+3"
                                             << "  2+3";
        QTest::newRow("trailing tab kept") << "2\t"
                                           << "2\t";
        // Tabs and line breaks go only when nothing else is in the text: "2\t" keeps its tab, but
        // this one becomes empty.
        QTest::newRow("blanks, tab, CR, LF only") << " \t\r\n "
                                                  << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("cp1251 letters") << "Ж€"
                                        << "Ж€";
    }

    void lineBoxValue() {
        QFETCH(QString, written);
        QFETCH(QString, stored);
        // Begins with a different text, so that each row is a real change. Writing an equal text
        // is ignored, and the empty row would then prove nothing.
        f.input()->setText("old");
        // The registry takes and gives cp1251 bytes, while the widget holds Unicode, so the test
        // converts on the way in and on the way out.
        f.registry->setValue("WinMain", "txtCalc",
                             quillet::platform::utf8ToCp1251(written.toStdString()));
        QCOMPARE(f.input()->text(), stored);
        QCOMPARE(f.input()->cursorPosition(), 0);
        QCOMPARE(f.value("txtCalc"), quillet::platform::utf8ToCp1251(stored.toStdString()));
    }

    void equalTextDoesNothing() {
        f.setInput("12  ", 1);
        // The comparison comes before the trailing blanks are dropped. Equal as written, the text
        // keeps its two blanks and its caret; "12 " below differs, so it is stored, and stored as
        // "12".
        f.registry->setValue("WinMain", "txtCalc", "12  ");
        QCOMPARE(f.input()->text(), "12  ");
        QCOMPARE(f.input()->cursorPosition(), 1);
        f.registry->setValue("WinMain", "txtCalc", "12 ");
        QCOMPARE(f.input()->text(), "12");
    }

    void programTextIsNotLimited() {
        // Longer than the 400 characters that typing allows in this box.
        const std::string longText(500, '1');
        f.registry->setValue("WinMain", "txtCalc", longText);
        QCOMPARE(f.value("txtCalc"), longText);
    }

    void editBoxKeepsTextsWithCrLf() {
        auto* log = f.control<QPlainTextEdit>("Edit1");
        QCOMPARE(f.value("Edit1"),
                 quillet::platform::utf8ToCp1251("Журнал расчетов 18.12.2026 года\r\n\r\n"));
        f.registry->setValue("WinMain", "Edit1", "a\r\nb  ");
        // Qt keeps a line break as one character, the registry as CR and LF. Unlike the line box,
        // this one keeps trailing blanks.
        QCOMPARE(log->toPlainText(), "a\nb  ");
        QCOMPARE(f.value("Edit1"), "a\r\nb  ");
        QCOMPARE(log->blockCount(), 2);
        // Positions in the registry count the break as two: 3 stands after "a", CR and LF, which
        // is position 2 in Qt.
        f.registry->setCaretPos("WinMain", "Edit1", 3);
        QCOMPARE(log->textCursor().position(), 2);
        QCOMPARE(f.registry->caretPos("WinMain", "Edit1"), 3);
        f.registry->setValue("WinMain", "Edit1", "\r\n \t");
        QCOMPARE(log->toPlainText(), QString());
    }

    // The position read is the right end of the selection, whichever way it was made. Qt's own
    // cursor would give 1 for the last row.
    void caretPos_data() {
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("read");
        QTest::newRow("bare caret") << 2 << 2 << 2;
        QTest::newRow("selection forwards") << 1 << 3 << 3;
        QTest::newRow("selection backwards") << 3 << 1 << 3;
    }

    void caretPos() {
        QFETCH(int, anchor);
        QFETCH(int, cursor);
        QFETCH(int, read);
        f.setInput("12345", anchor);
        // A negative count moves backwards: anchor 3 and cursor 1 give -2, which selects the
        // second and third characters.
        f.input()->cursorForward(true, cursor - anchor);
        QCOMPARE(f.registry->caretPos("WinMain", "txtCalc"), read);
    }

    void caretWriteIsBareAndClamped_data() {
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("caret");
        QTest::newRow("inside") << 2 << 2;
        QTest::newRow("past the end") << 99 << 5;
        QTest::newRow("before the start") << -3 << 0;
    }

    void caretWriteIsBareAndClamped() {
        QFETCH(int, written);
        QFETCH(int, caret);
        f.input()->setText("12345");
        // Starts with everything selected, so that the write has to remove the selection as well
        // as move the caret.
        f.input()->selectAll();
        f.registry->setCaretPos("WinMain", "txtCalc", written);
        QCOMPARE(f.input()->cursorPosition(), caret);
        QVERIFY(!f.input()->hasSelectedText());
    }

    void setFocusSelectsAll() {
        auto* result = f.control<QLineEdit>("txtRez");
        result->setText("5.00");
        f.registry->setFocus("WinMain", "txtRez");
        QCOMPARE(f.focused(), result);
        QCOMPARE(result->selectedText(), "5.00");
    }

    // A plain QComboBox selects the first item added to an empty list. Here the list must stay
    // without a selection, and the registry shows Qt's index -1 as 0. A list that already has a
    // selection keeps it.
    void addItemSelectsNothingAndRaisesNothing() {
        auto* memory = f.control<QComboBox>("cboMem");
        count("cboMem", Event::Change);
        f.registry->addItem("WinMain", "cboMem", "1.00");
        f.registry->addItem("WinMain", "cboMem", "2.00");
        QCOMPARE(memory->count(), 2);
        QCOMPARE(memory->currentIndex(), -1);
        QCOMPARE(f.registry->valueNumber("WinMain", "cboMem"), 0);
        QCOMPARE(f.registry->displayValue("WinMain", "cboMem"), "");
        f.registry->addItem("WinMain", "cboConst", "E");
        QCOMPARE(f.registry->valueNumber("WinMain", "cboConst"), 1);
        QVERIFY(m_raised.empty());
    }

    void itemsByIndex() {
        QCOMPARE(f.registry->item("WinMain", "cboConst", 1), "Sin(Pi/2)");
        // Items count from 1. The third item exists and its text is empty, so the same answer
        // comes for it as for the numbers 0 and 4, which are outside the list.
        QCOMPARE(f.registry->item("WinMain", "cboConst", 3), "");
        QCOMPARE(f.registry->item("WinMain", "cboConst", 0), "");
        QCOMPARE(f.registry->item("WinMain", "cboConst", 4), "");
        QCOMPARE(f.registry->displayValue("WinMain", "cboConst"), "Sin(Pi/2)");
        f.registry->setValueNumber("WinMain", "cboConst", 2);
        QCOMPARE(f.registry->displayValue("WinMain", "cboConst"), "Cos(Pi/2)");
    }

    void listChangeOnlyWhenTheUserPicksAnotherItem() {
        auto* list = f.control<QComboBox>("cboConst");
        count("cboConst", Event::Change);
        // A selection made by the program raises no Change; only the keys below do. They go from
        // item 2 to 3, stay at 3, and return to 2.
        f.registry->setValueNumber("WinMain", "cboConst", 2);
        QVERIFY(m_raised.empty());
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(m_raised.size(), std::size_t(1));
        QTest::keyClick(list, Qt::Key_Down); // already the last item
        QCOMPARE(m_raised.size(), std::size_t(1));
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(m_raised.size(), std::size_t(2));
        QCOMPARE(f.registry->valueNumber("WinMain", "cboConst"), 2);
    }

    void spinnerTakesDigitsAndStopsAtItsEnds() {
        auto* spinner = f.control<QSpinBox>("spnPrec");
        count("spnPrec", Event::Change);
        QCOMPARE(f.registry->valueNumber("WinMain", "spnPrec"), 2);
        spinner->setFocus();
        spinner->selectAll();
        // Neither key may replace the selected digit: the text stays "2" and no Change is raised.
        QTest::keyClick(spinner, 'a');
        QTest::keyClick(spinner, '-');
        QCOMPARE(spinner->text(), "2");
        QVERIFY(m_raised.empty());
        QTest::keyClick(spinner, '8');
        QCOMPARE(f.registry->valueNumber("WinMain", "spnPrec"), 8);
        // The first Up goes from 8 to 9 and the second stops there. With the typed 8 that makes
        // two changes, and the count stays at two through the write of 0 and the Down at the lower
        // end.
        QTest::keyClick(spinner, Qt::Key_Up);
        QTest::keyClick(spinner, Qt::Key_Up);
        QCOMPARE(spinner->value(), 9);
        QCOMPARE(m_raised.size(), std::size_t(2));
        f.registry->setValueNumber("WinMain", "spnPrec", 0);
        QCOMPARE(m_raised.size(), std::size_t(2));
        QTest::keyClick(spinner, Qt::Key_Down);
        QCOMPARE(spinner->value(), 0);
        QCOMPARE(m_raised.size(), std::size_t(2));
    }

    void spinnerChangeSetsThePrecision() {
        auto* spinner = f.control<QSpinBox>("spnPrec");
        spinner->setFocus();
        QTest::keyClick(spinner, Qt::Key_Up);
        // The setting must already have followed when the key call returns, for arrows and for
        // typed digits alike. The last step ends on 2, the value the spinner starts with.
        QCOMPARE(quillet::calc::engineSettings().decimals, 3);
        spinner->selectAll();
        QTest::keyClick(spinner, '7');
        QCOMPARE(quillet::calc::engineSettings().decimals, 7);
        spinner->selectAll();
        QTest::keyClick(spinner, '2');
        QCOMPARE(quillet::calc::engineSettings().decimals, 2);
    }

    void typingLimits_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("limit");
        QTest::newRow("txtCalc") << "txtCalc" << 400;
        QTest::newRow("txtRez") << "txtRez" << 255;
    }

    void typingLimits() {
        QFETCH(QString, control);
        QFETCH(int, limit);
        auto* box = f.control<QLineEdit>(control.toStdString());
        box->setFocus();
        QTest::keyClicks(box, QString(limit + 5, u'+'));
        QCOMPARE(box->text().size(), limit);
        box->setText("12");
        box->end(false);
        // The paste ends at the line break and is then cut to the room left: after "12" in a box
        // of 400, 398 characters go in.
        QGuiApplication::clipboard()->setText(QString(limit, u'x') + "\r\nsecond line");
        QTest::keySequence(box, QKeySequence::Paste);
        QCOMPARE(box->text(), "12" + QString(limit - 2, u'x'));

        // The context menu's Paste follows the same rule.
        box->setText("3");
        box->end(false);
        QMenu* menu = openContextMenu(box);
        QVERIFY(menu);
        // The label is compared by its beginning, since a menu entry may carry its shortcut after
        // the name.
        for (QAction* action : menu->actions())
            if (action->text().startsWith(QLineEdit::tr("&Paste")))
                action->trigger();
        QCOMPARE(box->text(), "3" + QString(limit - 1, u'x'));
        menu->close();
    }

    // With Qt's Russian texts loaded, the box's own menu speaks Russian and its Paste still
    // keeps to the typing limit.
    void contextMenuInRussian() {
        // The translations are installed for the whole program, and nothing here removes them, so
        // the tests that follow run with them too.
        QVERIFY(quillet::ui::installQtTranslations());
        auto* box = f.input();
        box->setFocus();
        box->setText("1");
        box->end(false);
        QGuiApplication::clipboard()->setText(QString(500, u'2'));
        QMenu* menu = openContextMenu(box);
        QVERIFY(menu);
        QStringList texts;
        QAction* paste = nullptr;
        for (QAction* action : menu->actions()) {
            texts << action->text();
            // The mnemonic mark may stand anywhere in a translated label, so it is taken out
            // before comparing.
            if (QString(action->text()).remove(u'&').startsWith(QStringLiteral("Вставить")))
                paste = action;
        }
        QVERIFY2(paste, qPrintable(texts.join(u'|')));
        paste->trigger();
        QCOMPARE(box->text(), "1" + QString(399, u'2'));
        menu->close();
    }

    void editBoxLimitCountsLineBreaksTwice() {
        auto* log = f.control<QPlainTextEdit>("Edit1");
        // With the break counted as two, the text grows from 64735 to 64737, "y" makes 64738, and
        // "z" no longer fits. Counted as one, the break would have left room for "z".
        f.registry->setValue("WinMain", "Edit1", std::string(64735, 'x'));
        log->setFocus();
        log->moveCursor(QTextCursor::End);
        QTest::keyClick(log, Qt::Key_Return);
        QTest::keyClick(log, 'y');
        QTest::keyClick(log, 'z');
        QCOMPARE(f.value("Edit1"), std::string(64735, 'x') + "\r\ny");
    }

    // The arrow and the check mark have no place in cp1251, while the euro sign and the Cyrillic
    // letters have. Typing and pasting must replace them alike, in both kinds of box.
    void charactersOutsideCp1251BecomeQuestionMarks() {
        f.input()->setFocus();
        type(f.input(), QString::fromUtf8("Ж→"));
        QGuiApplication::clipboard()->setText(QString::fromUtf8("€✓"));
        QTest::keySequence(f.input(), QKeySequence::Paste);
        QCOMPARE(f.value("txtCalc"), quillet::platform::utf8ToCp1251("Ж?€?"));
        auto* log = f.control<QPlainTextEdit>("Edit1");
        log->clear();
        log->setFocus();
        type(log, QString::fromUtf8("я→"));
        QTest::keySequence(log, QKeySequence::Paste);
        QCOMPARE(f.value("Edit1"), quillet::platform::utf8ToCp1251("я?€?"));
    }

    void overwriteModeUntilInsertIsPressed() {
        f.input()->setFocus();
        f.setInput("123", 1);
        // Overwrite mode is the starting state: "9" takes the place of "2" to the right of the
        // caret. At the end of the text there is nothing to replace, so "+" and "5" are added.
        QTest::keyClick(f.input(), '9');
        QCOMPARE(f.input()->text(), "193");
        QTest::keyClick(f.input(), 'x');
        QCOMPARE(f.input()->text(), "19x");
        QTest::keyClick(f.input(), '+');
        QCOMPARE(f.input()->text(), "19x+");
        QTest::keyClick(f.input(), '5');
        QCOMPARE(f.input()->text(), "19x+5");
        // A selection is replaced as a whole and the character after it survives: "12" gives way
        // to "7" and "3" stays.
        f.setInput("123", 0, 2);
        QTest::keyClick(f.input(), '7');
        QCOMPARE(f.input()->text(), "73");
        QTest::keyClick(f.input(), Qt::Key_Insert);
        QTest::keyClick(f.input(), '4');
        QCOMPARE(f.input()->text(), "743");
        // The toggle is the program's, not the box's.
        auto* result = f.control<QLineEdit>("txtRez");
        result->setFocus();
        result->setText("56");
        result->setCursorPosition(0);
        QTest::keyClick(result, '1');
        QCOMPARE(result->text(), "156");
    }

    void overwriteAtTheLimitStillReplaces() {
        f.input()->setFocus();
        f.setInput(QString(400, u'1'), 0);
        // The box is full, but replacing one character leaves the length at 400, so the key is
        // accepted.
        QTest::keyClick(f.input(), '2');
        QCOMPARE(f.input()->text(), "2" + QString(399, u'1'));
    }

    // Insert pressed in any control flips the one toggle, which both text boxes then follow.
    void insertTogglesFromEveryControl_data() {
        QTest::addColumn<QString>("control");
        for (const char* name : {"txtRez", "spnPrec", "Edit1", "cmdEnt", "But1", "cboConst"})
            QTest::newRow(name) << name;
    }

    void insertTogglesFromEveryControl() {
        QFETCH(QString, control);
        QWidget* where = f.control(control.toStdString());
        where->setFocus();
        QTest::keyClick(where, Qt::Key_Insert);
        // The key went to one control, yet both boxes must now insert.
        for (const char* box : {"txtCalc", "txtRez"}) {
            auto* line = f.control<QLineEdit>(box);
            line->setFocus();
            line->setText("12");
            line->setCursorPosition(0);
            QTest::keyClick(line, '9');
            QCOMPARE(line->text(), "912"); // inserted, not replaced
        }
        // And back, from the same control.
        where->setFocus();
        QTest::keyClick(where, Qt::Key_Insert);
        f.setInput("12", 0);
        f.input()->setFocus();
        QTest::keyClick(f.input(), '9');
        QCOMPARE(f.input()->text(), "92");
    }

    // A text that the pads carried past the limit takes no typed or pasted character, in
    // either mode, but can still be shortened.
    void pastTheLimitOnlyDeletes() {
        const QString long420 = QString(420, u'1');
        f.input()->setFocus();
        // Written through the registry because the typing limit does not apply there.
        f.registry->setValue("WinMain", "txtCalc", long420.toStdString());
        f.input()->setCursorPosition(10);
        QTest::keyClick(f.input(), '2'); // overwrite mode: would replace
        QCOMPARE(f.input()->text(), long420);
        QVERIFY(!f.input()->hasSelectedText());
        QCOMPARE(f.input()->cursorPosition(), 10);
        f.input()->setSelection(0, 5);
        QTest::keyClick(f.input(), '3'); // over a selection: would be 416
        QCOMPARE(f.input()->text(), long420);
        QGuiApplication::clipboard()->setText("45");
        QTest::keySequence(f.input(), QKeySequence::Paste);
        QCOMPARE(f.input()->text(), long420); // nothing fits: the selection stays too
        // Sets the mode directly, without the Insert key, and repeats the attempt in insert mode.
        quillet::ui::LineBox::setInsertToggle(true);
        f.input()->setCursorPosition(10);
        QTest::keyClick(f.input(), '4');
        QCOMPARE(f.input()->text(), long420);
        // Taking 30 of 420 leaves 390, which is below the limit again. Of the eleven characters
        // typed next only ten fit, and they stand in front because the caret is at the start.
        f.input()->setSelection(0, 30);
        QTest::keyClick(f.input(), Qt::Key_Delete);
        QCOMPARE(f.input()->text(), QString(390, u'1'));
        QTest::keyClicks(f.input(), "56789012345");
        QCOMPARE(f.input()->text(), "5678901234" + QString(390, u'1'));
    }

    // Up and Down recall the calculated texts; past the newest comes back what was typed.
    void upAndDownRecallCalculatedTexts() {
        quillet::editing::InputHistory* history = f.input()->history();
        QVERIFY(history);
        // Only the input box has a history; the result box returns null.
        QVERIFY(!f.control<quillet::ui::LineBox>("txtRez")->history());
        history->record("1+1");
        // Four characters and 420 digits make the 424 expected below, which is more than typing
        // would allow. The history takes cp1251 bytes, as the registry does.
        history->record(quillet::platform::utf8ToCp1251("2*3 ") + std::string(420, '1'));
        f.input()->setFocus();
        // "Pi" is never recorded. It is the unfinished text that must come back after the newest
        // entry.
        f.setInput("Pi", 1);
        QTest::keyClick(f.input(), Qt::Key_Up);
        QCOMPARE(f.input()->text().size(), 424); // no typing limit on a recalled text
        QTest::keyClick(f.input(), Qt::Key_Up);
        QCOMPARE(f.input()->text(), "1+1");
        QCOMPARE(f.input()->cursorPosition(), 3);
        // Already at the oldest entry, so the text stays.
        QTest::keyClick(f.input(), Qt::Key_Up);
        QCOMPARE(f.input()->text(), "1+1");
        // The first Down returns to the long text and the second to "Pi". Its caret comes back at
        // the end, not at 1 where it was left.
        QTest::keyClick(f.input(), Qt::Key_Down);
        QTest::keyClick(f.input(), Qt::Key_Down);
        QCOMPARE(f.input()->text(), "Pi");
        QCOMPARE(f.input()->cursorPosition(), 2);
    }

    void ctrlASelectsAll() {
        f.input()->setFocus();
        f.setInput("2+3", 1);
        QTest::keyClick(f.input(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(f.input()->selectedText(), "2+3");
    }

    void longInputHoldsItsCaretLit() {
        PaintCount input(f.input());
        PaintCount result(f.control("txtRez"));
        f.registry->setValue("WinMain", "txtCalc", std::string(100'000, '1'));
        f.registry->setFocus("WinMain", "txtCalc");
        // setFocus selects the whole text; this leaves a bare caret at its end, whose picture is
        // compared later.
        f.registry->setCaretPos("WinMain", "txtCalc", 100'000);
        // No paint at all while idle means that the caret is not blinking.
        QCOMPARE(idlePaints(input), 0);
        const QRect caret = f.input()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // Taken with the focus still in the box, so this picture shows the caret. Once the focus
        // has gone, the same rectangle must look different.
        const QImage lit = f.input()->grab(caret).toImage();

        // The control that takes the focus blinks; the box keeps no caret.
        f.control("txtRez")->setFocus();
        QVERIFY(idlePaints(result) >= 2);
        QVERIFY(f.input()->grab(caret).toImage() != lit);

        // With a short text the caret must blink again, so the steady one depends on the present
        // text and does not stick to the box.
        f.registry->setValue("WinMain", "txtCalc", "2+3");
        f.registry->setFocus("WinMain", "txtCalc");
        QVERIFY(idlePaints(input) >= 2);
    }

    void enterRaisesEnterInTextBoxesAndClicksButtons() {
        count("txtCalc", Event::Enter);
        count("txtRez", Event::Enter);
        count("cmdEnt", Event::Click);
        f.input()->setFocus();
        QTest::keyClick(f.input(), Qt::Key_Return);
        QCOMPARE(f.focused(), f.input());
        f.control("txtRez")->setFocus();
        QTest::keyClick(f.control("txtRez"), Qt::Key_Enter, Qt::KeypadModifier);
        f.control("cmdEnt")->setFocus();
        QTest::keyClick(f.control("cmdEnt"), Qt::Key_Return);
        QTest::keyClick(f.control("cmdEnt"), Qt::Key_Space);
        // The numbers are those of Enter (2) and Click (0). Return and Space each click the button
        // once, and the keypad's Enter counts like Return.
        const std::vector<std::string> expected = {"txtCalc:2", "txtRez:2", "cmdEnt:0", "cmdEnt:0"};
        QCOMPARE(m_raised, expected);
    }

    void waitingEnterIsAnOrdinaryKeyDuringThePump() {
        count("txtCalc", Event::Enter);
        count("cmdEnt", Event::Click);
        f.input()->setFocus();
        // Posted and not sent, so the keys wait in the queue until the registry handles them. In
        // that time Return neither raises Enter nor clicks the button, while "7" is typed as
        // usual.
        QCoreApplication::postEvent(f.input(),
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, {}, "\r"));
        QCoreApplication::postEvent(f.input(), new QKeyEvent(QEvent::KeyPress, Qt::Key_7, {}, "7"));
        QCoreApplication::postEvent(f.control("cmdEnt"),
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, {}, "\r"));
        f.registry->processWaitingEvents();
        QVERIFY(m_raised.empty());
        QCOMPARE(f.input()->text(), "7");
        QVERIFY(!f.registry->pumping());
        // The special treatment ends with the pump: the same key raises its event again.
        QTest::keyClick(f.input(), Qt::Key_Return);
        QCOMPARE(m_raised.size(), std::size_t(1));
    }

    // Unlike Return, a mouse click that is waiting does run its handler while the pump is still
    // going.
    void waitingClickRunsNestedDuringThePump() {
        count("cmdEnt", Event::Click);
        auto* button = f.control("cmdEnt");
        const QPoint centre = button->rect().center();
        QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonPress, centre,
                                                            button->mapToGlobal(centre),
                                                            Qt::LeftButton, Qt::LeftButton, {}));
        QCoreApplication::postEvent(button, new QMouseEvent(QEvent::MouseButtonRelease, centre,
                                                            button->mapToGlobal(centre),
                                                            Qt::LeftButton, {}, {}));
        f.registry->processWaitingEvents();
        QCOMPARE(m_raised.size(), std::size_t(1));
    }

    void thisStaysValidAcrossNestedEvents() {
        std::vector<std::string> seen;
        // Both handlers hold references to locals of this test, so they must not run after it has
        // returned.
        f.registry->on("WinMain", "But1", Event::Click,
                       [&](Registry&, const This& self) { seen.push_back(self.control); });
        f.registry->on("WinMain", "cmdMem", Event::Click, [&](Registry&, const This& self) {
            // Runs the handler of But1 inside this one. Afterwards self must still name cmdMem, so
            // the inner event may not overwrite what the outer handler refers to.
            QTest::mouseClick(f.control("But1"), Qt::LeftButton);
            seen.push_back(self.window + "." + self.control);
        });
        f.click("cmdMem");
        const std::vector<std::string> expected = {"But1", "WinMain.cmdMem"};
        QCOMPARE(seen, expected);
    }

    void pictureLoadsAndRedraws() {
        auto* button = f.control<quillet::widgets::OwnerButton>("btnFB");
        QCOMPARE(f.registry->picture("WinMain", "btnFB"), "CMAX");
        f.registry->setPicture("WinMain", "btnFB", "CMIN");
        QCOMPARE(f.registry->picture("WinMain", "btnFB"), "CMIN");
        QCOMPARE(button->look().picture, quillet::resources::bitmap("CMIN"));
        // An unknown name is no error: the button just ends up with a null picture.
        f.registry->setPicture("WinMain", "btnFB", "NOSUCH");
        QVERIFY(button->look().picture.isNull());
    }

    void heightKeepsPositionAndWidth() {
        const QPoint before = f.window->pos();
        f.registry->setHeight("WinMain", 270);
        QCOMPARE(f.registry->height("WinMain"), 270);
        QCOMPARE(f.registry->width("WinMain"), 410);
        QCOMPARE(f.window->pos(), before);
    }

    void minimizeKeepsTheHeight() {
        f.registry->setHeight("WinMain", 135);
        f.registry->minimize("WinMain");
        QVERIFY(f.window->isMinimized());
        f.window->showNormal();
        QCOMPARE(f.window->height(), 135);
    }

    void releaseAndCloseEndTheProcessWithZero() {
        // Each way of closing runs in its own child. A result of 0 means that the process ended by
        // itself, since an action that returned would give 99.
        QCOMPARE(exitStatusOf([&] { f.registry->release("WinMain"); }), 0);
        QCOMPARE(exitStatusOf([&] { f.click("btnClose"); }), 0);
        QCOMPARE(exitStatusOf([&] { f.window->close(); }), 0);
        // The window of the test process must have stayed open through all three.
        QVERIFY(f.window->isVisible());
    }
};

QTEST_MAIN(TestRegistry)
#include "tst_registry.moc"
