// File: tst_insertion.cpp
// Insertion at the caret on the real window: every source clicked or picked as a user
// does, then the input's text, caret, selection and focus compared.
#include "win_main_fixture.h"

#include <QAbstractItemView>
#include <QComboBox>

using quillet::testing::WinMainFixture;

// Puts text, caret and selection into the input, then works a button or a list with simulated
// clicks and keys, and checks the result with expectInput. init rebuilds the shared fixture before
// each test and each data row, so no text or list position carries over. The insertion itself is
// started by the window's own events: a click for buttons, a change of the current item for the
// lists. Since insertion gives the focus back to the input, tests that use a list repeatedly must
// focus it again each time.
class TestInsertion : public QObject {
    Q_OBJECT

private:
    WinMainFixture f;

    // The user moves cboMem onto its last item with the keyboard.
    void pickLastMemoryItem() {
        auto* list = f.control<QComboBox>("cboMem");
        list->setFocus(Qt::TabFocusReason);
        // End inserts because it changes the current item. A newly filled cboMem has none
        // selected, so even a single item counts as a change.
        QTest::keyClick(list, Qt::Key_End);
    }

    // By default a failed check returns from this helper alone: the calling test is marked as
    // failed but runs on.
    void expectInput(const QString& text, int caret) {
        QCOMPARE(f.input()->text(), text);
        QCOMPARE(f.input()->cursorPosition(), caret);
        QVERIFY(!f.input()->hasSelectedText());
        QCOMPARE(f.focused(), f.input());
    }

private slots:
    // The three constants cover a plain text at index 0, one with trailing blanks at 1 and an
    // empty one at 2. The tests below rely on this order.
    void init() { f.build({"Sin(Pi/2)", "Pi  ", ""}); }

    void sources_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("anchor");     // the other end of a selection, -1 for none
        QTest::addColumn<QString>("source"); // a control to click, or "mem:" and an item
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("caretAfter");

        QTest::newRow("23|, +") << "23" << 1 << -1 << "But12"
                                << "2+3" << 2;
        QTest::newRow("2-|, Sin") << "2-" << 2 << -1 << "butF_1"
                                  << "2-Sin()" << 6;
        // A function goes in with its brackets and leaves the caret between them: 2 + the 5
        // characters of "Sqrt(" = 7.
        QTest::newRow("2+|3, Sqrt") << "2+3" << 2 << -1 << "butF_11"
                                    << "2+Sqrt()3" << 7;
        QTest::newRow("empty, memory 0.71") << "" << 0 << -1 << "mem:0.71"
                                            << "0.71" << 4;
        // A selection is not replaced. "23" stays, and the minus goes in behind it at position 3.
        QTest::newRow("1[23]4, -") << "1234" << 3 << 1 << "But13"
                                   << "123-4" << 4;
        // The same selection with the caret at its left end, 1. The minus still goes in at 3, so
        // it is the selection's end that counts, not the caret.
        QTest::newRow("1]23[4 selected backwards, -") << "1234" << 1 << 3 << "But13"
                                                      << "123-4" << 4;
        // Trailing blanks go before the insertion, so a caret behind them ends up at the end of
        // the text: "12+", caret 3.
        QTest::newRow("12___|, +") << "12   " << 5 << -1 << "But12"
                                   << "12+" << 3;
        QTest::newRow("empty, 5") << "" << 0 << -1 << "But5"
                                  << "5" << 1;
        QTest::newRow("empty, Sqrt") << "" << 0 << -1 << "butF_11"
                                     << "Sqrt()" << 5;
        QTest::newRow("2+|3, Sin") << "2+3" << 2 << -1 << "butF_1"
                                   << "2+Sin()3" << 6;
        // An empty item still trims the input, and a caret inside the remaining text stays where
        // it was.
        QTest::newRow("1|2__, empty memory item") << "12  " << 1 << -1 << "mem:"
                                                  << "12" << 1;
        // The expected caret counts from 3, its place before the trim: 3 + the 3 characters of
        // "Ln(" = 6, behind the closing bracket. The next row starts at 2 and so ends at 5,
        // between the brackets.
        QTest::newRow("12_|, Ln") << "12 " << 3 << -1 << "butF_9"
                                  << "12Ln()" << 6;
        QTest::newRow("12|_, Ln") << "12 " << 2 << -1 << "butF_9"
                                  << "12Ln()" << 5;
        QTest::newRow("caret at 0, (") << "2" << 0 << -1 << "But17"
                                       << "(2" << 1;
        QTest::newRow("last pad button )") << "(2" << 2 << -1 << "But18"
                                           << "(2)" << 3;
        QTest::newRow("last function Abs") << "-1" << 0 << -1 << "butF_12"
                                           << "Abs()-1" << 4;
    }

    // Runs once for each row of sources_data, which Qt Test pairs with it by name.
    void sources() {
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(int, anchor);
        QFETCH(QString, source);
        QFETCH(QString, after);
        QFETCH(int, caretAfter);

        f.input()->setFocus();
        // Set after the focus, so that taking the focus cannot disturb the caret or the selection
        // under test.
        f.setInput(before, caret, anchor);
        if (source.startsWith(u"mem:")) {
            // mid(4) drops "mem:", so the source "mem:" alone adds an empty item.
            f.registry->addItem("WinMain", "cboMem", source.mid(4).toStdString());
            pickLastMemoryItem();
        } else {
            f.click(source.toStdString());
        }
        expectInput(after, caretAfter);
    }

    void constantWithTrailingBlanksGoesInWithoutThem() {
        f.input()->setFocus();
        f.setInput("2*", 2);
        auto* list = f.control<QComboBox>("cboConst");
        list->setFocus(Qt::TabFocusReason);
        // Moves from index 0 to "Pi  ". Its two blanks must not go in, so the caret is 2 + 2 = 4.
        QTest::keyClick(list, Qt::Key_Down);
        expectInput("2*Pi", 4);
    }

    void arrowsThroughTheConstantsInsertEachItem() {
        auto* list = f.control<QComboBox>("cboConst");
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, Qt::Key_Down);
        expectInput("Pi", 2);
        // The empty fifth-style item: nothing goes in, the focus still comes back.
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, Qt::Key_Down);
        expectInput("Pi", 2);
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, Qt::Key_Home);
        // Home returns to index 0 and adds its 9 characters behind "Pi": 2 + 9 = 11. Unlike a
        // function button, a list item leaves the caret behind its closing bracket.
        expectInput("PiSin(Pi/2)", 11);
    }

    void arrowsInADroppedListInsertAtOnce() {
        auto* list = f.control<QComboBox>("cboConst");
        QWidget* popup = list->view()->window();
        // Focuses and drops the list anew for each key, as an insertion closes it and takes the
        // focus away. The wait makes sure the popup is on screen before the key is sent.
        const auto arrow = [&](Qt::Key key) {
            list->setFocus(Qt::TabFocusReason);
            list->showPopup();
            QVERIFY(QTest::qWaitForWindowExposed(popup));
            QTest::keyClick(list->view(), key);
        };
        arrow(Qt::Key_Down);
        expectInput("Pi", 2);
        QVERIFY(!popup->isVisible());
        arrow(Qt::Key_Up);
        expectInput("PiSin(Pi/2)", 11);
        QCOMPARE(list->currentIndex(), 0);
        // Up on the first item moves nothing: the list stays dropped, nothing goes in.
        arrow(Qt::Key_Up);
        QVERIFY(popup->isVisible());
        QCOMPARE(f.input()->text(), "PiSin(Pi/2)");
        // The last arrow left the list dropped, so it is closed here before the test ends.
        list->hidePopup();
    }

    void pickingTheSelectedItemAgainInsertsNothing() {
        auto* list = f.control<QComboBox>("cboConst");
        list->showPopup();
        // Index 0 is already current, so Return closes the list without a change of item, and
        // without a change nothing is inserted.
        QTest::keyClick(list->view(), Qt::Key_Return);
        QCOMPARE(f.input()->text(), QString());
        QCOMPARE(list->currentIndex(), 0);
    }

    void clearEmptiesAndFocusesTheInput() {
        f.setInput("2+3", 1);
        // The input was not focused beforehand, so the focus that expectInput finds must come from
        // this click.
        f.click("ButClear");
        expectInput("", 0);
    }

    void memoryButtonStoresTheResultTextUnchanged() {
        auto* memory = f.control<QComboBox>("cboMem");
        f.input()->setFocus();
        f.setInput("2*3", 3, 1);
        // Set on the widget itself with blanks at both ends, to show that the stored item keeps
        // them.
        f.control<QLineEdit>("txtRez")->setText("  6.00 ");
        f.click("cmdMem");
        // Storing leaves the text alone but drops the selection and gives the focus back to the
        // input.
        expectInput("2*3", 3);
        f.click("cmdMem");
        f.control<QLineEdit>("txtRez")->clear();
        f.click("cmdMem");
        // Three clicks make three items: a repeated result is not merged, and an empty one is
        // stored as well.
        QCOMPARE(memory->count(), 3);
        QCOMPARE(memory->itemText(0), "  6.00 ");
        QCOMPARE(memory->itemText(1), "  6.00 ");
        QCOMPARE(memory->itemText(2), QString());
        // A QComboBox normally selects the first item added to an empty list. Here it must stay at
        // -1, because a change of item would insert the result into the input.
        QCOMPARE(memory->currentIndex(), -1);
        QCOMPARE(f.input()->text(), "2*3");

        // The empty item inserts nothing but still trims and refocuses.
        f.setInput("2*3  ", 5);
        pickLastMemoryItem();
        expectInput("2*3", 3);
    }

    void insertionsGoPastTheTypingLimit() {
        f.input()->setFocus();
        // 70 insertions of the 6 characters "Sqrt()" make 420, each nested inside the brackets of
        // the one before.
        for (int i = 0; i < 70; ++i)
            f.click("butF_11");
        QCOMPARE(f.input()->text().size(), 420);
        QTest::keyClick(f.input(), Qt::Key_End);
        // Typing is refused at this length, while Backspace still works and a button can add the
        // character back.
        QTest::keyClick(f.input(), '7');
        QCOMPARE(f.input()->text().size(), 420);
        QTest::keyClick(f.input(), Qt::Key_Backspace);
        QCOMPARE(f.input()->text().size(), 419);
        f.click("But1");
        QCOMPARE(f.input()->text().size(), 420);
    }

    void padsInsertTheirCaptions_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("inserted");
        // The position in this string gives the button's number less one: "+" at index 11 belongs
        // to But12, ")" at 17 to But18.
        const QString chars = "1234567890.+-*/^()";
        for (int i = 0; i < chars.size(); ++i) {
            const QString name = QStringLiteral("But%1").arg(i + 1);
            QTest::newRow(qPrintable(name)) << name << QString(chars.at(i));
        }
        const QStringList functions = {"Sin",  "Cos",  "Tan", "ASin", "ACos", "ATan",
                                       "RToD", "DToR", "Ln",  "Lg",   "Sqrt", "Abs"};
        for (int i = 0; i < functions.size(); ++i) {
            const QString name = QStringLiteral("butF_%1").arg(i + 1);
            QTest::newRow(qPrintable(name)) << name << functions.at(i) + "()";
        }
    }

    void padsInsertTheirCaptions() {
        QFETCH(QString, button);
        QFETCH(QString, inserted);
        f.click(button.toStdString());
        // "Sin()" has 5 characters and puts the caret at 4. The pads "(" and ")" alone do not end
        // in "()", so their caret goes behind the character, at 1.
        const int caret =
            inserted.endsWith(u"()") ? int(inserted.size()) - 1 : int(inserted.size());
        expectInput(inserted, caret);
    }
};

QTEST_MAIN(TestInsertion)
#include "tst_insertion.moc"
