// File: window_builder.cpp
// One factory per kind of control.
#include "ui/window_builder.h"

#include "resources/bitmaps.h"
#include "ui/cp1251_text.h"
#include "ui/drop_list.h"
#include "ui/edit_box.h"
#include "ui/line_box.h"
#include "ui/precision_spinner.h"
#include "ui/static_controls.h"
#include "ui/text_list_model.h"
#include "widgets/balloon_tips.h"

#include <QAbstractItemView>
#include <QListView>

namespace quillet::ui {

// Family names are matched exactly and with case: "Times" at 10 points bold gives Liberation
// Serif, 10 points, bold, while "times" would miss the table and be requested under its own name.
QFont controlFont(const QString& family, int points, bool bold) {
    // The metric-compatible faces of fonts-liberation, asked for by their own names: the
    // look does not depend on what else fontconfig knows, and no fallback search is needed.
    struct Face {
        const char16_t* name;
        const char16_t* face;
        QFont::StyleHint hint;
    };
    static constexpr Face kFaces[] = {
        {u"Arial", u"Liberation Sans", QFont::SansSerif},
        {u"Times", u"Liberation Serif", QFont::Serif},
        {u"Courier", u"Liberation Mono", QFont::TypeWriter},
    };
    for (const Face& f : kFaces) {
        if (family == QStringView(f.name)) {
            QFont font(QString::fromUtf16(f.face), points, bold ? QFont::Bold : QFont::Normal);
            // The hint steers Qt's choice of a substitute when the face is not installed.
            font.setStyleHint(f.hint);
            return font;
        }
    }
    // A family outside the table is passed on unchanged and gets no style hint.
    return QFont(family, points, bold ? QFont::Bold : QFont::Normal);
}

// The name is copied, so the caller's view may end; the registry and the window are held by
// reference and must outlive the builder.
WindowBuilder::WindowBuilder(QtRegistry& registry, std::string_view name, MainWindow& window)
    : m_registry(registry), m_name(name), m_window(window) {}

// An empty text leaves the control untouched, including an accessible name or description set
// earlier. Otherwise a name already present is kept, but the description is replaced by the tip.
void WindowBuilder::tip(QWidget* control, const QString& text) {
    if (text.isEmpty())
        return;
    m_window.tips().add(control, text);
    // A screen reader says what the tip shows.
    if (control->accessibleName().isEmpty())
        control->setAccessibleName(text);
    control->setAccessibleDescription(text);
}

ImageControl* WindowBuilder::image(std::string_view name, const QRect& rect,
                                   std::string_view picture) {
    // The window is the Qt parent and deletes the control with itself, so the returned pointer
    // does not own it. The other factories work the same way.
    auto* control = new ImageControl(&m_window);
    control->setGeometry(rect);
    control->setPicture(resources::bitmap(picture));
    m_registry.addControl(m_name, name, control, {}, picture);
    return control;
}

PressLabel* WindowBuilder::label(std::string_view name, const QRect& rect, std::string_view text,
                                 const QFont& font, const QColor& textColour,
                                 std::optional<QColor> back) {
    auto* control = new PressLabel(&m_window);
    control->setGeometry(rect);
    control->setFont(font);
    control->setText(fromCp1251(text));
    // Without this Qt guesses the format, and a text that looks like markup would be rendered as
    // rich text.
    control->setTextFormat(Qt::PlainText);
    control->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // This is a copy: the colours take effect only when it is handed back with setPalette below.
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, textColour);
    if (back) {
        palette.setColor(QPalette::Window, *back);
        // A child widget does not paint its own background by default, so the palette's Window
        // colour would not show without this.
        control->setAutoFillBackground(true);
    }
    control->setPalette(palette);
    // Blanks used to indent the visible text are dropped here: "  Name" is shown with its indent
    // but read out as "Name".
    control->setAccessibleName(fromCp1251(text).trimmed());
    m_registry.addControl(m_name, name, control, text);
    return control;
}

// The look is taken by value, so a caller can pass the same one for a whole row of keys; the
// picture and text filled in here do not leak into the next button.
widgets::OwnerButton* WindowBuilder::button(std::string_view name, const QRect& rect,
                                            widgets::ButtonLook look, std::string_view picture,
                                            std::string_view caption, const QString& tip) {
    auto* control = new widgets::OwnerButton(&m_window);
    control->setGeometry(rect);
    if (!picture.empty())
        look.picture = resources::bitmap(picture);
    // Overwrites any text in the caller's look; a button without a caption ends up with an empty
    // one.
    look.text = fromCp1251(caption);
    control->setLook(look);
    // A pad key is read out as what it inserts.
    if (!look.text.isEmpty()) {
        // The caption Sin gives the name Sin and the description Вставить «Sin».
        control->setAccessibleName(look.text);
        control->setAccessibleDescription(QStringLiteral("Вставить «%1»").arg(look.text));
    }
    // Must follow the naming above: a captioned button keeps its caption as its name, while a
    // picture button takes the tip as its name. The parameter hides the method of the same name,
    // hence this->.
    this->tip(control, tip);
    m_registry.addControl(m_name, name, control, caption, picture);
    return control;
}

LineBox* WindowBuilder::textBox(std::string_view name, const QRect& rect, const QFont& font,
                                int typingLimit, const QString& tip) {
    auto* control = new LineBox(typingLimit, &m_window);
    control->setGeometry(rect);
    control->setFont(font);
    control->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    this->tip(control, tip);
    m_registry.addControl(m_name, name, control);
    return control;
}

DropList* WindowBuilder::list(std::string_view name, const QRect& rect, int droppedHeight,
                              const QFont& font, std::string text,
                              std::vector<editing::ItemPlace> items, bool selectFirst,
                              const QString& tip) {
    auto* control = new DropList(droppedHeight, &m_window);
    control->setFont(font);
    // A constants file may hold a hundred thousand lines: items converted only when shown,
    // rows of one height, and a size that does not measure every item.
    control->setModel(new TextListModel(std::move(text), std::move(items), control));
    // The uniform height is a QListView property, so a view of another class is left as it is.
    if (auto* view = qobject_cast<QListView*>(control->view()))
        view->setUniformItemSizes(true);
    control->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Setting a model makes QComboBox select the first enabled item by itself, so the -1 is needed
    // to show no selection. With no items the index is -1 even when selectFirst is set.
    control->setCurrentIndex(selectFirst && control->count() > 0 ? 0 : -1);
    // The height in rect is ignored. The size hint depends on the font and the size policy, so
    // both must be set before this line.
    control->setGeometry(rect.x(), rect.y(), rect.width(), control->sizeHint().height());
    control->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    this->tip(control, tip);
    m_registry.addControl(m_name, name, control);
    return control;
}

PrecisionSpinner* WindowBuilder::spinner(std::string_view name, const QRect& rect,
                                         const QFont& font, int value, const QString& tip) {
    auto* control = new PrecisionSpinner(&m_window);
    control->setGeometry(rect);
    control->setFont(font);
    control->setValue(value);
    this->tip(control, tip);
    m_registry.addControl(m_name, name, control);
    return control;
}

EditBox* WindowBuilder::editBox(std::string_view name, const QRect& rect, const QFont& font,
                                int typingLimit, std::string_view text) {
    auto* control = new EditBox(typingLimit, &m_window);
    control->setGeometry(rect);
    control->setFont(font);
    // The replacement runs on the converted text: "a\r\nb" becomes two lines joined by a single
    // "\n", and a CR or LF standing alone is left as it is.
    control->setPlainText(fromCp1251(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    m_registry.addControl(m_name, name, control);
    return control;
}

} // namespace quillet::ui
