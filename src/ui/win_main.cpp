// File: win_main.cpp
// WinMain's build sequence: the window and the controls of its first frame (title strip,
// input row, character pad, frame), then, on first need, the two panels below; creation
// order is also the tab order. The pads and the frame come from their tables.
#include "ui/win_main.h"

#include "resources/bitmaps.h"
#include "ui/cp1251_text.h"
#include "ui/edit_box.h"
#include "ui/event_table.h"
#include "ui/line_box.h"
#include "ui/static_controls.h"
#include "ui/window_builder.h"
#include "ui/window_layout.h"
#include "widgets/balloon_tips.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include <array>

namespace quillet::ui {

using registry::kWinMain;

namespace {

constexpr int kLeftMargin = 5;
constexpr int kSecondRowY = kCollapsedHeight + 5;
constexpr int kLogPanelTop = kExtraPanelHeight;

widgets::ButtonLook flatLook(const QColor& face) {
    widgets::ButtonLook look;
    look.face = face;
    look.caption = kBlack;
    look.flat = true;
    look.font = controlFont(QStringLiteral("Arial"), 9);
    return look;
}

void titleStrip(WindowBuilder& w, const WindowSetup& setup) {
    w.image("ImgTop", QRect(0, 0, kWindowWidth, 22), "TOPLINE");
    w.label("LblName", QRect(0, 3, kWindowWidth - 114, 25), "  " + setup.title,
            controlFont(QStringLiteral("Times"), 10, true), kWhite);

    struct StripButton {
        std::string_view name;
        int fromRight;
        std::string_view picture;
        const char16_t* tip;
    };
    const std::array<StripButton, 4> buttons = {{
        {"btnClose", 30, "CLOSEWIN", u"Завершить работу программы"},
        {"ButMin", 58, "MINWIN", u"Свернуть"},
        {"btnFB", 86, "CMAX", u"Открыть/скрыть дополнительную панель"},
        {"btnHP", 114, "HEL", u"Описание программы"},
    }};
    for (const StripButton& b : buttons) {
        // x follows the window's width at the moment the button is made.
        w.button(b.name, QRect(w.window().width() - b.fromRight, 1, 26, 19), flatLook(kBlack),
                 b.picture, {}, QString::fromUtf16(b.tip));
    }
    w.label("LblL1", QRect(0, 20, kWindowWidth, 1), "", controlFont(QStringLiteral("Arial"), 9),
            kBlack, kWhite);
}

void inputRow(WindowBuilder& w, const WindowSetup& setup) {
    const QFont boxFont = controlFont(QStringLiteral("Arial"), 10, true);
    w.button("ButClear", QRect(kLeftMargin, 26, 21, 21), flatLook(setup.buttonFace), "CLEAR", {},
             QStringLiteral("Очистить поле ввода"));
    w.textBox("txtCalc", QRect(28, 25, 250, 21), boxFont, 400,
              QStringLiteral("Поле ввода выражения для расчета"))
        ->enableHistory();
    w.button("cmdEnt", QRect(282, 26, 21, 21), flatLook(setup.buttonFace), "CALCU", {},
             QStringLiteral("Вычислить выражение"));
    w.textBox("txtRez", QRect(305, 25, 100, 21), boxFont, 255, QStringLiteral("Результат расчета"));
}

// Both pads: green captions on grey faces; the character pad's buttons are raised.
widgets::ButtonLook padLook(bool flat, const QFont& font) {
    widgets::ButtonLook look;
    look.face = kPadFace;
    look.caption = kPadCaption;
    look.flat = flat;
    look.font = font;
    return look;
}

// A pad's keys, named prefix + their 1-based index, each inserting its caption.
template <std::size_t N>
void pad(WindowBuilder& w, const std::array<PadKey, N>& keys, std::string_view prefix, int y,
         int height, const widgets::ButtonLook& look) {
    for (std::size_t i = 0; i < keys.size(); ++i)
        w.button(std::string(prefix) + std::to_string(i + 1),
                 QRect(keys[i].x, y, keys[i].width, height), look, {}, keys[i].caption);
}

void extraPanel(WindowBuilder& w, const WindowSetup& setup) {
    const QFont listFont = controlFont(QStringLiteral("Arial"), 9);
    w.button("cmdMem", QRect(7, kSecondRowY, 21, 21), flatLook(setup.buttonFace), "MEM", {},
             QStringLiteral("Занести результат в память"));
    w.list("cboMem", QRect(30, kSecondRowY, 120, 0), 200, listFont, {}, {}, false,
           QStringLiteral("Вставить значения из памяти"));
    editing::ConstantsText constants = setup.constants();
    std::vector<editing::ItemPlace> items =
        editing::constantPlaces(constants.content, constants.lineEnd);
    w.list("cboConst", QRect(155, kSecondRowY, 170, 0), 250, listFont,
           std::move(constants.content), std::move(items), true,
           QStringLiteral("Вставить собственное выражение"));
    w.spinner("spnPrec", QRect(330, kSecondRowY, 40, 21),
              controlFont(QStringLiteral("Courier"), 10, true), 2,
              QStringLiteral("Точность вычислений"));
    w.button("cmdLog", QRect(382, kSecondRowY, 21, 21), flatLook(setup.buttonFace), "LOG", {},
             QStringLiteral("Просмотреть журнал расчетов"));
}

void lowerPanels(WindowBuilder& w, const WindowSetup& setup) {
    extraPanel(w, setup);
    pad(w, kFunctionPad, kFunctionKeyPrefix, kFunctionPadY, kFunctionKeyHeight,
        padLook(true, controlFont(QStringLiteral("Arial"), 8, true)));
    EditBox* log = w.editBox(
        "Edit1",
        QRect(kLeftMargin, kLogPanelTop, kWindowWidth - 10, kLogPanelHeight - kLogPanelTop - 10),
        controlFont(QStringLiteral("Arial"), 9), 64738, setup.logHeading);
    // The panel has no tip: a screen reader names it by its heading's first words.
    log->setAccessibleName(QStringLiteral("Журнал расчетов"));
}

} // namespace

std::array<PressLabel*, 4> LBLBOX(WindowBuilder& window, std::string_view prefix, int top,
                                  int left, int bottom, int right, int thickness,
                                  const std::pair<QColor, QColor>& colours) {
    struct Edge {
        QRect rect;
        QColor colour;
    };
    const std::array<Edge, 4> edges = {{
        {QRect(left, top, right - left, thickness), colours.first},
        {QRect(left, top, thickness, bottom - top), colours.first},
        {QRect(left, bottom, right - left, thickness), colours.second},
        {QRect(right, top, thickness, bottom - top + thickness), colours.second},
    }};
    const QFont font = controlFont(QStringLiteral("Arial"), 9);
    std::array<PressLabel*, 4> labels{};
    for (std::size_t i = 0; i < edges.size(); ++i)
        labels[i] = window.label(std::string(prefix) + std::to_string(i + 1), edges[i].rect, "",
                                 font, kBlack, edges[i].colour);
    return labels;
}

WindowSetup setupFrom(const values::ProgramValues& v) {
    const auto colour = [](values::Rgb c) { return QColor(c.red, c.green, c.blue); };
    WindowSetup setup;
    setup.title = v.cNameApp;
    setup.back = colour(v.aClr[1]);
    setup.buttonFace = colour(v.ClrBut);
    return setup;
}

std::unique_ptr<MainWindow> buildWinMain(QtRegistry& registry, WindowSetup setup) {
    // The classic style draws the sunken three-dimensional borders of the program's
    // boxes, lists and spinner, whatever the desktop's style.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows")))
        QApplication::setStyle(classic);
    // A control that names no font uses Arial 9: as the default, every control is laid out
    // in it from its creation, and no other face is ever loaded.
    QApplication::setFont(controlFont(QStringLiteral("Arial"), 9));
    auto window = std::make_unique<MainWindow>(setup.back);
    window->setWindowTitle(fromCp1251(setup.title));
    window->setWindowIcon(resources::appIcon());
    window->move(0, 0);
    window->setFixedSize(kWindowWidth, kCollapsedHeight);
    registry.addWindow(kWinMain, window.get());

    WindowBuilder w(registry, kWinMain, *window);
    titleStrip(w, setup);
    inputRow(w, setup);
    pad(w, kCharacterPad, kCharacterKeyPrefix, kCharacterPadY, kCharacterKeyHeight,
        padLook(false, controlFont(QStringLiteral("Courier"), 10, true)));
    const std::array<PressLabel*, 4> frame =
        LBLBOX(w, "lblW", 0, 0, kLogPanelHeight - 1, kWindowWidth - 1, 1, {kWhite, kBlack});
    wireEvents(registry);
    registry.setFocus(kWinMain, "txtCalc");
    window->tips().setColors(setup.back, kTipText);

    // The two panels below the first frame: made when first needed, after the character
    // pad in creation order and so in tab order, under the frame.
    window->setLateControls([&registry, main = window.get(), frame, late = std::move(setup)] {
        WindowBuilder panels(registry, kWinMain, *main);
        lowerPanels(panels, late);
        for (PressLabel* edge : frame)
            edge->raise();
    });
    return window;
}

void showWinMain(MainWindow& window) {
    window.show();
    window.activateWindow();
}

} // namespace quillet::ui
