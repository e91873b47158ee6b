// File: window_move.cpp
// The move is queued so that it starts after the label's press handler has returned. By
// then the button may already be up: a window manager asked to move the window then waits
// for a release that has come and gone, and the window sticks to the pointer. The button's
// state is therefore asked of the X server itself (Qt may not have read the release yet),
// and a release that still reaches the window after the request cancels the move.
#include "ui/window_move.h"

#include "ui/qt_registry.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace quillet::ui {

namespace {

xcb_connection_t* x11Connection() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Whether the left button is down now: the X server's word where there is one, Qt's
// last known state elsewhere.
bool leftButtonHeld(QWidget& window) {
    if (xcb_connection_t* c = x11Connection()) {
        const auto id = static_cast<xcb_window_t>(window.winId());
        const std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> reply(
            xcb_query_pointer_reply(c, xcb_query_pointer(c, id), nullptr), &std::free);
        if (reply)
            return (reply->mask & XCB_BUTTON_MASK_1) != 0;
    }
    return (QGuiApplication::mouseButtons() & Qt::LeftButton) != 0;
}

// Tells the window manager to end the interactive move it was asked for
// (_NET_WM_MOVERESIZE with the direction _NET_WM_MOVERESIZE_CANCEL).
void cancelSystemMove(QWidget& window) {
    xcb_connection_t* c = x11Connection();
    if (c == nullptr)
        return;
    constexpr std::string_view kName = "_NET_WM_MOVERESIZE";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, static_cast<uint16_t>(kName.size()), kName.data()), nullptr),
        &std::free);
    if (!atom)
        return;
    xcb_client_message_event_t message;
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.winId());
    message.type = atom->atom;
    constexpr uint32_t kCancel = 11;
    message.data.data32[2] = kCancel;
    message.data.data32[3] = XCB_BUTTON_INDEX_1;
    message.data.data32[4] = 1; // sent by an application
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
}

// Once the window manager has taken the pointer for its move, the release goes to the
// window manager. A release that still reaches the program came before that and would
// never end the move: cancel it. The next press means the move was taken and ended.
class MoveWatch : public QObject {
public:
    explicit MoveWatch(QWidget* window) : m_window(window) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonPress) {
            if (type == QEvent::MouseButtonRelease && m_window &&
                static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                cancelSystemMove(*m_window);
            qApp->removeEventFilter(this);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_window;
};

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

void startMove(QWidget& window) {
    // A click that is already over has nothing to move.
    if (!leftButtonHeld(window))
        return;
    QWindow* handle = window.windowHandle();
    if (handle && handle->startSystemMove())
        new MoveWatch(&window);
    else
        new MouseFollower(&window);
}

} // namespace

void MOVEACTIVEWINDOW(QWidget* window) {
    QPointer<QWidget> target = window ? window : QApplication::activeWindow();
    if (!target)
        return;
    QMetaObject::invokeMethod(
        target,
        [target] {
            if (target)
                startMove(*target);
        },
        Qt::QueuedConnection);
}

void nameLabelPress(QtRegistry& r, const registry::This& self) {
    // The press activates the window, but the window manager may not have told us yet.
    MOVEACTIVEWINDOW(QApplication::activeWindow() ? nullptr : r.window(self.window));
}

} // namespace quillet::ui
