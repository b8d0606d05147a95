// From the program's start to the start window on screen: the Qt application object,
// the course's application object, all sixteen windows in start-up order, and the
// start window shown and painted. Goal: under 200 ms; resident memory under 80 MB
// once every window exists.
#include "app/ProgramForms.h"
#include "app/Zastavka.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace {

// Resident memory of this process in MB, from the kernel's own account.
double ResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

void BM_StartUpToStartWindow(benchmark::State& state)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    double resident = 0.0;
    for (auto _ : state) {
        int argc = 1;
        char name[] = "linal";
        char* argv[] = {name, nullptr};
        auto qtApp = std::make_unique<QApplication>(argc, argv);
        auto app = std::make_unique<ui::Application>(ProgramTitle);
        CreateProgramForms(*app);
        Form_zastavka->Show();
        Form_zastavka->Window()->repaint();
        QApplication::processEvents();
        state.PauseTiming(); // the end of the program is not part of its start
        resident = ResidentMegabytes();
        Form_zastavka->Close();
        app.reset();
        qtApp.reset();
        state.ResumeTiming();
    }
    state.counters["resident_MB"] = resident;
}
BENCHMARK(BM_StartUpToStartWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
