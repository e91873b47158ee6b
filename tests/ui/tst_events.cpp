// File: tst_events.cpp
// The event table against the window's own table of events: every control that has an
// event, in order, with the routine it runs, exists in the built window as a control that
// can raise that event.
#include "win_main_fixture.h"

#include "ui/event_table.h"
#include "ui/static_controls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSpinBox>

using quillet::registry::Event;
using quillet::testing::WinMainFixture;

namespace {

// Compares the table from eventTable with a list written out by hand, row by row and in order, so
// a row added, dropped or moved fails the test. expectedEvents supplies the list, and raises then
// decides from a widget's class whether it can send the event its row names. Handlers are checked
// for being set but are not run.
struct Expected {
    QString control;
    Event event;
    QString routine;
};

// The window's events as its layout states them, the pads written out key by key.
std::vector<Expected> expectedEvents() {
    std::vector<Expected> rows = {
        {"LblName", Event::Press, "MOVEACTIVEWINDOW()"},
        {"btnClose", Event::Click, "Release of this window"},
        {"ButMin", Event::Click, "Minimize of WinMain"},
        {"btnFB", Event::Click, "toggle the extra panel"},
        {"btnHP", Event::Click, "open the help file"},
        {"ButClear", Event::Click, "clear the input"},
        {"txtCalc", Event::Enter, "ENTCLICK()"},
        {"cmdEnt", Event::Click, "ENTCLICK()"},
    };
    // Positions count in the comparison: 8 rows stand before this loop, so But1 is row 8 and But18
    // row 25. The five single rows follow, then the twelve butF_ rows, 43 in all.
    for (int i = 1; i <= 18; ++i)
        rows.push_back({QStringLiteral("But%1").arg(i), Event::Click, "INSERTSTR(Caption, 0)"});
    rows.push_back({"cmdMem", Event::Click, "TXTCALCFOCUS(); AddItem of cboMem"});
    rows.push_back({"cboMem", Event::Change, "INSERTSTR(DisplayValue, 0)"});
    rows.push_back({"cboConst", Event::Change, "INSERTSTR(Item(Value), 0)"});
    rows.push_back({"spnPrec", Event::Change, "PRECSET(Value)"});
    rows.push_back({"cmdLog", Event::Click, "toggle the log panel"});
    for (int i = 1; i <= 12; ++i)
        rows.push_back({QStringLiteral("butF_%1").arg(i), Event::Click, "INSERTSTR(Caption, 1)"});
    return rows;
}

// The casts give null for a widget of another class, and for a null pointer, so both answer false.
// Change is accepted from a list or a spin box but not from a text box.
bool raises(QWidget* control, Event event) {
    switch (event) {
    case Event::Click:
        return qobject_cast<QAbstractButton*>(control) != nullptr;
    case Event::Press:
        return qobject_cast<quillet::ui::PressLabel*>(control) != nullptr;
    case Event::Enter:
        return qobject_cast<quillet::ui::LineBox*>(control) != nullptr;
    case Event::Change:
        return qobject_cast<QComboBox*>(control) != nullptr ||
               qobject_cast<QSpinBox*>(control) != nullptr;
    }
    return false;
}

} // namespace

class TestEvents : public QObject {
    Q_OBJECT

private:
    WinMainFixture f;

private slots:
    // Qt Test calls init before each test function, so each one starts with a newly built window.
    void init() { f.build(); }

    void tableMatchesTheWindowsEvents() {
        const std::vector<quillet::ui::EventRow> table = quillet::ui::eventTable(*f.registry);
        const std::vector<Expected> expected = expectedEvents();
        // Must come before the loop, which runs to the table's size but also indexes expected. A
        // failed QCOMPARE leaves the function, so a longer table cannot read past the end.
        QCOMPARE(table.size(), expected.size());
        for (std::size_t i = 0; i < table.size(); ++i) {
            const auto& row = table[i];
            const QString name = QString::fromStdString(row.control);
            // Names are compared first, so that the messages of the later checks name the control
            // both lists agree on.
            QCOMPARE(name, expected[i].control);
            QVERIFY2(row.event == expected[i].event, qPrintable(name));
            // Built from pointer and size, so the routine text needs no closing NUL.
            QCOMPARE(QString::fromUtf8(row.routine.data(), qsizetype(row.routine.size())),
                     expected[i].routine);
            QVERIFY2(row.handler, qPrintable(name));
            QWidget* control = f.control(row.control);
            // Tells a missing control apart from one of the wrong class, which raises alone would
            // report in the same way.
            QVERIFY2(control, qPrintable(name + " is no control of WinMain"));
            QVERIFY2(raises(control, row.event), qPrintable(name + " cannot raise its event"));
        }
    }
};

// Supplies main with the application object that widgets need. The moc include after it is
// required because a Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestEvents)
#include "tst_events.moc"
