// File: main_window.h
// The top-level widget of WinMain: a frameless, always-on-top, minimisable pop-up in the
// program's back colour, whose close request (the window manager's, or Alt+F4 where there
// is none) ends the process.
#pragma once

#include <QAccessible>
#include <QColor>
#include <QWidget>

#include <functional>

namespace quillet::widgets {
class BalloonTips;
}

namespace quillet::ui {

// Ends the process at once with exit code 0; nothing is saved.
[[noreturn]] void endProcess();

class MainWindow : public QWidget, private QAccessible::ActivationObserver {
    Q_OBJECT
public:
    explicit MainWindow(const QColor& back);
    ~MainWindow() override;

    // The window's one tooltip control.
    widgets::BalloonTips& tips() const { return *m_tips; }

    // The controls the first frame does not show are made by build on first need: before
    // the window grows, when the keyboard focus moves along the tab chain, when a handler
    // names one of them (makeLateControls), or as soon as a screen reader is at work, which
    // lists every control. Made on a shown window, they are shown at once, in the same
    // event-loop turn, so no frame paints them half-made. makeLateControls is true when
    // it made them, false when they were made before.
    void setLateControls(std::function<void()> build);
    bool makeLateControls();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void accessibilityActiveChanged(bool active) override;

    QColor m_back;
    std::function<void()> m_lateControls;
    widgets::BalloonTips* m_tips;
};

} // namespace quillet::ui
