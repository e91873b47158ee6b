// The balloon tips: shown after the delay while the mouse rests on a registered control,
// also for an inactive window; hidden on leave and on a click; in the colours set; placed
// against the control with a stem.
#include "widgets/balloon_tips.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace quillet::widgets;

namespace {

// Drives BalloonTips with hand-made enter and leave events and checks the balloon's visibility,
// text, colours and place on the screen. Each test builds a Fixture whose main window is inactive,
// then sends events straight to one of its controls. Where a balloon is expected, the QTRY macros
// poll until the delay has run out; where none is expected, the test first waits twice the delay.
// Hiding is checked without a wait, because it has to happen within the event or call that causes
// it.
const QColor kBack(196, 255, 196);
const QColor kText(255, 0, 0);

// sendEvent delivers synchronously, so the handlers have run when this returns. The position is
// the control's centre.
void enter(QWidget* control) {
    const QPointF local(control->width() / 2.0, control->height() / 2.0);
    const QPointF global = control->mapToGlobal(local);
    QEnterEvent event(local, global, global);
    QApplication::sendEvent(control, &event);
}

void leave(QWidget* control) {
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(control, &event);
}

// Counts exact matches only, so pixels blended at the edges of letters are left out.
int countOf(const QImage& image, const QColor& c) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == c;
    }
    return n;
}

// A window with two controls, made inactive by activating another window.
struct Fixture {
    // The order of the members matters: the controls and tips are initialised with &window, and
    // tips is destroyed before the window it watches.
    QWidget window;
    QWidget other;
    QPushButton* button = new QPushButton(QStringLiteral("x"), &window);
    QLabel* label = new QLabel(QStringLiteral("label"), &window);
    BalloonTips tips{&window};

    // The second window is shown and activated last, which leaves the first one visible but
    // inactive.
    explicit Fixture(const QPoint& where = QPoint(0, 0)) {
        window.setGeometry(QRect(where, QSize(200, 60)));
        button->setGeometry(10, 10, 26, 19);
        label->setGeometry(60, 10, 80, 20);
        tips.setColors(kBack, kText);
        tips.add(button, QStringLiteral("Свернуть"));
        window.show();
        other.setGeometry(300, 300, 50, 50);
        other.show();
        other.activateWindow();
    }
};

} // namespace

// Qt Test runs the private slots in turn and calls a slot with the _data suffix first, to fill the
// rows for the test of that name.
class TestBalloonTips : public QObject {
    Q_OBJECT

private slots:
    void showsForInactiveWindowAndHidesOnLeave();
    void clickHidesUntilTheMouseLeaves();
    void leavingBeforeTheDelayShowsNothing();
    void onlyRegisteredControls();
    void replacingAndRemovingTexts();
    void placement_data();
    void placement();
};

void TestBalloonTips::showsForInactiveWindowAndHidesOnLeave() {
    Fixture f;
    QVERIFY(QTest::qWaitForWindowActive(&f.other));
    QVERIFY(!f.window.isActiveWindow());

    enter(f.button);
    // No event loop has run since enter, so a delay timer cannot have fired yet.
    QVERIFY(!f.tips.balloon()->isVisible()); // not before the delay
    QTRY_VERIFY(f.tips.balloon()->isVisible());
    QCOMPARE(f.tips.shownText(), QStringLiteral("Свернуть"));
    QVERIFY(f.other.isActiveWindow()); // showing it activated nothing
    QVERIFY(f.tips.balloon()->windowFlags().testFlag(Qt::ToolTip));

    const QImage shown = f.tips.balloon()->grab().toImage();
    // Asks for more background than ten full rows of pixels: a balloon 80 wide needs over 800. The
    // text only has to be present.
    QVERIFY(countOf(shown, kBack) > shown.width() * 10);
    QVERIFY(countOf(shown, kText) > 10);
    QVERIFY2(!f.tips.balloon()->mask().isEmpty(), "the balloon has a shape of its own");

    leave(f.button);
    QVERIFY(!f.tips.balloon()->isVisible());
    QVERIFY(f.tips.shownText().isEmpty());
}

void TestBalloonTips::clickHidesUntilTheMouseLeaves() {
    Fixture f;
    enter(f.button);
    QTRY_VERIFY(f.tips.balloon()->isVisible());
    QTest::mousePress(f.button, Qt::LeftButton);
    QVERIFY(!f.tips.balloon()->isVisible());
    QTest::mouseRelease(f.button, Qt::LeftButton);
    // There was no leave in between, so this enter must not start the delay again; after a click
    // only a leave does that.
    enter(f.button); // the mouse moved a little over the control
    QTest::qWait(BalloonTips::kDelayMs * 2);
    QVERIFY(!f.tips.balloon()->isVisible());

    leave(f.button);
    enter(f.button);
    QTRY_VERIFY(f.tips.balloon()->isVisible());
}

void TestBalloonTips::leavingBeforeTheDelayShowsNothing() {
    Fixture f;
    enter(f.button);
    leave(f.button);
    QTest::qWait(BalloonTips::kDelayMs * 2);
    QVERIFY(!f.tips.balloon()->isVisible());
}

void TestBalloonTips::onlyRegisteredControls() {
    Fixture f;
    enter(f.label);
    QTest::qWait(BalloonTips::kDelayMs * 2);
    QVERIFY(!f.tips.balloon()->isVisible());
}

void TestBalloonTips::replacingAndRemovingTexts() {
    Fixture f;
    f.tips.add(f.label, QStringLiteral("Результат расчета"));
    enter(f.label);
    QTRY_COMPARE(f.tips.shownText(), QStringLiteral("Результат расчета"));
    // Adding a control again replaces its text at once in the balloon already shown, hence
    // QCOMPARE without polling. An empty text removes the tip and hides the balloon.
    f.tips.add(f.label, QStringLiteral("Точность"));
    QCOMPARE(f.tips.shownText(), QStringLiteral("Точность"));
    f.tips.add(f.label, QString());
    QVERIFY(f.tips.shownText().isEmpty());
    leave(f.label);
    enter(f.label);
    QTest::qWait(BalloonTips::kDelayMs * 2);
    QVERIFY(!f.tips.balloon()->isVisible());

    // A control that goes away takes its tip with it.
    enter(f.button);
    QTRY_VERIFY(f.tips.balloon()->isVisible());
    // Deleting the child also takes it out of the window's list of children, so the Fixture does
    // not delete it again.
    delete f.button;
    QVERIFY(!f.tips.balloon()->isVisible());
}

void TestBalloonTips::placement_data() {
    QTest::addColumn<bool>("nearBottom");
    QTest::newRow("room below") << false;
    QTest::newRow("at the screen's bottom") << true;
}

// The balloon touches the control's edge without covering it, below where there is room.
void TestBalloonTips::placement() {
    QFETCH(bool, nearBottom);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Puts the window's top 40 pixels above the screen's end. On a screen 800 high it starts at
    // 760 and the button covers rows 770 to 788, leaving 11 rows below, too few for the balloon.
    Fixture f(nearBottom ? QPoint(0, screen.bottom() + 1 - 40) : QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    enter(f.button);
    QTRY_VERIFY(f.tips.balloon()->isVisible());

    const QRect control(f.button->mapToGlobal(QPoint(0, 0)), f.button->size());
    const QRect tip = f.tips.balloon()->geometry();
    QVERIFY(screen.contains(tip));
    QVERIFY(!tip.intersects(control));
    if (nearBottom)
        QCOMPARE(tip.bottom() + 1, control.top());
    else
        QCOMPARE(tip.top(), control.bottom() + 1);
    QVERIFY(tip.left() <= control.center().x() && control.center().x() <= tip.right());

    // The stem's point is the pixel of the balloon nearest the control.
    const QImage shown = f.tips.balloon()->grab().toImage();
    // The stem points up from the first row when the balloon is below the control, and down from
    // the last row when it is above.
    const int row = nearBottom ? shown.height() - 1 : 0;
    const int point = control.center().x() - tip.left();
    QVERIFY(f.tips.balloon()->mask().contains(QPoint(point, row)));
    // Near the right end the same row is outside the mask, so only the stem reaches that far, not
    // the balloon's body.
    QVERIFY(!f.tips.balloon()->mask().contains(QPoint(shown.width() - 2, row)));
}

QTEST_MAIN(TestBalloonTips)
#include "tst_balloon_tips.moc"
