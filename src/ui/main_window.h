// File: main_window.h
// The top-level widget of WinMain: a frameless, always-on-top, minimisable pop-up in the
// program's back colour, whose close request (the window manager's, or Alt+F4 where there
// is none) ends the process.
#pragma once

#include <QColor>
#include <QWidget>

namespace quillet::widgets {
class BalloonTips;
}

namespace quillet::ui {

// Ends the process at once with exit code 0; nothing is saved.
[[noreturn]] void endProcess();

class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(const QColor& back);

    // The window's one tooltip control.
    widgets::BalloonTips& tips() const { return *m_tips; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QColor m_back;
    widgets::BalloonTips* m_tips;
};

} // namespace quillet::ui
