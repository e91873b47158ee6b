// File: tst_log_panel.cpp
// The log panel on the real window: entries that the log writer adds after the user's own
// text, with the user's caret, selection, view and undo left alone, and its wrapping of
// ordinary and of very long lines.
#include "win_main_fixture.h"

#include "log/calculation_log.h"
#include "platform/local_time.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>

using quillet::testing::WinMainFixture;

namespace {

constexpr std::time_t kMoment = 1772719407;

} // namespace

class TestLogPanel : public QObject {
    Q_OBJECT

private:
    WinMainFixture f;
    QTemporaryDir m_dir;

    QPlainTextEdit* panel() const { return f.control<QPlainTextEdit>("Edit1"); }

    // One successful calculation as the calculate command records it; returns its entry.
    std::string calculate(const std::string& input) {
        f.registry->setValue("WinMain", "txtCalc", input);
        f.registry->setValue("WinMain", "txtRez", "5.00");
        quillet::log::appendEntry(*f.registry, m_dir.filePath("Quillet.log").toStdString(),
                                  kMoment);
        return quillet::log::entry(quillet::platform::timeText(kMoment), input, "5.00");
    }

    static QString entryTime() {
        return QString::fromStdString(quillet::platform::timeText(kMoment));
    }

    // The text of the first line that the panel's layout makes of block.
    QString firstLine(const QTextBlock& block) const {
        panel()->document()->documentLayout()->blockBoundingRect(block);
        const QTextLine line = block.layout()->lineAt(0);
        return block.text().mid(line.textStart(), line.textLength());
    }

private slots:
    void init() { f.build(); }

    void entryLeavesTheUsersCaretViewAndEditsAlone_data() {
        QTest::addColumn<int>("anchor"); // -1: the end of the text
        QTest::addColumn<int>("position");
        QTest::newRow("caret at the start") << 0 << 0;
        QTest::newRow("caret inside") << 700 << 700;
        QTest::newRow("caret at the end") << -1 << -1;
        QTest::newRow("selection up to the end") << 900 << -1;
        QTest::newRow("selection back from the end") << -1 << 900;
    }

    void entryLeavesTheUsersCaretViewAndEditsAlone() {
        QFETCH(int, anchor);
        QFETCH(int, position);
        std::string lines = f.value("Edit1");
        for (int i = 0; i < 300; ++i)
            lines += "12:00:00    " + std::to_string(i) + "*2=" + std::to_string(2 * i) + "\r\n";
        f.registry->setValue("WinMain", "Edit1", lines);

        // The user writes a note into the panel, then leaves a caret or a selection and
        // scrolls elsewhere.
        QPlainTextEdit* log = panel();
        log->setFocus();
        log->moveCursor(QTextCursor::End);
        QTest::keyClicks(log, "my note");
        const int end = log->document()->characterCount() - 1;
        QTextCursor cursor = log->textCursor();
        cursor.setPosition(anchor < 0 ? end : anchor);
        cursor.setPosition(position < 0 ? end : position, QTextCursor::KeepAnchor);
        log->setTextCursor(cursor);
        log->verticalScrollBar()->setValue(120);
        const int anchorBefore = cursor.anchor();
        const int positionBefore = cursor.position();
        const std::string before = f.value("Edit1");
        QVERIFY(before.ends_with("\r\nmy note"));

        const std::string entry = calculate("2+3");
        QCOMPARE(f.value("Edit1"), before + entry);
        QCOMPARE(log->textCursor().anchor(), anchorBefore);
        QCOMPARE(log->textCursor().position(), positionBefore);
        QCOMPARE(log->verticalScrollBar()->value(), 120);

        // The entry is the program's, not an edit of the user's to take back.
        QTest::keyClick(log, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.value("Edit1"), before + entry);
    }

    void appendValueSetsTheJoinedText_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("added");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("lines") << "Edit1" << QByteArray("a\r\nb") << QByteArray("c\r\nd\r\n")
                               << QByteArray("a\r\nbc\r\nd\r\n");
        QTest::newRow("nothing added")
            << "Edit1" << QByteArray("a ") << QByteArray() << QByteArray("a ");
        QTest::newRow("blanks to blanks empty the box")
            << "Edit1" << QByteArray(" \r\n") << QByteArray("\t ") << QByteArray();
        QTest::newRow("blanks after text stay")
            << "Edit1" << QByteArray("x") << QByteArray(" \r\n") << QByteArray("x \r\n");
        QTest::newRow("single line drops trailing blanks")
            << "txtCalc" << QByteArray("12") << QByteArray("3  ") << QByteArray("123");
    }

    void appendValueSetsTheJoinedText() {
        QFETCH(QString, control);
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, added);
        QFETCH(QByteArray, stored);
        const std::string name = control.toStdString();
        f.registry->setValue("WinMain", name, start.toStdString());
        f.registry->appendValue("WinMain", name, added.toStdString());
        QCOMPARE(f.value(name), stored.toStdString());
    }

    void longLineWrapsAnywhereOnlyWhileItIsThere() {
        QPlainTextEdit* log = panel();
        // An ordinary entry too long for one line breaks at its blanks.
        calculate(std::string(80, '7') + "*1");
        const QTextBlock ordinary = log->document()->lastBlock().previous();
        QCOMPARE(firstLine(ordinary), entryTime() + "    ");

        const int blocks = log->document()->blockCount();
        std::string longInput;
        while (longInput.size() < 100'000)
            longInput += "1+";
        longInput += "1";
        calculate(longInput);
        QCOMPARE(log->wordWrapMode(), QTextOption::WrapAnywhere);

        // The user deletes the long line: ordinary lines wrap at their blanks again.
        const QTextBlock longLine = log->document()->lastBlock().previous();
        QTextCursor cursor = log->textCursor();
        cursor.setPosition(longLine.position());
        cursor.setPosition(longLine.position() + longLine.length(), QTextCursor::KeepAnchor);
        log->setTextCursor(cursor);
        log->setFocus();
        QTest::keyClick(log, Qt::Key_Delete);
        QCOMPARE(log->document()->blockCount(), blocks);
        QCOMPARE(log->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        QCOMPARE(firstLine(ordinary), entryTime() + "    ");
    }
};

QTEST_MAIN(TestLogPanel)
#include "tst_log_panel.moc"
