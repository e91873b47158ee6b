// The calculate command through the real window on Qt's offscreen platform, with the log
// panel open: a thousand calculations once the panel holds ten thousand lines, and one
// Enter on an input of a million characters. Each includes the paints that follow it.
#include "calc/calculate_command.h"
#include "platform/cp1251.h"
#include "ui/qt_registry.h"
#include "ui/win_main.h"
#include "values/program_values.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace quillet;

constexpr int kPanelLines = 10'000;
constexpr int kCalculations = 1'000;
constexpr int kLongInput = 1'000'000;

// A window as start-up builds it, at its full height.
class Window {
public:
    Window() {
        values::programValues().FileLog = (std::filesystem::temp_directory_path() /
                                           ("quillet-bench-" + std::to_string(getpid()) + ".log"))
                                              .string();
        ui::WindowSetup setup;
        setup.title = "Quillet-RV";
        setup.logHeading = m_heading;
        m_window = ui::buildWinMain(m_registry, setup);
        ui::showWinMain(*m_window);
        m_registry.setHeight("WinMain", 270);
        if (!QTest::qWaitForWindowExposed(m_window.get()))
            std::fputs("the window was not exposed\n", stderr);
        settle();
    }
    ~Window() { std::filesystem::remove(values::programValues().FileLog); }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    ui::QtRegistry& registry() { return m_registry; }

    // Back to the heading and the given number of entry lines, and no log file.
    void resetPanel(int lines) {
        std::string panel = m_heading;
        for (int i = 0; i < lines; ++i)
            panel += "12:00:00    " + std::to_string(i) + "+1=" + std::to_string(i + 1) + ".00\r\n";
        m_registry.setValue("WinMain", "Edit1", panel);
        std::filesystem::remove(values::programValues().FileLog);
        settle();
    }

    // Handles what the last command left waiting, paints included.
    static void settle() { QApplication::processEvents(); }

private:
    const std::string m_heading = platform::utf8ToCp1251("Журнал расчетов 18.12.2026 года\r\n\r\n");
    ui::QtRegistry m_registry;
    std::unique_ptr<ui::MainWindow> m_window;
};

Window& window() {
    static Window w;
    return w;
}

void BM_ThousandCalculationsOnAPanelOfTenThousandLines(benchmark::State& state) {
    Window& w = window();
    for (auto _ : state) {
        state.PauseTiming();
        w.resetPanel(kPanelLines);
        state.ResumeTiming();
        for (int i = 0; i < kCalculations; ++i) {
            w.registry().setValue("WinMain", "txtCalc", std::to_string(i) + "*2");
            calc::ENTCLICK(w.registry());
            Window::settle();
        }
    }
}
BENCHMARK(BM_ThousandCalculationsOnAPanelOfTenThousandLines)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_EnterOnAMillionCharacters(benchmark::State& state) {
    Window& w = window();
    std::string input;
    input.reserve(kLongInput);
    while (input.size() + 2 < kLongInput)
        input += "1+";
    input += "1";
    for (auto _ : state) {
        state.PauseTiming();
        w.resetPanel(0);
        w.registry().setValue("WinMain", "txtCalc", input);
        w.registry().setFocus("WinMain", "txtCalc");
        Window::settle();
        state.ResumeTiming();
        calc::ENTCLICK(w.registry());
        Window::settle();
    }
}
BENCHMARK(BM_EnterOnAMillionCharacters)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
