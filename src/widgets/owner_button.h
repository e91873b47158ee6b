// File: owner_button.h
// The program's owner-drawn push button. Its whole look is one function of (painter, rect,
// look, state), so that it never depends on the desktop's style and a test can paint it into
// an image and read the pixels.
#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

class QPainter;

namespace quillet::widgets {

struct ButtonLook {
    QColor face;
    QColor caption;
    bool flat = true;  // false: the raised frame of the character pad
    QImage picture;    // drawn centred; its top-left pixel's colour is transparent
    QString text;      // drawn centred in font and caption colour
    QFont font;
};

struct ButtonState {
    bool hover = false;
    bool focused = false;
    bool pressed = false;
};

// The fixed frame colours (the classic desktop scheme), whatever the desktop uses.
inline constexpr QRgb kHighlight = 0xffffffff;
inline constexpr QRgb kLight = 0xffd4d0c8;
inline constexpr QRgb kShadow = 0xff808080;
inline constexpr QRgb kDarkShadow = 0xff404040;

// The face colour of a pressed button: each component times 97 / 100.
QColor pressedFace(const QColor& face);

// Paints the whole button into rect, touching no pixel outside it.
void paintOwnerButton(QPainter& painter, const QRect& rect, const ButtonLook& look,
                      const ButtonState& state);

// A tab-stop push button drawn only by paintOwnerButton. Space and Enter click it while it has
// the focus; it is redrawn when the mouse enters and leaves.
class OwnerButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit OwnerButton(QWidget* parent = nullptr);

    // Replaces the whole look and redraws.
    void setLook(const ButtonLook& look);
    const ButtonLook& look() const { return m_look; }

    // Replaces the picture (a null image leaves frame and face only) and redraws.
    void setPicture(const QImage& picture);

    // What paintEvent draws now: mouse over it, keyboard focus, held down.
    ButtonState state() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ButtonLook m_look;
    bool m_hover = false;
};

} // namespace quillet::widgets
