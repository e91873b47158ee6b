// File: main.cpp
// Starts the calculator: builds WinMain with a fixed list of constants and runs the event
// loop until the window ends the process.
#include "platform/cp1251.h"
#include "ui/qt_registry.h"
#include "ui/win_main.h"

#include <QApplication>

#include <string>
#include <ctime>

int main(int argc, char** argv) {
    QApplication app(argc, argv);

    char date[16] = {};
    const std::time_t now = std::time(nullptr);
    std::strftime(date, sizeof date, "%d.%m.%Y", std::localtime(&now));

    quillet::ui::WindowSetup setup;
    setup.constants = {"Sin(Pi/2)", "Cos(Pi/2)", "Sin(2*Pi/3)", "Cos(2*Pi/3)", ""};
    setup.logHeading =
        quillet::platform::utf8ToCp1251(std::string("Журнал расчетов ") + date + " года\r\n\r\n");

    quillet::ui::QtRegistry registry;
    const auto window = quillet::ui::buildWinMain(registry, setup);
    quillet::ui::showWinMain(*window);
    return QApplication::exec();
}
