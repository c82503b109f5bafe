// Embedded Python benchmarks.
//
// BM_RatioStudioCallToPythonCall: 10^5 calls of a C method of MvStudio
// without arguments (getLastCommandResult) from a Python loop, against 10^5
// calls of a pure-Python function returning a constant: the cost of the
// lock, the parsing-free entry and the result string.
//
// BM_RatioMessageLoggedOneListenerToNone: console lines (no view, no file)
// with one Python messagelogged listener against the same lines with none.
// BM_RatioMessageLoggedNoneToNoPython: the same lines with the Python hooks
// and no listener against the console's default hooks.
//
// BM_RatioStartupToBareInterpreter: the studio's interpreter start-up and
// shut-down (search path, modules, Python-side modules) against a bare
// isolated Py_InitializeFromConfig and Py_FinalizeEx; "startupMs" is the
// studio's start-up and shut-down in milliseconds.

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "MvBenchRatio.h"
#include "console/MvConsole.h"
#include "console/MvConsoleLog.h"
#include "console/MvVM.h"
#include "python/MvPython.h"
#include "python/MvPythonConsoleHooks.h"
#include "python/MvPythonHost.h"
#include "python/MvPythonLock.h"
#include "python/MvPythonVMHooks.h"
#include "runtime/core/MvClass.h"
#include "runtime/core/MvMemory.h"
#include "runtime/core/MvName.h"

using namespace KelbruEnt::Mien;
using Clock = std::chrono::steady_clock;

namespace {

// Lines logged per timed step; the lines-per-second counter also multiplies by it.
constexpr int kLinesPerStep = 1000;

class BenchHost : public MvPythonHost
{
public:
    MvString GetAppDirectory() override { return MvString(MV_BENCH_APP_DIR); }
    bool IsCommandLineMode() override { return false; }
};

// A global because Startup is given its address and the host has to live as long as the
// interpreter.
BenchHost g_host;

// Brings the runtime up from memory to names to the command engine to Python, and takes it down in
// reverse, since the later parts are built on the earlier ones. One object covers one benchmark.
// Passing false leaves Python stopped, for the benchmark that times its start-up.
class Runtime
{
public:
    explicit Runtime(bool python = true)
    {
        MvMemoryManager::Startup(MvAllocationPolicy());
        MvClass::Startup();
        MvName::Startup();
        MvVM::SetHooks(new MvPythonVMHooks<>());
        MvVM::Startup();
        MvConsole::Instance()->SetMuted(true);
        if (python)
            MvPython::Startup(&g_host);
    }
    ~Runtime()
    {
        // Also reached when the constructor did not start Python, so Shutdown has to accept an
        // interpreter that is already down.
        MvPython::Shutdown();
        MvVM::Shutdown();
        MvVM::DestroyEngine();
        MvConsole::Close();
        MvName::Shutdown();
        MvClass::Shutdown();
        MvMemoryManager::Shutdown();
    }
};

// Returns a new reference, or null if __main__ has no such name. The caller must release it while
// holding the lock and before the interpreter stops.
PyObject* MainFunction(const char* name)
{
    MvPythonLock lock;
    return PyObject_GetAttrString(PyImport_AddModule("__main__"), name);
}

// Takes the lock once per call. The functions passed in loop 100,000 times themselves, so that
// single lock hardly counts. The result may be null after a Python error, which Py_XDECREF
// accepts.
void Call(PyObject* function)
{
    MvPythonLock lock;
    PyObject* result = PyObject_CallNoArgs(function);
    Py_XDECREF(result);
}

void Lines()
{
    for (int i = 0; i < kLinesPerStep; ++i)
        MvConsoleMsg("line %d", i);
}

void BM_RatioStudioCallToPythonCall(benchmark::State& state)
{
    Runtime runtime;
    // Both loops bind the callee to a local f first, so the attribute lookup happens once and the
    // loops differ just in what they call.
    MvPython::ExecuteScript(MvString("import MvStudio\n"
                                     "def constant(): return 'Success'\n"
                                     "def studio_calls():\n"
                                     "    f = MvStudio.getLastCommandResult\n"
                                     "    for _ in range(100000): f()\n"
                                     "def python_calls():\n"
                                     "    f = constant\n"
                                     "    for _ in range(100000): f()\n"));
    PyObject* studio = MainFunction("studio_calls");
    PyObject* python = MainFunction("python_calls");
    ReportAlternatingRatio(state, [&] { Call(studio); }, [&] { Call(python); });
    // The references may be dropped only under the lock. Being declared after the runtime, the
    // lock is released before the runtime's destructor stops Python.
    MvPythonLock lock;
    Py_XDECREF(studio);
    Py_XDECREF(python);
}
BENCHMARK(BM_RatioStudioCallToPythonCall)->Unit(benchmark::kMillisecond);

void BM_RatioMessageLoggedOneListenerToNone(benchmark::State& state)
{
    Runtime runtime;
    MvConsole::Instance()->SetHooks(new MvPythonConsoleHooks());
    MvPython::ExecuteScript(MvString("import MvStudio\ncount = 0\n"
                                     "def logged(level, line):\n    global count\n    count += 1\n"));
    // Timed by hand because connecting and disconnecting the listener must stay out of both sums.
    // The benchmark's own time column includes them, so read the counters instead.
    Clock::duration measured{}, baseline{};
    for (auto _ : state)
    {
        MvPython::ExecuteScript(MvString("MvStudio.connectSignal('messagelogged', logged)"));
        const auto t0 = Clock::now();
        Lines();
        const auto t1 = Clock::now();
        MvPython::ExecuteScript(MvString("MvStudio.disconnectSignal('messagelogged', logged)"));
        const auto t2 = Clock::now();
        Lines();
        const auto t3 = Clock::now();
        measured += t1 - t0;
        baseline += t3 - t2;
    }
    // A ratio of sums, not a mean of ratios, so one slow step weighs no more than its time. For
    // the rate, 200 iterations in 0.5 s of measured time give 200 * 1000 / 0.5 = 400,000 lines per
    // second.
    state.counters["ratio"] = static_cast<double>(measured.count()) / static_cast<double>(baseline.count());
    state.counters["linesPerSecondOneListener"] = static_cast<double>(kLinesPerStep) * state.iterations() /
                                                  std::chrono::duration<double>(measured).count();
}
BENCHMARK(BM_RatioMessageLoggedOneListenerToNone)->Unit(benchmark::kMicrosecond);

void BM_RatioMessageLoggedNoneToNoPython(benchmark::State& state)
{
    Runtime runtime;
    Clock::duration measured{}, baseline{};
    for (auto _ : state)
    {
        // The hooks are swapped between the timed stretches, not inside them. Each iteration ends
        // on the default hooks, so none that call into Python are left when the runtime is torn
        // down.
        MvConsole::Instance()->SetHooks(new MvPythonConsoleHooks());
        const auto t0 = Clock::now();
        Lines();
        const auto t1 = Clock::now();
        MvConsole::Instance()->SetHooks(nullptr);
        const auto t2 = Clock::now();
        Lines();
        const auto t3 = Clock::now();
        measured += t1 - t0;
        baseline += t3 - t2;
    }
    state.counters["ratio"] = static_cast<double>(measured.count()) / static_cast<double>(baseline.count());
}
BENCHMARK(BM_RatioMessageLoggedNoneToNoPython)->Unit(benchmark::kMicrosecond);

// Starts and stops a minimal interpreter. The isolated configuration ignores environment variables
// and the user's site folder, the site module is skipped and the process keeps its signal
// handlers. The home directory must be set so that the standard library is found. It has to
// finalize, as the next iteration starts the studio's interpreter in the same process.
void BareInterpreter()
{
    PyConfig config;
    PyConfig_InitIsolatedConfig(&config);
    config.site_import = 0;
    config.install_signal_handlers = 0;
    PyConfig_SetBytesString(&config, &config.home, MV_BENCH_PYTHON_PREFIX);
    Py_InitializeFromConfig(&config);
    PyConfig_Clear(&config);
    Py_FinalizeEx();
}

void BM_RatioStartupToBareInterpreter(benchmark::State& state)
{
    // Python must not be running yet, because the loop times its start-up from nothing.
    Runtime runtime(false);
    Clock::duration measured{}, baseline{};
    for (auto _ : state)
    {
        const auto t0 = Clock::now();
        MvPython::Startup(&g_host);
        MvPython::Shutdown();
        // One reading ends the studio's part and begins the bare one, so no time falls between
        // them.
        const auto t1 = Clock::now();
        BareInterpreter();
        const auto t2 = Clock::now();
        measured += t1 - t0;
        baseline += t2 - t1;
    }
    state.counters["ratio"] = static_cast<double>(measured.count()) / static_cast<double>(baseline.count());
    // Mean per iteration: 1,200 ms over 20 iterations gives 60.
    state.counters["startupMs"] = std::chrono::duration<double, std::milli>(measured).count() / state.iterations();
}
BENCHMARK(BM_RatioStartupToBareInterpreter)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
