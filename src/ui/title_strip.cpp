// File: title_strip.cpp
// Title-strip and panel handlers. The move is queued, as the original posted message was,
// so that it starts after the label's press handler has returned.
#include "ui/title_strip.h"

#include "editing/insertion.h"
#include "ui/qt_registry.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QMouseEvent>
#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <QWindow>

namespace quillet::ui {

using editing::kWinMain;

namespace {

// Moves a window with the mouse until the left button is released: the move of a
// platform without a window manager.
class MouseFollower : public QObject {
public:
    explicit MouseFollower(QWidget* window)
        : m_window(window), m_start(window->pos()), m_cursor(QCursor::pos()) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const bool release = event->type() == QEvent::MouseButtonRelease;
            if (m_window && (release || (mouse->buttons() & Qt::LeftButton)))
                m_window->move(m_start + mouse->globalPosition().toPoint() - m_cursor);
            if (release)
                stop();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void stop() {
        qApp->removeEventFilter(this);
        deleteLater();
    }

    QPointer<QWidget> m_window;
    QPoint m_start;
    QPoint m_cursor;
};

} // namespace

void MOVEACTIVEWINDOW(QWidget* window) {
    QPointer<QWidget> target = window ? window : QApplication::activeWindow();
    if (!target)
        return;
    QMetaObject::invokeMethod(
        target,
        [target] {
            if (!target)
                return;
            QWindow* handle = target->windowHandle();
            // A click that is already over has nothing to move.
            if ((!handle || !handle->startSystemMove()) &&
                (QGuiApplication::mouseButtons() & Qt::LeftButton))
                new MouseFollower(target);
        },
        Qt::QueuedConnection);
}

void nameLabelPress(QtRegistry& r, const registry::This& self) {
    // The press activates the window, but the window manager may not have told us yet.
    MOVEACTIVEWINDOW(QApplication::activeWindow() ? nullptr : r.window(self.window));
}

void closeClick(registry::Registry& r, const registry::This& self) {
    r.release(self.window);
}

void minimizeClick(registry::Registry& r, const registry::This&) {
    r.minimize(kWinMain);
}

void helpClick(registry::Registry&, const registry::This&) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QDir::current().absoluteFilePath(
        QStringLiteral("Quillet.chm"))));
}

void extraPanelClick(registry::Registry& r, const registry::This& self) {
    editing::TXTCALCFOCUS(r);
    if (r.height(kWinMain) == kCollapsedHeight) {
        r.setPicture(self.window, self.control, "CMIN");
        r.setHeight(kWinMain, kExtraPanelHeight);
    } else {
        r.setPicture(self.window, self.control, "CMAX");
        r.setHeight(kWinMain, kCollapsedHeight);
    }
}

void logPanelClick(registry::Registry& r, const registry::This&) {
    editing::TXTCALCFOCUS(r);
    if (r.height(kWinMain) == kExtraPanelHeight)
        r.setHeight(kWinMain, kLogPanelHeight);
    else
        r.setHeight(kWinMain, kExtraPanelHeight);
}

} // namespace quillet::ui
