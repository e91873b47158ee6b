// File: win_main.h
// The window WinMain: its build sequence with all 51 controls and their event wiring, and
// the frame routine LBLBOX. Enter in txtCalc and the click of cmdEnt are left for the
// caller to wire (Registry::on) to the calculate command.
#pragma once

#include "ui/main_window.h"
#include "ui/qt_registry.h"

#include <QColor>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillet::ui {

class WindowBuilder;

inline constexpr int kWindowWidth = 410;

// What the start-up hands to the build. Texts are cp1251.
struct WindowSetup {
    std::string title = "Quillet-RV";      // cNameApp
    std::vector<std::string> constants{""}; // cboConst's items, item 1 selected
    std::string logHeading;                 // Edit1's first text, CR LF line ends
    QColor back{196, 255, 196};             // row 2 of aClr: window and tooltips
    QColor buttonFace{0, 220, 0};           // ClrBut: the four tool buttons
};

// Defines WinMain, creates its controls in order, wires their handlers, focuses txtCalc
// and colours the tooltips; the window is not shown yet. The registry must outlive it.
std::unique_ptr<MainWindow> buildWinMain(QtRegistry& registry, const WindowSetup& setup);

// Shows WinMain normally and activates it; the focus stays in txtCalc.
void showWinMain(MainWindow& window);

// A frame of four one-line labels prefix + "1" ... "4" (top, left, bottom, right): the
// first colour for the top and left edges, the second for the bottom and right ones.
void LBLBOX(WindowBuilder& window, std::string_view prefix, int top, int left, int bottom,
            int right, int thickness, const std::pair<QColor, QColor>& colours);

} // namespace quillet::ui
