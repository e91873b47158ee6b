// File: tst_panels.cpp
// The title strip and the panels on the real window: the height states reached by mouse
// and keyboard, btnFB's picture, the focus after each click, minimising, the help file
// and moving the window by its name label.
#include "win_main_fixture.h"

#include "ui/help_file.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QUrl>

using quillet::testing::WinMainFixture;

// Qt Test runs init before each test function and each data row, so every case starts from a newly
// built window. The tests click or type through the fixture, then read the outcome from the
// widgets and from the registry.
class TestPanels : public QObject {
    Q_OBJECT

public slots:
    // Has to be a slot, since QDesktopServices calls it by its name. It keeps the address instead
    // of opening it.
    void openedUrl(const QUrl& url) { m_opened.push_back(url); }

private:
    WinMainFixture f;
    std::vector<QUrl> m_opened;

    // Takes the screen position and maps it to the widget at the moment of sending, so the point
    // stays right after the window has moved. The event is delivered before the call returns;
    // buttons is what is still held after it.
    void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& global,
                   Qt::MouseButtons buttons) {
        QMouseEvent event(type, widget->mapFromGlobal(global), global, Qt::LeftButton, buttons,
                          {});
        QApplication::sendEvent(widget, &event);
    }

private slots:
    void init() {
        f.build();
        m_opened.clear();
    }

    // Each row name gives the height before the last clicks and then those clicks. The picture
    // does not follow from the height: btnFB reaches 135 with CMIN, while cmdLog pressed at 80
    // reaches 135 and leaves CMAX.
    void heightStates_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("picture");
        QTest::newRow("start") << QStringList{} << 80 << "CMAX";
        QTest::newRow("80 btnFB") << QStringList{"btnFB"} << 135 << "CMIN";
        QTest::newRow("135 btnFB") << QStringList{"btnFB", "btnFB"} << 80 << "CMAX";
        QTest::newRow("135 cmdLog") << QStringList{"btnFB", "cmdLog"} << 270 << "CMIN";
        QTest::newRow("270 cmdLog") << QStringList{"btnFB", "cmdLog", "cmdLog"} << 135 << "CMIN";
        QTest::newRow("270 btnFB") << QStringList{"btnFB", "cmdLog", "btnFB"} << 80 << "CMAX";
        QTest::newRow("270 btnFB btnFB")
            << QStringList{"btnFB", "cmdLog", "btnFB", "btnFB"} << 135 << "CMIN";
        QTest::newRow("80 cmdLog") << QStringList{"cmdLog"} << 135 << "CMAX";
        QTest::newRow("80 cmdLog btnFB") << QStringList{"cmdLog", "btnFB"} << 80 << "CMAX";
        QTest::newRow("80 cmdLog cmdLog") << QStringList{"cmdLog", "cmdLog"} << 270 << "CMAX";
    }

    void heightStates() {
        QFETCH(QStringList, clicks);
        QFETCH(int, height);
        QFETCH(QString, picture);
        f.setInput("2+3", 3, 1);
        // The caret expected after the next click. It runs 3, 2, 1, 0 over the longest row of four
        // clicks and is -1 after the last check, so a row with five clicks would fail here.
        int caret = 3;
        for (const QString& button : clicks) {
            f.click(button.toStdString());
            QCOMPARE(f.focused(), f.input());
            QCOMPARE(f.input()->cursorPosition(), caret);
            QVERIFY(!f.input()->hasSelectedText());
            // Moves the caret by one before the next click, so that a click which put it at a
            // fixed place would be noticed.
            f.input()->setCursorPosition(--caret);
        }
        // Only the state after the last click is compared; the states between have rows of their
        // own.
        QCOMPARE(f.window->height(), height);
        QCOMPARE(f.window->width(), 410);
        QCOMPARE(f.window->pos(), QPoint(0, 0));
        QCOMPARE(QString::fromStdString(f.registry->picture("WinMain", "btnFB")), picture);
    }

    void cmdLogReachedByKeyboardAtHeight80() {
        QWidget* logButton = f.control("cmdLog");
        // The button starts below the bottom edge of the window, so the mouse cannot reach it
        // here.
        QVERIFY(logButton->geometry().top() >= f.window->height());
        f.input()->setFocus();
        // Each Tab goes to the control that has the focus by then. The bound of 60 ends the loop
        // if cmdLog is not in the tab order, and the comparison below then fails.
        for (int i = 0; i < 60 && f.focused() != logButton; ++i)
            QTest::keyClick(f.focused(), Qt::Key_Tab);
        QCOMPARE(f.focused(), logButton);
        QTest::keyClick(logButton, Qt::Key_Space);
        QCOMPARE(f.window->height(), 135);
        QCOMPARE(f.registry->picture("WinMain", "btnFB"), "CMAX");
        QCOMPARE(f.focused(), f.input());
        f.click("btnFB");
        QCOMPARE(f.window->height(), 80);
        QCOMPARE(f.registry->picture("WinMain", "btnFB"), "CMAX");
    }

    // Qt calls a child visible even when it lies wholly outside its window, so this tells cutting
    // off from hiding. Hidden or disabled controls would drop out of the tab order.
    void controlsBelowTheHeightAreCutOffNotHidden() {
        for (QWidget* child : f.controls()) {
            QVERIFY2(child->isVisible(), qPrintable(child->objectName()));
            QVERIFY(child->isEnabled());
        }
        QVERIFY(f.control("Edit1")->focusPolicy() & Qt::TabFocus);
        QVERIFY(f.control("butF_12")->focusPolicy() & Qt::TabFocus);
    }

    // Uses 135 and not the starting 80, so that a restore to the first height would fail.
    void minimiseAndRestoreKeepTheHeight() {
        f.click("btnFB");
        f.click("ButMin");
        QVERIFY(f.window->isMinimized());
        f.window->showNormal();
        QCOMPARE(f.window->height(), 135);
    }

    // Quillet.chm of the working folder first, then the help page beside the executable,
    // then the installed one; nothing when there is none.
    void helpFileTakesTheFirstThatIsThere() {
        QTemporaryDir dir;
        const QString root = dir.path();
        for (const char* folder : {"cwd", "cwd-chm", "portable", "prefix/bin",
                                   "prefix/share/quillet-rv", "bare/bin"})
            QVERIFY(QDir(root).mkpath(folder));
        // Empty files are enough, because only the path that comes back is compared.
        for (const char* file : {"cwd-chm/Quillet.chm", "portable/quillet-help.html",
                                 "prefix/share/quillet-rv/quillet-help.html"}) {
            QFile made(root + "/" + file);
            QVERIFY(made.open(QIODevice::WriteOnly));
        }
        // The first row has help files in both places and shows that the working folder wins. The
        // executables are never created; their paths only say where to look.
        struct {
            const char* cwd;
            const char* exe;
            const char* opened; // relative to root; "" for nothing
        } rows[] = {
            {"cwd-chm", "portable/quillet", "cwd-chm/Quillet.chm"},
            {"cwd", "portable/quillet", "portable/quillet-help.html"},
            {"cwd", "prefix/bin/quillet", "prefix/share/quillet-rv/quillet-help.html"},
            {"cwd-chm", "prefix/bin/quillet", "cwd-chm/Quillet.chm"},
            {"cwd", "bare/bin/quillet", ""},
        };
        for (const auto& row : rows) {
            const QString found =
                quillet::ui::helpFile(root + "/" + row.exe, root + "/" + row.cwd);
            // The comparison is by text, so a path with "bin/.." left in it would not match the
            // row for prefix/bin. An empty third column expects an empty string.
            QCOMPARE(found, *row.opened ? root + "/" + row.opened : QString());
        }
    }

    void helpOpensTheFileOfTheWorkingFolder() {
        // From here on, addresses with the file scheme go to openedUrl and start no outside
        // program.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openedUrl");
        QTemporaryDir elsewhere;
        QFile chm(QDir(elsewhere.path()).filePath("Quillet.chm"));
        QVERIFY(chm.open(QIODevice::WriteOnly));
        chm.close();
        const QString before = QDir::currentPath();
        QDir::setCurrent(elsewhere.path());
        f.click("btnHP");
        QFile::remove(chm.fileName());
        f.click("btnHP"); // no help file at all beside the test: nothing opens
        // The working folder and the handler belong to the whole process. They are put back before
        // the comparisons, because a failing QCOMPARE leaves the function at once.
        QDir::setCurrent(before);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(m_opened.size(), std::size_t(1));
        QCOMPARE(m_opened[0], QUrl::fromLocalFile(QDir(elsewhere.path()).filePath("Quillet.chm")));
        QCOMPARE(f.window->height(), 80);
    }

    // Without a window manager the window follows the mouse until the button is released.
    void nameLabelMovesTheWindow() {
        QWidget* label = f.control("LblName");
        QCursor::setPos(50, 10);
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(50, 10));
        QCOMPARE(f.window->pos(), QPoint(0, 0)); // the move starts after the handler
        QCoreApplication::processEvents();
        // The press was at (50, 10), so the pointer has gone 30 right and 30 down, and the window
        // goes from (0, 0) to (30, 30).
        sendMouse(label, QEvent::MouseMove, QPoint(80, 40), Qt::LeftButton);
        QCOMPARE(f.window->pos(), QPoint(30, 30));
        // The release carries a position too, and the window still takes it: 90 - 50 and 50 - 10
        // give (40, 40). The later move, with no button held, must change nothing.
        sendMouse(label, QEvent::MouseButtonRelease, QPoint(90, 50), Qt::NoButton);
        QCOMPARE(f.window->pos(), QPoint(40, 40));
        QCoreApplication::processEvents();
        sendMouse(label, QEvent::MouseMove, QPoint(200, 200), Qt::NoButton);
        QCOMPARE(f.window->pos(), QPoint(40, 40));
    }

    void pressOnTheStripOutsideTheLabelDoesNothing() {
        QWidget* strip = f.control("ImgTop");
        QCursor::setPos(300, 21);
        QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(300, 21));
        QCoreApplication::processEvents();
        // Had the press started a move, the window would now stand at (50, 39).
        sendMouse(strip, QEvent::MouseMove, QPoint(350, 60), Qt::LeftButton);
        QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(300, 21));
        QCOMPARE(f.window->pos(), QPoint(0, 0));
    }
};

QTEST_MAIN(TestPanels)
#include "tst_panels.moc"
