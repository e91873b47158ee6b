// File: window_builder.h
// Creates the controls of a window being defined, each at its place, with its look and
// initial value, and registers it under its name only afterwards, so that the initial
// values raise no events. Tooltips go to the window's one tooltip control.
#pragma once

#include "editing/constants_file.h"
#include "ui/main_window.h"
#include "ui/qt_registry.h"
#include "widgets/owner_button.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet::ui {

class DropList;
class EditBox;
class ImageControl;
class LineBox;
class PrecisionSpinner;
class PressLabel;

class WindowBuilder {
public:
    WindowBuilder(QtRegistry& registry, std::string_view name, MainWindow& window);

    MainWindow& window() const { return m_window; }

    // An image showing the bitmap resource picture stretched over rect.
    ImageControl* image(std::string_view name, const QRect& rect, std::string_view picture);

    // A label with its text at the top left; opaque in back when given, else transparent.
    PressLabel* label(std::string_view name, const QRect& rect, std::string_view text,
                      const QFont& font, const QColor& textColour,
                      std::optional<QColor> back = std::nullopt);

    // An owner-drawn button; look.picture is loaded from the resource picture, look.text
    // is the cp1251 caption.
    widgets::OwnerButton* button(std::string_view name, const QRect& rect, widgets::ButtonLook look,
                                 std::string_view picture, std::string_view caption,
                                 const QString& tip = {});

    // A single-line text box, empty.
    LineBox* textBox(std::string_view name, const QRect& rect, const QFont& font, int typingLimit,
                     const QString& tip);

    // A drop-down list of rect's width whose height with the list dropped is
    // droppedHeight; the closed field takes the height its font needs. Its items are the
    // places in text (cp1251); the first is selected when selectFirst is set, none
    // otherwise.
    DropList* list(std::string_view name, const QRect& rect, int droppedHeight, const QFont& font,
                   std::string text, std::vector<editing::ItemPlace> items, bool selectFirst,
                   const QString& tip);

    // The precision spinner, showing value.
    PrecisionSpinner* spinner(std::string_view name, const QRect& rect, const QFont& font,
                              int value, const QString& tip);

    // A multi-line edit box holding text (cp1251, CR LF).
    EditBox* editBox(std::string_view name, const QRect& rect, const QFont& font, int typingLimit,
                     std::string_view text);

private:
    void tip(QWidget* control, const QString& text);

    QtRegistry& m_registry;
    std::string m_name;
    MainWindow& m_window;
};

// A font of the given face, points and weight, with the generic family as fallback.
QFont controlFont(const QString& family, int points, bool bold = false);

} // namespace quillet::ui
