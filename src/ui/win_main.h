// File: win_main.h
// The window WinMain: its build sequence with all 51 controls, wired to their routines by
// the event table, and the frame routine LBLBOX.
#pragma once

#include "editing/constants_file.h"
#include "ui/main_window.h"
#include "ui/qt_registry.h"
#include "values/program_values.h"

#include <QColor>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace quillet::ui {

class PressLabel;
class WindowBuilder;

// What the start-up hands to the build, from the program-wide values. Texts are cp1251.
struct WindowSetup {
    std::string title;                      // cNameApp
    // cboConst's items, item 1 selected: asked for once, when the list is made.
    std::function<editing::ConstantsText()> constants = [] { return editing::ConstantsText{}; };
    std::string logHeading;                 // Edit1's first text, CR LF line ends
    QColor back;                            // row 2 of aClr: window and tooltips
    QColor buttonFace;                      // ClrBut: the four tool buttons
};

// The setup's title and colours from the program-wide values; no constants, no heading.
WindowSetup setupFrom(const values::ProgramValues& v);

// Defines WinMain, creates its controls in order, wires them to their routines, focuses
// txtCalc and colours the tooltips; the window is not shown yet. The controls below the
// first frame (the extra and log panels) are made on first need, with the setup's
// constants and heading. The registry must outlive the window.
std::unique_ptr<MainWindow> buildWinMain(QtRegistry& registry, WindowSetup setup);

// Shows WinMain normally and activates it; the focus stays in txtCalc.
void showWinMain(MainWindow& window);

// A frame of four one-line labels prefix + "1" ... "4" (top, left, bottom, right): the
// first colour for the top and left edges, the second for the bottom and right ones.
// Returns them in that order.
std::array<PressLabel*, 4> LBLBOX(WindowBuilder& window, std::string_view prefix, int top,
                                  int left, int bottom, int right, int thickness,
                                  const std::pair<QColor, QColor>& colours);

} // namespace quillet::ui
