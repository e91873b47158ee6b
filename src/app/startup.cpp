#include "app/startup.h"

#include "calc/expression.h"
#include "editing/constants_file.h"
#include "log/calculation_log.h"
#include "platform/executable.h"
#include "platform/files.h"
#include "platform/instance_lock.h"
#include "platform/local_time.h"
#include "platform/stop_signals.h"
#include "platform/xdg.h"
#include "ui/main_window.h"
#include "ui/qt_language.h"
#include "ui/qt_registry.h"
#include "ui/win_main.h"
#include "values/program_values.h"
#include "quillet_build.h"

#include <QApplication>
#include <QMessageBox>
#include <QSocketNotifier>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace quillet::app {
namespace {

constexpr const char* kNoDisplay =
    "quillet: no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY works)\n";

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// The window goes on X11 where there is a display (there it stays on top of the others),
// else on Wayland. False when there is neither. Qt's own choice, when given, stands.
bool chooseDisplay() {
    if (isSet("QT_QPA_PLATFORM"))
        return true;
    const bool x11 = isSet("DISPLAY");
    const bool wayland = isSet("WAYLAND_DISPLAY");
    if (x11 && wayland)
        setenv("QT_QPA_PLATFORM", "xcb;wayland", 0);
    else if (wayland)
        setenv("QT_QPA_PLATFORM", "wayland", 0);
    return x11 || wayland;
}

// Qt ends the process with a page of diagnostics when it cannot open the display; while the
// application starts, its messages wait, and a fatal one becomes one line of ours.
std::vector<std::pair<QtMsgType, std::string>> g_startMessages;
QtMessageHandler g_previousHandler = nullptr;

void startupMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs(kNoDisplay, stderr);
        std::fprintf(stderr, "quillet: %s\n", text.toLocal8Bit().constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
    g_startMessages.emplace_back(type, text.toStdString());
}

void endStartupMessages() {
    qInstallMessageHandler(g_previousHandler);
    for (const auto& [type, text] : g_startMessages)
        g_previousHandler(type, QMessageLogContext(), QString::fromStdString(text));
    g_startMessages.clear();
}

// --help and --version answer without a display and without touching a file; nothing else
// is taken. Returns the exit code when the command line ends the run.
std::optional<int> commandLine(int argc, char** argv) {
    if (argc <= 1)
        return std::nullopt;
    const std::string_view arg = argv[1];
    if (argc == 2 && (arg == "--help" || arg == "-h")) {
        std::printf("usage: quillet [--help | --version]\n"
                    "Quillet-RV, a compact always-on-top expression calculator. It takes no\n"
                    "other arguments; see quillet(1).\n");
        return 0;
    }
    if (argc == 2 && arg == "--version") {
        std::printf("quillet (Quillet-RV) %s\n", QUILLET_VERSION_FULL);
        return 0;
    }
    std::fprintf(stderr, "quillet: unknown %s '%s' (quillet --help tells what it takes)\n",
                 argc == 2 && arg.starts_with('-') ? "option" : "argument",
                 argv[1]);
    return 2;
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
    if (const auto exitCode = commandLine(argc, argv))
        return *exitCode;
    // The engine's function table exists before any text is judged.
    calc::expressionLibrary();

    if (!chooseDisplay()) {
        std::fputs(kNoDisplay, stderr);
        return 1;
    }
    // fontconfig reads its configuration and the font folders' caches on first use; that
    // happens on a thread of its own while the guard, the values and the display are made.
    std::thread fonts([] { FcInit(); });
    const auto fontsReady = [&fonts] {
        if (fonts.joinable())
            fonts.join();
    };
    // The guard comes before anything is touched: a second copy must leave the first
    // one's files alone.
    const int stopSignals = platform::catchStopSignals();
    const std::string executable = platform::executablePath();
    const platform::InstanceLock lock(executable);
    g_previousHandler = qInstallMessageHandler(startupMessage);
    QApplication application(argc, argv);
    endStartupMessages();
    // The desktop entry's name: menus, docks and Wayland compositors find the icon by it.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUILLET_APP_ID));
    ui::installQtTranslations();
    // A stop signal ends the program as its close button does, between two events.
    std::unique_ptr<QSocketNotifier> stop;
    if (stopSignals >= 0) {
        stop = std::make_unique<QSocketNotifier>(stopSignals, QSocketNotifier::Read);
        QObject::connect(stop.get(), &QSocketNotifier::activated, &application,
                         [] { ui::endProcess(); });
    }
    if (lock.outcome() == platform::InstanceLock::Outcome::HeldElsewhere) {
        fontsReady();
        showStopMessage();
        return 0;
    }

    values::ProgramValues& v = values::programValues();
    v = values::makeProgramValues(executable);
    calc::PRECSET(2);

    // With no safe place for the guard another copy may be running: its log and its
    // constants file are left as they are.
    if (lock.outcome() == platform::InstanceLock::Outcome::Acquired) {
        if (v.installed) {
            platform::makePrivateFolders(platform::folderOf(v.FileConst));
            platform::makePrivateFolders(platform::folderOf(v.FileLog));
        }
        platform::removeFile(v.FileLog);
        editing::createDefaultConstants(v.FileConst);
    }

    ui::WindowSetup setup = ui::setupFrom(v);
    // The file is read now, on a thread of its own; the constants list wants its items only
    // when it is made, after the first frame.
    auto constants = std::make_shared<std::future<editing::ConstantsText>>(
        std::async(std::launch::async, editing::readConstants, v.FileConst));
    setup.constants = [constants] { return constants->get(); };
    setup.logHeading = log::panelHeading(platform::dateText(platform::now()));

    ui::QtRegistry registry;
    fontsReady();
    const auto window = ui::buildWinMain(registry, std::move(setup));
    ui::showWinMain(*window);
    QApplication::exec();
    return 0;
}

} // namespace quillet::app
