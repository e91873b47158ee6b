// File: owner_button.cpp
// Pixel layout of an owner-drawn button in a rect of w x h, (0, 0) its top-left pixel:
//   face      the whole rect, in the face colour (x 97 / 100 while pressed);
//   picture   at ((w - pw) / 2, (h - ph) / 2), one pixel right and down while pressed, its
//             transparent colour left undrawn; then the caption, centred in the same way;
//   frame     flat: ring 0 in dark shadow. Raised: ring 0 highlight at top and left, dark
//             shadow at bottom and right; ring 1 light / shadow. Pressed (sunken): ring 0
//             dark shadow / highlight, ring 1 shadow / light. As in the classic desktop, the
//             top-right and bottom-left corners belong to the bottom and right edges;
//   hover or focus: ring 0 black, over the frame;
//   focus or pressed: on ring 3, every pixel whose x + y is even is inverted (the classic
//             dotted focus rectangle, drawn by inversion so it shows on every face).
// The frame comes after the picture, so a picture as wide as the button never covers it.
#include "widgets/owner_button.h"

#include <QKeyEvent>
#include <QPainter>

namespace quillet::widgets {
namespace {

// One ring of a frame: top and left edges in topLeft, bottom and right edges (with the
// two corners they share with the others) in bottomRight.
void paintRing(QPainter& painter, const QRect& r, const QColor& topLeft,
               const QColor& bottomRight) {
    if (r.width() <= 0 || r.height() <= 0)
        return;
    painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), topLeft);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

void invertPixel(QPainter& painter, int x, int y) {
    painter.fillRect(QRect(x, y, 1, 1), Qt::white);
}

// Inverts every other pixel of ring r, counting parity from origin; each pixel once, so
// that no corner is inverted back.
void paintFocusDots(QPainter& painter, const QRect& r, const QPoint& origin) {
    if (r.width() <= 0 || r.height() <= 0)
        return;
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    const auto dot = [&](int x, int y) {
        if ((x - origin.x() + y - origin.y()) % 2 == 0)
            invertPixel(painter, x, y);
    };
    for (int x = r.left(); x <= r.right(); ++x) {
        dot(x, r.top());
        if (r.height() > 1)
            dot(x, r.bottom());
    }
    for (int y = r.top() + 1; y < r.bottom(); ++y) {
        dot(r.left(), y);
        if (r.width() > 1)
            dot(r.right(), y);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

QImage withoutTransparentColour(const QImage& picture) {
    QImage out = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = out.pixel(0, 0) & RGB_MASK;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if ((line[x] & RGB_MASK) == key)
                line[x] = 0;
        }
    }
    return out;
}

} // namespace

QColor pressedFace(const QColor& face) {
    return QColor(face.red() * 97 / 100, face.green() * 97 / 100, face.blue() * 97 / 100);
}

void paintOwnerButton(QPainter& painter, const QRect& rect, const ButtonLook& look,
                      const ButtonState& state) {
    if (rect.isEmpty())
        return;
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    painter.fillRect(rect, state.pressed ? pressedFace(look.face) : look.face);

    const QPoint shift = state.pressed ? QPoint(1, 1) : QPoint(0, 0);
    if (!look.picture.isNull()) {
        const QImage picture = withoutTransparentColour(look.picture);
        const QPoint at(rect.left() + (rect.width() - picture.width()) / 2,
                        rect.top() + (rect.height() - picture.height()) / 2);
        painter.drawImage(at + shift, picture);
    }
    if (!look.text.isEmpty()) {
        painter.setFont(look.font);
        painter.setPen(look.caption);
        painter.drawText(rect.translated(shift), Qt::AlignCenter | Qt::TextSingleLine, look.text);
    }

    const QRect inner = rect.adjusted(1, 1, -1, -1);
    if (look.flat) {
        paintRing(painter, rect, QColor(kDarkShadow), QColor(kDarkShadow));
    } else if (state.pressed) {
        paintRing(painter, rect, QColor(kDarkShadow), QColor(kHighlight));
        paintRing(painter, inner, QColor(kShadow), QColor(kLight));
    } else {
        paintRing(painter, rect, QColor(kHighlight), QColor(kDarkShadow));
        paintRing(painter, inner, QColor(kLight), QColor(kShadow));
    }
    if (state.hover || state.focused)
        paintRing(painter, rect, Qt::black, Qt::black);
    if (state.focused || state.pressed)
        paintFocusDots(painter, rect.adjusted(3, 3, -3, -3), rect.topLeft());

    painter.restore();
}

OwnerButton::OwnerButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void OwnerButton::setLook(const ButtonLook& look) {
    m_look = look;
    update();
}

void OwnerButton::setPicture(const QImage& picture) {
    m_look.picture = picture;
    update();
}

ButtonState OwnerButton::state() const {
    return {m_hover, hasFocus(), isDown()};
}

QSize OwnerButton::sizeHint() const {
    QSize size = m_look.picture.size();
    if (!m_look.text.isEmpty())
        size = size.expandedTo(QFontMetrics(m_look.font).size(Qt::TextSingleLine, m_look.text));
    return size + QSize(8, 8);
}

void OwnerButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintOwnerButton(painter, rect(), m_look, state());
}

void OwnerButton::enterEvent(QEnterEvent* event) {
    m_hover = true;
    update();
    QAbstractButton::enterEvent(event);
}

void OwnerButton::leaveEvent(QEvent* event) {
    m_hover = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void OwnerButton::hideEvent(QHideEvent* event) {
    // A hidden button gets no leave event.
    m_hover = false;
    QAbstractButton::hideEvent(event);
}

void OwnerButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // One click per press: a held Enter does not repeat it.
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace quillet::widgets
