// File: static_controls.cpp
// Press label and stretched image.
#include "ui/static_controls.h"

#include <QMouseEvent>
#include <QPainter>

namespace quillet::ui {

PressLabel::PressLabel(QWidget* parent) : QLabel(parent) {}

void PressLabel::mousePressEvent(QMouseEvent* event) {
    QLabel::mousePressEvent(event);
    // The base class has already handled the event, so a slot that acts on pressed() runs after
    // the label's own processing.
    if (event->button() == Qt::LeftButton)
        emit pressed();
}

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {}

void ImageControl::setPicture(const QImage& picture) {
    // QImage shares its data implicitly, so this copies no pixels; the new picture appears at the
    // next paint event, which update() only schedules.
    m_picture = picture;
    update();
}

void ImageControl::paintEvent(QPaintEvent*) {
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(rect(), m_picture);
}

} // namespace quillet::ui
