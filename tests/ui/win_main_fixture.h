// File: win_main_fixture.h
// The real WinMain for widget tests: built, shown and active on the offscreen platform,
// with helpers that reach its controls by name and drive them as a user does.
#pragma once

#include "platform/cp1251.h"
#include "ui/qt_registry.h"
#include "ui/line_box.h"
#include "ui/win_main.h"
#include "values/program_values.h"

#include <QApplication>
#include <QTest>

#include <memory>
#include <string>

namespace quillet::testing {

class WinMainFixture {
public:
    // The setup every test window starts from: the program values of /opt/quillet/quillet.
    static ui::WindowSetup installedSetup() {
        return ui::setupFrom(values::makeProgramValues("/opt/quillet/quillet"));
    }

    // Builds and shows a fresh window; constants are UTF-8.
    void build(const std::vector<std::string>& constants = {"Sin(Pi/2)", "Cos(Pi/2)", ""}) {
        window.reset();
        registry = std::make_unique<ui::QtRegistry>();
        ui::WindowSetup setup = installedSetup();
        editing::ConstantsText text;
        for (std::size_t i = 0; i < constants.size(); ++i)
            text.content += (i > 0 ? "\r\n" : "") + platform::utf8ToCp1251(constants[i]);
        setup.constants = [text] { return text; };
        setup.logHeading = platform::utf8ToCp1251("Журнал расчетов 18.12.2026 года\r\n\r\n");
        window = ui::buildWinMain(*registry, setup);
        ui::showWinMain(*window);
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("WinMain did not become active");
    }

    template <typename T = QWidget> T* control(registry::Name name) const {
        return qobject_cast<T*>(registry->control("WinMain", name));
    }

    ui::LineBox* input() const { return control<ui::LineBox>("txtCalc"); }

    // The control's value as the program reads it (cp1251).
    std::string value(registry::Name name) const { return registry->value("WinMain", name); }

    // Puts text (UTF-8) into the input box with the caret at caret, or with the characters
    // from selStart to caret selected when selStart is given.
    void setInput(const QString& text, int caret, int selStart = -1) const {
        input()->setText(text);
        if (selStart >= 0)
            input()->setSelection(selStart, caret - selStart);
        else
            input()->setCursorPosition(caret);
    }

    // The window's controls in creation order: its direct child widgets, less child windows.
    QList<QWidget*> controls() const {
        QList<QWidget*> found;
        for (QObject* child : window->children())
            if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow())
                found.push_back(w);
        return found;
    }

    // The control with the keyboard focus, by its registered widget.
    QWidget* focused() const { return QApplication::focusWidget(); }

    void click(registry::Name name) const { QTest::mouseClick(control(name), Qt::LeftButton); }

    std::unique_ptr<ui::QtRegistry> registry;
    std::unique_ptr<ui::MainWindow> window;
};

} // namespace quillet::testing
