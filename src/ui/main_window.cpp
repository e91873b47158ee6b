// File: main_window.cpp
// WinMain's own widget. The back colour is painted rather than put into the palette, so
// that the controls keep the system's colours.
#include "ui/main_window.h"

#include "ui/line_box.h"
#include "widgets/balloon_tips.h"

#include <QCloseEvent>
#include <QPainter>
#include <QSet>
#include <QShortcut>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace quillet::ui {

void endProcess() {
    std::fflush(nullptr);
    std::_Exit(0);
}

MainWindow::MainWindow(const QColor& back)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint),
      m_back(back), m_tips(new widgets::BalloonTips(this)) {
    // Alt+F4 is the window manager's close request; with no window manager it reaches the
    // window itself and closes it just the same.
    auto* close = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    connect(close, &QShortcut::activated, this, [] { endProcess(); });
    // The Insert toggle is the keyboard's: it flips whichever control has the key, a
    // dropped list included, and holds in every text box.
    auto* insert = new QShortcut(QKeySequence(Qt::Key_Insert), this);
    insert->setContext(Qt::ApplicationShortcut);
    connect(insert, &QShortcut::activated, this,
            [] { LineBox::setInsertToggle(!LineBox::insertToggle()); });
}

MainWindow::~MainWindow() {
    QAccessible::removeActivationObserver(this);
}

void MainWindow::setLateControls(std::function<void()> build) {
    m_lateControls = std::move(build);
    QAccessible::installActivationObserver(this);
    if (QAccessible::isActive())
        accessibilityActiveChanged(true);
}

void MainWindow::accessibilityActiveChanged(bool active) {
    // Not inside the accessibility bridge's own call: in the next event-loop turn.
    if (active)
        QMetaObject::invokeMethod(this, [this] { makeLateControls(); }, Qt::QueuedConnection);
}

bool MainWindow::makeLateControls() {
    if (!m_lateControls)
        return false;
    // Taken out first: the build looks controls up, which must not start it again.
    const std::function<void()> build = std::exchange(m_lateControls, nullptr);
    QAccessible::removeActivationObserver(this);
    QSet<QObject*> earlier;
    for (QObject* child : children())
        earlier.insert(child);
    build();
    if (!isVisible())
        return true;
    for (QObject* child : children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control && !control->isWindow() && !earlier.contains(child))
            control->show();
    }
    return true;
}

bool MainWindow::focusNextPrevChild(bool next) {
    makeLateControls();
    return QWidget::focusNextPrevChild(next);
}

void MainWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), m_back);
}

void MainWindow::closeEvent(QCloseEvent*) {
    endProcess();
}

} // namespace quillet::ui
