#include "app/startup.h"

#include "calc/expression.h"
#include "editing/constants_file.h"
#include "log/calculation_log.h"
#include "platform/cp1251.h"
#include "platform/executable.h"
#include "platform/files.h"
#include "platform/instance_lock.h"
#include "platform/local_time.h"
#include "platform/stop_signals.h"
#include "ui/main_window.h"
#include "ui/qt_registry.h"
#include "ui/win_main.h"
#include "values/program_values.h"

#include <QApplication>
#include <QMessageBox>
#include <QSocketNotifier>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace quillet::app {
namespace {

// Qt ends the process with a page of diagnostics when it finds no display; say it in one
// line instead, before Qt tries.
bool displayReachable() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && *platform != '\0' && std::strncmp(platform, "xcb", 3) != 0)
        return true; // another platform plugin decides for itself
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool ok = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return ok;
}

// The stop message of a second copy: on top of everything, owned by no window.
void showStopMessage() {
    // exec() makes it modal; setting a modality afterwards would drop the stay-on-top flag.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Stop"),
                    QStringLiteral("Программа уже запущена"), QMessageBox::Ok, nullptr,
                    Qt::Dialog | Qt::WindowStaysOnTopHint);
    box.exec();
}

} // namespace

int MAIN(int argc, char** argv) {
    // The engine's function table exists before any text is judged.
    calc::expressionLibrary();

    if (!displayReachable()) {
        std::fputs("quillet: no display to show the window on (is DISPLAY set?)\n", stderr);
        return 1;
    }
    // The guard comes before anything is touched: a second copy must leave the first
    // one's files alone.
    const int stopSignals = platform::catchStopSignals();
    const std::string executable = platform::executablePath();
    const platform::InstanceLock lock(executable);
    QApplication application(argc, argv);
    // A stop signal ends the program as its close button does, between two events.
    std::unique_ptr<QSocketNotifier> stop;
    if (stopSignals >= 0) {
        stop = std::make_unique<QSocketNotifier>(stopSignals, QSocketNotifier::Read);
        QObject::connect(stop.get(), &QSocketNotifier::activated, &application,
                         [] { ui::endProcess(); });
    }
    if (lock.outcome() == platform::InstanceLock::Outcome::HeldElsewhere) {
        showStopMessage();
        return 0;
    }

    values::ProgramValues& v = values::programValues();
    v = values::makeProgramValues(executable);
    calc::PRECSET(2);

    // With no safe place for the guard another copy may be running: its log and its
    // constants file are left as they are.
    if (lock.outcome() == platform::InstanceLock::Outcome::Acquired) {
        platform::removeFile(v.FileLog);
        editing::createDefaultConstants(v.FileConst);
    }

    ui::WindowSetup setup = ui::setupFrom(v);
    setup.constants = editing::readConstants(v.FileConst);
    setup.logHeading = log::panelHeading(platform::dateText(platform::now()));

    ui::QtRegistry registry;
    const auto window = ui::buildWinMain(registry, setup);
    ui::showWinMain(*window);
    QApplication::exec();
    return 0;
}

} // namespace quillet::app
