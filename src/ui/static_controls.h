// File: static_controls.h
// The window's static controls: a label that reports a press of the left mouse button,
// and an image that shows its bitmap stretched over the whole control.
#pragma once

#include <QImage>
#include <QLabel>
#include <QWidget>

namespace quillet::ui {

// A label; pressed() is emitted when the left mouse button goes down on it.
class PressLabel : public QLabel {
    Q_OBJECT
public:
    explicit PressLabel(QWidget* parent);

signals:
    void pressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// A static picture stretched to the control's size; a null picture paints nothing.
class ImageControl : public QWidget {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent);

    // Replaces the picture and repaints.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};

} // namespace quillet::ui
