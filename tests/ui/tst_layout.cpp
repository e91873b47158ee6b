// File: tst_layout.cpp
// WinMain against its control table: creation order, kinds, places, fonts and settings of
// all 51 controls, the tooltips, and the pixels of a grab of the window at each height.
#include "win_main_fixture.h"

#include "ui/edit_box.h"

#include "resources/bitmaps.h"
#include "ui/static_controls.h"
#include "widgets/balloon_tips.h"
#include "ui/window_layout.h"
#include "widgets/owner_button.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QSpinBox>

using quillet::testing::WinMainFixture;
using quillet::widgets::OwnerButton;

namespace {

// One expected control. The name is what the fixture and the registry look it up by, the kind is a
// word that kindOf can return, and the rectangle is compared with the widget's geometry().
struct Row {
    QString name;
    QString kind;
    QRect rect; // height -1: the closed field's height follows from the font
};

// The order of the rows is itself under test, and other code counts on the indexes: 0 to 10 are
// the title strip and input row, 11 to 28 the character pad, 29 to 46 the panels that come later,
// 47 to 50 the frame. A row added or moved here shifts the offset used in
// controlTableInCreationOrder and the totals 33, 44, 45 and 51 in the tests.
std::vector<Row> controlTable() {
    std::vector<Row> rows = {
        {"ImgTop", "image", {0, 0, 410, 22}},     {"LblName", "label", {0, 3, 296, 25}},
        {"btnClose", "button", {380, 1, 26, 19}}, {"ButMin", "button", {352, 1, 26, 19}},
        {"btnFB", "button", {324, 1, 26, 19}},    {"btnHP", "button", {296, 1, 26, 19}},
        {"LblL1", "label", {0, 20, 410, 1}},      {"ButClear", "button", {5, 26, 21, 21}},
        {"txtCalc", "text", {28, 25, 250, 21}},   {"cmdEnt", "button", {282, 26, 21, 21}},
        {"txtRez", "text", {305, 25, 100, 21}},
    };
    // Keys are 22 wide and mostly touch. After the 11th and the 16th the step is 25 (225 to 250,
    // 338 to 363), which leaves gaps of three pixels, so the places can't come from one formula.
    const int padX[] = {5,   27,  49,  71,  93,  115, 137, 159, 181,
                        203, 225, 250, 272, 294, 316, 338, 363, 385};
    for (int i = 0; i < 18; ++i)
        rows.push_back({QStringLiteral("But%1").arg(i + 1), "button", {padX[i], 52, 22, 22}});
    rows.push_back({"cmdMem", "button", {7, 85, 21, 21}});
    rows.push_back({"cboMem", "combo", {30, 85, 120, -1}});
    rows.push_back({"cboConst", "combo", {155, 85, 170, -1}});
    rows.push_back({"spnPrec", "spinner", {330, 85, 40, 21}});
    rows.push_back({"cmdLog", "button", {382, 85, 21, 21}});
    // A step of 33 for keys 32 wide leaves one pixel between neighbours: butF_1 starts at 7,
    // butF_2 at 40 and butF_12 at 370.
    for (int i = 0; i < 12; ++i)
        rows.push_back({QStringLiteral("butF_%1").arg(i + 1), "button", {7 + 33 * i, 112, 32, 16}});
    rows.push_back({"Edit1", "edit", {5, 135, 400, 125}});
    rows.push_back({"lblW1", "label", {0, 0, 409, 1}});
    rows.push_back({"lblW2", "label", {0, 0, 1, 269}});
    rows.push_back({"lblW3", "label", {0, 269, 409, 1}});
    rows.push_back({"lblW4", "label", {409, 0, 1, 270}});
    return rows;
}

// The first cast that fits decides, and qobject_cast also accepts derived classes, so a class has
// to be tried before any class it derives from. The "?" at the end matches no row's kind, so an
// unexpected widget fails the comparison.
QString kindOf(QWidget* w) {
    if (qobject_cast<quillet::ui::ImageControl*>(w))
        return "image";
    if (qobject_cast<QLabel*>(w))
        return "label";
    if (qobject_cast<OwnerButton*>(w))
        return "button";
    if (qobject_cast<quillet::ui::LineBox*>(w))
        return "text";
    if (qobject_cast<QComboBox*>(w))
        return "combo";
    if (qobject_cast<QSpinBox*>(w))
        return "spinner";
    if (qobject_cast<QPlainTextEdit*>(w))
        return "edit";
    return "?";
}

// Initialised before main() and so before the application object exists. The colours below read
// it, and statics of one file are set up in the order they are written, so it has to stay above
// them.
const quillet::ui::WindowSetup kValues = WinMainFixture::installedSetup();
const QColor kBack = kValues.back;
const QColor kToolFace = kValues.buttonFace;
const QColor kWhite = QColor::fromRgb(quillet::ui::kWhite);
const QColor kBlack = QColor::fromRgb(quillet::ui::kBlack);
const QColor kPadFace = QColor::fromRgb(quillet::ui::kPadFace);

// Takes nearly pure green only. The smoothed edge of a letter doesn't count: a half blend of the
// caption's (0, 255, 0) with black has a green of about 128, below the 200 asked for.
bool isPadGreen(QRgb p) {
    return qGreen(p) > 200 && qRed(p) < 60 && qBlue(p) < 60;
}

} // namespace

// Checks a freshly built window against the table above. Each slot with a partner ending in _data
// runs once per row of that partner. Most tests ask the widgets directly; the pixel tests set a
// height through the registry, grab the window and compare colours at places worked out from the
// table's geometry.
class TestLayout : public QObject {
    Q_OBJECT

private:
    // Shared by all the slots, and rebuilt by init() before each one, so no test sees the heights,
    // items or focus that another has left.
    WinMainFixture f;

    // Sets the height through the registry before the grab, so the window lays itself out as it
    // would for the program. The image is converted to one fixed 32-bit format, which makes pixel
    // values comparable whatever format the grab comes in.
    QImage grabAt(int height) {
        f.registry->setHeight("WinMain", height);
        return f.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    // True when some pixel of rect in image satisfies test.
    template <typename Test>
    static bool anyPixel(const QImage& image, const QRect& rect, Test test) {
        // QRect's bottom() and right() are the last row and column inside the rectangle, hence <=.
        // The rectangle must lie within the image, as pixel() has no valid answer outside it.
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (test(image.pixel(x, y)))
                    return true;
        return false;
    }

private slots:
    // Qt Test calls this before every test function and again for every data row.
    void init() { f.build(); }

    void window() {
        const Qt::WindowFlags flags = f.window->windowFlags();
        QVERIFY(flags & Qt::FramelessWindowHint);
        QVERIFY(flags & Qt::WindowStaysOnTopHint);
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(f.window->windowTitle(), "Quillet-RV");
        QCOMPARE(f.window->geometry(), QRect(0, 0, 410, 80));
        QCOMPARE(f.window->minimumWidth(), 410);
        QCOMPARE(f.window->maximumWidth(), 410);
        // The two limits being equal means that the user can't resize the height; the figure
        // itself follows the window's current height.
        QCOMPARE(f.window->minimumHeight(), f.window->maximumHeight());
        // The application's icon, drawn for each size a window's icon is shown in, not one
        // picture scaled; the desktop's menu takes the larger ones from the icon theme.
        const QIcon icon = f.window->windowIcon();
        // The count matters beside the size check below. QIcon scales a larger picture down but
        // never a smaller one up, so a missing 22 could be made from the 24 and still measure
        // right, while a missing 64 would come back smaller.
        QCOMPARE(icon.availableSizes().size(), qsizetype(6));
        for (const int size : {16, 22, 24, 32, 48, 64})
            QCOMPARE(icon.pixmap(size).size(), QSize(size, size));
        QCOMPARE(f.focused(), f.input());
    }

    void controlTableInCreationOrder() {
        // The first frame's controls only: the title strip, the input row, the character
        // pad and the frame; the panels below come when the window first grows.
        const std::vector<Row> rows = controlTable();
        const QList<QWidget*> first = f.controls();
        QCOMPARE(first.size(), qsizetype(33));
        for (qsizetype i = 0; i < first.size(); ++i) {
            // The first 29 controls are rows 0 to 28. After them the frame follows at once, so the
            // 18 panel rows are skipped: index 29 is row 47 (lblW1) and index 32 is row 50
            // (lblW4).
            const Row& row = rows[std::size_t(i < 29 ? i : i + 18)];
            QVERIFY2(first[i] == f.control(row.name.toStdString()), qPrintable(row.name));
            QVERIFY2(first[i]->isVisible(), qPrintable(row.name));
        }
        // Growing the window brings in the 18 panel controls. Although the frame was there before
        // them, they have to stand ahead of it in the list, at 29 to 46, for the list to equal the
        // table.
        f.registry->setHeight("WinMain", 135);
        const QList<QWidget*> children = f.controls();
        QCOMPARE(children.size(), qsizetype(51));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Row& row = rows[i];
            QWidget* w = f.control(row.name.toStdString());
            QVERIFY2(w == children[qsizetype(i)], qPrintable(row.name));
            // Visible here means shown, not within the window's bounds: Edit1 starts at y = 135,
            // just below the bottom edge of a window 135 high, and still has to pass.
            QVERIFY2(w->isVisible(), qPrintable(row.name));
            QCOMPARE(kindOf(w), row.kind);
            // For a height of -1 the widget's own height is filled in, so the comparison below
            // still holds x, y and width. The check after the loop ties cboMem's height to its
            // size hint.
            QRect expected = row.rect;
            if (expected.height() < 0)
                expected.setHeight(w->height());
            QVERIFY2(w->geometry() == expected, qPrintable(row.name));
        }
        QCOMPARE(f.control("cboMem")->height(), f.control("cboMem")->sizeHint().height());
    }

    // A screen reader lists every control, so it gets the panels below at once.
    void screenReaderGetsEveryControl() {
        QCOMPARE(f.controls().size(), qsizetype(33));
        // Accessibility is switched on for the whole process, not for one window. The controls may
        // be made from the event loop, so the count is polled. It is switched off again because
        // later tests expect a new window to start with 33 controls.
        QAccessible::setActive(true);
        QTRY_COMPARE(f.controls().size(), qsizetype(51));
        QAccessible::setActive(false);
        for (QWidget* w : f.controls())
            QVERIFY(w->isVisible());
        // The panels are made without the window growing to show them.
        QCOMPARE(f.window->height(), 80);
    }

    // Also while the panels below are still to be made: Tab goes on into them.
    void tabOrderIsCreationOrder() {
        // Collects widgets, not names. The table is looked up only after the walk, so that nothing
        // but the Tab key has asked for the panels while it runs.
        QList<QWidget*> walked;
        QWidget* w = f.input();
        for (int i = 0; i < 44; ++i) {
            walked << w;
            // Every control has to pass Tab on. A plain text edit takes Tab as input by default,
            // so if Edit1 kept that, the walk would stay on it and repeat it to the end.
            QTest::keyClick(w, Qt::Key_Tab);
            w = f.focused();
        }
        QStringList expected;
        for (const Row& row : controlTable())
            if (f.control(row.name.toStdString())->focusPolicy() & Qt::TabFocus)
                expected << row.name;
        // The 44 are the 38 owner-drawn buttons, the two line boxes, the two combos, the spinner
        // and Edit1. The labels and the image take no focus.
        QCOMPARE(expected.size(), qsizetype(44));
        QHash<QWidget*, QString> names;
        for (const Row& row : controlTable())
            names.insert(f.control(row.name.toStdString()), row.name);
        QStringList chain;
        for (QWidget* step : walked)
            chain << names.value(step, QStringLiteral("?"));
        // The chain starts at txtCalc and comes round to it.
        const qsizetype start = expected.indexOf("txtCalc");
        // Five buttons come before txtCalc in the table, so start is 5: the walk is expected to
        // give the 39 names from txtCalc on, then btnClose to ButClear.
        QCOMPARE(chain, expected.mid(start) + expected.first(start));

        // Backwards from the first control the chain comes round to the log panel.
        f.build();
        // The window is new again, so the panels don't exist yet. Shift+Tab from btnClose has to
        // bring them in and land on Edit1, the last control that takes Tab.
        QWidget* first = f.control(expected.first().toStdString());
        first->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(first, Qt::Key_Backtab);
        QCOMPARE(f.focused(), f.control(expected.last().toStdString()));
    }

    void fontsAndTexts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("bold");
        QTest::newRow("LblName") << "LblName"
                                 << "Liberation Serif" << 10 << true;
        QTest::newRow("txtCalc") << "txtCalc"
                                 << "Liberation Sans" << 10 << true;
        QTest::newRow("txtRez") << "txtRez"
                                << "Liberation Sans" << 10 << true;
        QTest::newRow("cboMem") << "cboMem"
                                << "Liberation Sans" << 9 << false;
        QTest::newRow("cboConst") << "cboConst"
                                  << "Liberation Sans" << 9 << false;
        QTest::newRow("spnPrec") << "spnPrec"
                                 << "Liberation Mono" << 10 << true;
        QTest::newRow("Edit1") << "Edit1"
                               << "Liberation Sans" << 9 << false;
    }

    void fontsAndTexts() {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(int, points);
        QFETCH(bool, bold);
        // Arial, Times and Courier are the metric-compatible faces of fonts-liberation, and
        // those are the faces actually used.
        const QFont font = f.control(name.toStdString())->font();
        // The family asked for and the family found are checked apart. When a font isn't
        // installed, Qt puts another in its place and font.family() still gives the requested
        // name; only QFontInfo shows the substitute. The test therefore needs the Liberation fonts
        // on the machine.
        QCOMPARE(font.family(), family);
        QCOMPARE(QFontInfo(font).family(), family);
        QCOMPARE(font.pointSize(), points);
        QCOMPARE(font.bold(), bold);
    }

    // Every owner-drawn button's look as the appearance table gives it.
    void buttonLooks() {
        enum Kind { Strip, Tool, CharKey, FunctionKey };
        struct Look {
            QString name;
            Kind kind;
            QString picture; // empty: a caption instead
        };
        std::vector<Look> looks = {
            {"btnClose", Strip, "CLOSEWIN"}, {"ButMin", Strip, "MINWIN"}, {"btnFB", Strip, "CMAX"},
            {"btnHP", Strip, "HEL"},         {"ButClear", Tool, "CLEAR"}, {"cmdEnt", Tool, "CALCU"},
            {"cmdMem", Tool, "MEM"},         {"cmdLog", Tool, "LOG"},
        };
        for (int i = 1; i <= 18; ++i)
            looks.push_back({QStringLiteral("But%1").arg(i), CharKey, {}});
        for (int i = 1; i <= 12; ++i)
            looks.push_back({QStringLiteral("butF_%1").arg(i), FunctionKey, {}});
        // Counts the owner-drawn buttons in the control table, so that a button added there
        // without an entry in looks fails: 8 with pictures, 18 character keys and 12 function keys
        // make 38.
        int buttons = 0;
        for (const Row& row : controlTable())
            buttons += f.control<OwnerButton>(row.name.toStdString()) != nullptr;
        QCOMPARE(std::size_t(buttons), looks.size());

        for (const Look& expected : looks) {
            auto* button = f.control<OwnerButton>(expected.name.toStdString());
            QVERIFY2(button, qPrintable(expected.name));
            const auto& look = button->look();
            const bool key = expected.kind == CharKey || expected.kind == FunctionKey;
            // Both sorts of key share one face, the strip's buttons are black like the strip, and
            // the tool buttons take the face colour from the window's setup.
            const QColor face = key ? kPadFace : expected.kind == Strip ? kBlack : kToolFace;
            QVERIFY2(look.face == face, qPrintable(expected.name));
            QCOMPARE(look.flat, expected.kind != CharKey);
            QVERIFY(button->focusPolicy() & Qt::TabFocus);
            QCOMPARE(
                QString::fromStdString(f.registry->picture("WinMain", expected.name.toStdString())),
                expected.picture);
            // A button shows a picture or a caption, never both. The picture buttons are finished
            // here, as the caption's colour and font below concern keys alone.
            if (!key) {
                QVERIFY2(!look.picture.isNull(), qPrintable(expected.name));
                QVERIFY(look.text.isEmpty());
                continue;
            }
            QCOMPARE(look.caption, QColor(0, 255, 0));
            QCOMPARE(look.font.family(),
                     expected.kind == CharKey ? "Liberation Mono" : "Liberation Sans");
            QCOMPARE(look.font.pointSize(), expected.kind == CharKey ? 10 : 8);
            QVERIFY(look.font.bold());
            // The drawn text is compared with the registry's caption, so the two can't drift
            // apart; the wording of the captions isn't fixed here.
            QCOMPARE(look.text.toStdString(),
                     f.registry->caption("WinMain", expected.name.toStdString()));
            QVERIFY(look.picture.isNull());
        }
        QCOMPARE(f.registry->picture("WinMain", "ImgTop"), "TOPLINE");
    }

    void settings() {
        QCOMPARE(f.control<quillet::ui::LineBox>("txtCalc")->typingLimit(), 400);
        QCOMPARE(f.control<quillet::ui::LineBox>("txtRez")->typingLimit(), 255);
        QVERIFY(!f.control<QLineEdit>("txtRez")->isReadOnly());
        auto* log = f.control<quillet::ui::EditBox>("Edit1");
        QCOMPARE(log->typingLimit(), 64738);
        QCOMPARE(log->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(log->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(log->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(!log->isReadOnly());
        auto* spinner = f.control<QSpinBox>("spnPrec");
        QCOMPARE(spinner->minimum(), 0);
        QCOMPARE(spinner->maximum(), 9);
        QCOMPARE(spinner->value(), 2);
        QVERIFY(!spinner->wrapping());
        auto* memory = f.control<QComboBox>("cboMem");
        auto* constants = f.control<QComboBox>("cboConst");
        QVERIFY(!memory->isEditable() && !constants->isEditable());
        QCOMPARE(memory->count(), 0);
        // An empty combo has no current item, which Qt gives as -1. The constants list starts
        // filled, with its first entry chosen.
        QCOMPARE(memory->currentIndex(), -1);
        QCOMPARE(constants->count(), 3);
        QCOMPARE(constants->currentIndex(), 0);
        auto* name = f.control<QLabel>("LblName");
        QCOMPARE(name->text(), "  Quillet-RV");
        QCOMPARE(name->alignment(), Qt::AlignLeft | Qt::AlignTop);
        // The label lies over the strip's picture, which has to show through it. LblL1 is the
        // opposite case: it is one pixel high and is seen only by its filled background.
        QVERIFY(!name->autoFillBackground());
        QCOMPARE(name->palette().color(QPalette::WindowText), kWhite);
        QVERIFY(f.control("LblL1")->autoFillBackground());
    }

    // With enough items, field plus dropped list reach the control's height within one row.
    void droppedListHeights_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("dropped");
        QTest::newRow("cboMem") << "cboMem" << 200;
        QTest::newRow("cboConst") << "cboConst" << 250;
    }

    void droppedListHeights() {
        QFETCH(QString, list);
        QFETCH(int, dropped);
        auto* box = f.control<QComboBox>(list.toStdString());
        // Forty items are meant to overfill both lists, so that the height limit and not the
        // number of items decides how far the list drops.
        for (int i = 0; i < 40; ++i)
            f.registry->addItem("WinMain", list.toStdString(), std::to_string(i));
        // The first drop and a later one alike.
        for (int drop = 1; drop <= 2; ++drop) {
            box->showPopup();
            QWidget* popup = box->view()->window();
            QVERIFY(QTest::qWaitForWindowExposed(popup));
            // The row height and both edges are read while the list is open, before hidePopup().
            // The distance runs from the top of the closed field to the bottom of the list.
            const int row = box->view()->visualRect(box->model()->index(0, 0)).height();
            const int top = box->mapToGlobal(QPoint(0, 0)).y();
            const int bottom = popup->mapToGlobal(QPoint(0, popup->height())).y();
            box->hidePopup();
            // The list holds as many whole rows as fit: one more would pass the limit. With a
            // limit of 200 and rows of 16, for example, totals from 185 to 200 are accepted.
            QVERIFY2(bottom - top <= dropped && bottom - top > dropped - row,
                     qPrintable(QStringLiteral("drop %1: field and list %2 high, rows of %3")
                                    .arg(drop)
                                    .arg(bottom - top)
                                    .arg(row)));
        }
    }

    // A screen reader finds a name for every control a user works with: the tip's text, a
    // key's caption, the label's text, the panel's heading.
    void accessibleNames() {
        int named = 0;
        for (const Row& row : controlTable()) {
            QWidget* w = f.control(row.name.toStdString());
            // These six (ImgTop, LblL1 and the four frame lines) must still have an accessible
            // interface but need no name. The other 45 controls must have one.
            const bool decoration = row.kind == "image" || row.name.startsWith("lblW") ||
                                    row.name == "LblL1";
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            QVERIFY2(a, qPrintable(row.name));
            if (decoration)
                continue;
            QVERIFY2(!a->text(QAccessible::Name).isEmpty(), qPrintable(row.name));
            ++named;
        }
        QCOMPARE(named, 45);
        QCOMPARE(f.control("butF_11")->accessibleName(), "Sqrt");
        QCOMPARE(f.control("cmdEnt")->accessibleName(), "Вычислить выражение");
        QCOMPARE(f.control("cmdEnt")->accessibleDescription(), "Вычислить выражение");
        // The label's text starts with two blanks for its place in the strip; the name given to a
        // screen reader has none.
        QCOMPARE(f.control("LblName")->accessibleName(), "Quillet-RV");
    }

    void tooltips_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("tip");
        QTest::newRow("btnClose") << "btnClose"
                                  << "Завершить работу программы";
        QTest::newRow("ButMin") << "ButMin"
                                << "Свернуть";
        QTest::newRow("btnFB") << "btnFB"
                               << "Открыть/скрыть дополнительную панель";
        QTest::newRow("btnHP") << "btnHP"
                               << "Описание программы";
        QTest::newRow("ButClear") << "ButClear"
                                  << "Очистить поле ввода";
        QTest::newRow("txtCalc") << "txtCalc"
                                 << "Поле ввода выражения для расчета";
        QTest::newRow("cmdEnt") << "cmdEnt"
                                << "Вычислить выражение";
        QTest::newRow("txtRez") << "txtRez"
                                << "Результат расчета";
        QTest::newRow("cmdMem") << "cmdMem"
                                << "Занести результат в память";
        QTest::newRow("cboMem") << "cboMem"
                                << "Вставить значения из памяти";
        QTest::newRow("cboConst") << "cboConst"
                                  << "Вставить собственное выражение";
        QTest::newRow("spnPrec") << "spnPrec"
                                 << "Точность вычислений";
        QTest::newRow("cmdLog") << "cmdLog"
                                << "Просмотреть журнал расчетов";
        // An empty tip stands for a control that must not show one.
        for (const char* none : {"But1", "butF_12", "LblName", "ImgTop", "Edit1", "lblW1"})
            QTest::newRow(none) << none << QString();
    }

    void tooltips() {
        QFETCH(QString, control);
        QFETCH(QString, tip);
        QWidget* w = f.control(control.toStdString());
        auto& tips = f.window->tips();
        // The events are sent straight to the control, so the test doesn't depend on where the
        // real pointer is.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(w, &enter);
        if (tip.isEmpty()) {
            // That no tip comes can be told only after the delay has run out, since before that
            // even a control with a tip shows nothing. The extra 200 ms leaves room for a late
            // timer.
            QTest::qWait(quillet::widgets::BalloonTips::kDelayMs + 200);
            QCOMPARE(tips.shownText(), QString());
        } else {
            QTRY_COMPARE(tips.shownText(), tip);
        }
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(w, &leave);
    }

    void tipColours() {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(f.control("txtCalc"), &enter);
        // The balloon is grabbed only once its text is up, as it appears after a delay.
        QTRY_VERIFY(!f.window->tips().shownText().isEmpty());
        const QImage tip = f.window->tips().balloon()->grab().toImage();
        const QRect all = tip.rect();
        QVERIFY(anyPixel(tip, all, [](QRgb p) { return QColor(p) == kBack; }));
        // Looks for strong red with little green; blue is left open. Some pixel of that sort is
        // enough, because the smoothing of letters blends most of their edges with the background.
        QVERIFY(anyPixel(tip, all, [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 60; }));
    }

    void pixelsAtEachHeight_data() {
        QTest::addColumn<int>("height");
        QTest::newRow("80") << 80;
        QTest::newRow("135") << 135;
        QTest::newRow("270") << 270;
    }

    void pixelsAtEachHeight() {
        QFETCH(int, height);
        const QImage shot = grabAt(height);
        QCOMPARE(shot.size(), QSize(410, height));
        auto at = [&](int x, int y) { return QColor(shot.pixel(x, y)); };

        // Frame: light top and left, dark right, and the dark bottom only at 270.
        for (int x = 0; x < 409; ++x)
            QVERIFY2(at(x, 0) == kWhite, qPrintable(QString::number(x)));
        for (int y = 0; y < height; ++y) {
            // The right-hand line stays black for the full height, also at row 20 where the white
            // LblL1 is 410 wide, so the frame has to lie above the other controls. On the left,
            // row 269 belongs to the bottom line and is black.
            QCOMPARE(at(409, y), kBlack);
            QCOMPARE(at(0, y), y == 269 ? kBlack : kWhite);
        }
        if (height == 270)
            for (int x = 0; x < 409; ++x)
                QCOMPARE(at(x, 269), kBlack);

        // The strip: black, with the white line at row 20 and black row 21.
        for (int x = 1; x < 409; ++x) {
            // The picture covers rows 0 to 21 and LblL1 lies over its row 20, which leaves row 21
            // showing below. Columns 0 and 409 are left out, as they belong to the frame.
            QCOMPARE(at(x, 20), kWhite);
            QCOMPARE(at(x, 21), kBlack);
        }
        // btnClose ends at x = 405, so column 407 shows the bare strip between the button and the
        // frame.
        for (int y = 1; y < 20; ++y)
            QCOMPARE(at(407, y), kBlack);
        // The rectangle covers rows 3 to 19 and starts at column 1, so neither the white line at
        // row 20 nor the frame can pass for the white letters of the name.
        QVERIFY(anyPixel(shot, QRect(1, 3, 150, 17), [](QRgb p) { return QColor(p) == kWhite; }));

        // Back colour between the controls.
        QCOMPARE(at(200, 77), kBack);
        QCOMPARE(at(3, 30), kBack);

        // Pads: face inside the frame, green caption in the middle.
        for (int i = 1; i <= 18; ++i) {
            // For But1 at (5, 52) the face is read at (7, 54), and the caption is looked for in
            // columns 9 to 22 and rows 56 to 69, clear of the key's edge.
            const QRect r = f.control(("But" + std::to_string(i)).c_str())->geometry();
            QCOMPARE(at(r.x() + 2, r.y() + 2), kPadFace);
            QVERIFY2(anyPixel(shot, r.adjusted(4, 4, -4, -4), isPadGreen),
                     qPrintable(QString::number(i)));
        }
        // Function keys fill rows 112 to 127, so they are in the picture from a height of 135 on.
        // At 80 these reads would fall outside the image.
        if (height >= 135) {
            QCOMPARE(at(3, 95), kBack);
            for (int i = 1; i <= 12; ++i) {
                const QRect r = f.control(("butF_" + std::to_string(i)).c_str())->geometry();
                QCOMPARE(at(r.x() + 1, r.y() + 1), kPadFace);
                QVERIFY(anyPixel(shot, r.adjusted(2, 2, -2, -2), isPadGreen));
            }
        }
        // Edit1 takes rows 135 to 259 and shows at this height alone. The point read, (10, 254),
        // lies inside its lower left corner.
        if (height == 270) {
            const QRect log = f.control("Edit1")->geometry();
            QVERIFY(at(log.x() + 5, log.bottom() - 5) != kBack);
        }
    }

    // Pixels of a picture's top-left colour are left undrawn: the face shows there.
    void picturesAreDrawnTransparently_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("picture");
        QTest::newRow("ButClear") << "ButClear"
                                  << "CLEAR";
        QTest::newRow("cmdMem") << "cmdMem"
                                << "MEM";
        QTest::newRow("cmdEnt") << "cmdEnt"
                                << "CALCU";
        QTest::newRow("cmdLog") << "cmdLog"
                                << "LOG";
    }

    void picturesAreDrawnTransparently() {
        QFETCH(QString, button);
        QFETCH(QString, picture);
        // At 135 the row with cmdMem and cmdLog, which starts at y = 85, is inside the window; at
        // 80 it would be cut off.
        const QImage shot = grabAt(135);
        const QRect r = f.control(button.toStdString())->geometry();
        const QColor transparent =
            quillet::resources::bitmap(picture.toStdString()).pixelColor(0, 0);
        // Without a bitmap to read, the colour would be invalid and equal to no pixel, and the
        // check that it appears nowhere would pass without testing anything.
        QVERIFY(transparent.isValid());
        QVERIFY(!anyPixel(shot, r.adjusted(1, 1, -1, -1),
                          [&](QRgb p) { return QColor(p) == transparent; }));
        // With the check before it, this also requires the picture's corner colour to differ from
        // the button's face. The check after it needs some other colour too, so a button left
        // without its picture fails.
        QVERIFY(anyPixel(shot, r.adjusted(1, 1, -1, -1),
                         [](QRgb p) { return QColor(p) == kToolFace; }));
        QVERIFY(anyPixel(shot, r.adjusted(1, 1, -1, -1),
                         [](QRgb p) { return QColor(p) != kToolFace; }));
    }
};

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
