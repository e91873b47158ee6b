// File: balloon_tips.cpp
// A tip is a rounded box with a stem whose point touches the control's edge at the mouse's
// column: below the control with the stem up, or above it with the stem down where the
// screen has no room below. The window's shape is exactly the drawn pixels (a mask, so no
// compositor is needed).
#include "widgets/balloon_tips.h"

#include <QBitmap>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace quillet::widgets {
namespace {

// Space on each side of the text inside the body; the stem's height is added separately, on the
// side where the stem goes.
constexpr int kPadX = 8;
constexpr int kPadY = 5;
constexpr int kRadius = 7;
constexpr int kStemHeight = 12;
constexpr int kStemWidth = 12;
constexpr int kStemInset = 14; // from the body's left edge to the stem's point

} // namespace

class BalloonTip : public QWidget {
public:
    // The tip takes no mouse input, so it cannot come between the pointer and the control it
    // describes.
    explicit BalloonTip(QWidget* window)
        : QWidget(window, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                              Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput) {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setFocusPolicy(Qt::NoFocus);
    }

    // The owner sets these three directly; a change becomes visible only with the next render,
    // through showAt or restyle.
    QString text;
    QColor back = QColor(255, 255, 225);
    QColor ink = Qt::black;

    // Lays the tip out for a stem point at anchor (global) and shows it.
    void showAt(const QPoint& anchor, int controlTop, const QRect& screen) {
        const QFontMetrics metrics(font());
        // The extra pixel makes room for the outline: a text 100 pixels wide gives a body of 100 +
        // 16 + 1 = 117.
        const QSize body(metrics.horizontalAdvance(text) + 2 * kPadX + 1,
                         metrics.height() + 2 * kPadY + 1);
        const QSize size(body.width(), body.height() + kStemHeight);
        // bottom() is the last row of the screen, so + 1 is the first row past it. On a screen of
        // rows 0 to 1079, a tip 40 high fits below an anchor at 1040 but flips above the control
        // at 1041.
        m_stemUp = anchor.y() + size.height() <= screen.bottom() + 1;
        const int top = m_stemUp ? anchor.y() : controlTop - size.height();
        int left = anchor.x() - kStemInset;
        // The right limit is applied first and the left one last, so a tip wider than the screen
        // keeps the start of its text visible.
        left = std::max(screen.left(), std::min(left, screen.right() + 1 - size.width()));
        // The stem is placed from the shifted left edge, so it stays as near the mouse as the
        // rounded corners allow. For a tip 100 wide on a screen 1920 wide and a mouse at 1915,
        // left is 1820 and the offset 95 is clamped to 81. The inner max keeps the upper bound
        // from falling below the lower one, which std::clamp requires.
        m_stemX = std::clamp(anchor.x() - left, kRadius,
                             std::max(kRadius, size.width() - kRadius - kStemWidth));
        // render reads m_stemUp and m_stemX, so both must be set before this. The mask comes from
        // the same picture, which keeps shape and drawing in step.
        m_picture = render(size);
        setMask(QBitmap::fromImage(m_picture.createAlphaMask()));
        setGeometry(QRect(QPoint(left, top), size));
        show();
        update();
    }

    void restyle() {
        // A hidden tip needs no work, because showAt renders afresh with the current text and
        // colours.
        if (isVisible()) {
            m_picture = render(size());
            update();
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(0, 0, m_picture);
    }

private:
    QImage render(const QSize& size) const {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        const int bodyTop = m_stemUp ? kStemHeight : 0;
        // Aliased drawing: a point (x, y) is the pixel (x, y).
        const QRectF body(0, bodyTop, size.width() - 1, size.height() - kStemHeight - 1);
        QPainterPath shape;
        shape.addRoundedRect(body, kRadius, kRadius);
        const double x = m_stemX;
        QPolygonF stem;
        if (m_stemUp) {
            stem << QPointF(x, 0) << QPointF(x, bodyTop + 1) << QPointF(x + kStemWidth, bodyTop + 1);
        } else {
            // The stem's base lies one row inside the body so that the two shapes overlap. With a
            // height of 40, the body's lower edge is at 27, the base at 26 and the point at 39.
            const double base = size.height() - kStemHeight - 2;
            const double point = size.height() - 1;
            stem << QPointF(x, point) << QPointF(x, base) << QPointF(x + kStemWidth, base);
        }
        QPainterPath stemPath;
        stemPath.addPolygon(stem);
        stemPath.closeSubpath();
        // Uniting the shapes leaves a single outline, so the pen draws no line between stem and
        // body.
        shape = shape.united(stemPath).simplified();

        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(ink, 1));
        painter.setBrush(back);
        painter.drawPath(shape);
        painter.setFont(font());
        painter.drawText(QRect(0, bodyTop, size.width(), size.height() - kStemHeight),
                         Qt::AlignCenter | Qt::TextSingleLine, text);
        return image;
    }

    QImage m_picture;
    bool m_stemUp = true;
    int m_stemX = kStemInset;
};

BalloonTips::BalloonTips(QWidget* window)
    : QObject(window), m_balloon(new BalloonTip(window)) {
    m_delay.setSingleShot(true);
    m_delay.setInterval(kDelayMs);
    connect(&m_delay, &QTimer::timeout, this, [this] { showArmed(); });
}

BalloonTips::~BalloonTips() {
    // The window is the balloon's parent and may have deleted it already; the QPointer is then
    // null and the delete does nothing.
    delete m_balloon;
}

void BalloonTips::add(QWidget* control, const QString& text) {
    if (!control)
        return;
    if (text.isEmpty()) {
        m_texts.remove(control);
        control->removeEventFilter(this);
        if (m_showingFor == control)
            hideTip();
        return;
    }
    // A control that already has a text keeps its filter and connection; only the text is
    // replaced.
    if (!m_texts.contains(control)) {
        control->installEventFilter(this);
        connect(control, &QObject::destroyed, this,
                [this](QObject* gone) {
                    // The widget part of the object is already gone here, so its address serves
                    // only as a key. Dropping it keeps a later object at the same address from
                    // inheriting the text.
                    m_texts.remove(gone);
                    if (m_showingFor == gone)
                        hideTip();
                    if (m_silenced == gone)
                        m_silenced = nullptr;
                });
    }
    m_texts.insert(control, text);
    if (m_showingFor == control && m_balloon) {
        m_balloon->text = text;
        m_balloon->restyle();
    }
}

void BalloonTips::setColors(const QColor& back, const QColor& text) {
    if (!m_balloon)
        return;
    m_balloon->back = back;
    m_balloon->ink = text;
    m_balloon->restyle();
}

QString BalloonTips::shownText() const {
    if (!m_balloon || !m_balloon->isVisible())
        return {};
    return m_balloon->text;
}

QWidget* BalloonTips::balloon() const {
    return m_balloon;
}

bool BalloonTips::eventFilter(QObject* watched, QEvent* event) {
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control || !m_texts.contains(watched))
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        if (m_silenced != watched)
            arm(control);
        break;
    case QEvent::Leave:
        if (m_silenced == watched)
            m_silenced = nullptr;
        if (m_armed == control || m_showingFor == control)
            hideTip();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        // hideTip leaves m_silenced alone, so the silence lasts until the Leave case lifts it. A
        // press during the delay also stops the pending tip.
        m_silenced = watched;
        hideTip();
        break;
    case QEvent::Hide:
        if (m_armed == control || m_showingFor == control)
            hideTip();
        break;
    default:
        break;
    }
    // The filter only observes: the control still receives each of these events.
    return false;
}

void BalloonTips::arm(QWidget* control) {
    // Another control's tip goes at once instead of staying through the new delay. This must
    // precede the assignment below, since hideTip clears m_armed.
    if (m_showingFor && m_showingFor != control)
        hideTip();
    m_armed = control;
    m_delay.start();
}

void BalloonTips::showArmed() {
    QWidget* control = m_armed;
    m_armed = nullptr;
    // The control may have been destroyed or hidden while the timer ran.
    if (!control || !m_balloon || !control->isVisible())
        return;
    const QRect area(control->mapToGlobal(QPoint(0, 0)), control->size());
    // The stem points at the mouse's column where the mouse is over the control (a test may
    // send an enter event without moving it).
    const QPoint cursor = QCursor::pos();
    const int x = area.contains(cursor) ? cursor.x() : area.center().x();
    QScreen* screen = control->screen() ? control->screen() : QGuiApplication::primaryScreen();
    const QRect screenArea = screen ? screen->geometry() : QRect(0, 0, 1 << 16, 1 << 16);
    m_balloon->text = m_texts.value(control);
    m_showingFor = control;
    // The anchor is the first row below the control: with a top of 100 and a height of 20 it is
    // 120, while a flipped tip ends at row 99.
    m_balloon->showAt(QPoint(x, area.bottom() + 1), area.top(), screenArea);
}

void BalloonTips::hideTip() {
    m_delay.stop();
    m_armed = nullptr;
    m_showingFor = nullptr;
    if (m_balloon)
        m_balloon->hide();
}

} // namespace quillet::widgets
