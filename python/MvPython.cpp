#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "python/MvPython.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <pthread.h>
#include <unistd.h>

#include "console/MvConsoleControlBytes.h"
#include "console/MvConsoleLog.h"
#include "console/MvDisplayCheck.h"
#include "console/MvVM.h"
#include "python/MvPythonAnalysisLanguage.h"
#include "python/MvPythonEngineTurn.h"
#include "python/MvPythonHost.h"
#include "python/MvPythonLock.h"
#include "python/MvPythonModules.h"
#include "python/MvPythonSignal.h"
#include "python/MvPythonShellOutput.h"
#include "python/MvPythonTimeSubscriber.h"
#include "runtime/core/MvFile.h"
#include "session/MvTimeManager.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MV_PYTHON_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define MV_PYTHON_LEAK_CHECKED 1
#endif

#ifdef MV_PYTHON_LEAK_CHECKED
// Python 3.11 never frees what readying its own types allocates (the
// dictionaries and caches of static and extension types). Only those
// allocations are suppressed, by the frame that makes them: a leak that a
// script or our code causes is still reported. libpython has no frame
// pointers, so the frame is seen only by the slow unwinder; twelve frames
// reach it (it lies within seven) at a third of the cost of the default
// thirty. ASAN_OPTIONS=malloc_context_size=30 gives a leak its whole stack.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:PyType_Ready\n";
}
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0:malloc_context_size=12";
}
#endif

MV_NAMESPACE_BEGIN

namespace {

// Console colours of Python output in command-line mode.
constexpr int kColourDefault = 0;
constexpr int kColourPythonError = 8;

// No script is this long; a file that is was not written as one.
constexpr size_t kMaxScriptFileBytes = size_t(64) << 20;

constexpr const char* kSystemExitRefusal = "Ouch! Don't do that in the Python shell, please.";

struct MvPythonState
{
    bool initialised = false;
    bool threadsLeftBehind = false;
    bool wxPythonActive = false;
    bool printingError = false;
    PyThreadState* mainThreadState = nullptr;
    MvPythonHost* host = nullptr;
    MvPythonTimeSubscriber* timeSubscriber = nullptr;
};

MvPythonState g_state;
MvPythonHost g_defaultHost;

// Appends a folder without its trailing separator, once.
void AppendPath(PyObject* sysPath, MvString folder)
{
    while (folder.Length() > 1 && folder[folder.Length() - 1] == '/')
        folder = MvString(folder.GetData(), folder.Length() - 1);
    if (folder.Length() == 0)
        return;
    PyObject* entry = PyUnicode_DecodeFSDefault(folder.GetData());
    if (!entry)
    {
        PyErr_Clear();
        return;
    }
    if (PySequence_Contains(sysPath, entry) == 0)
        PyList_Append(sysPath, entry);
    Py_DECREF(entry);
}

// Debian's dist-packages folders, through site.addsitedir so that their
// .pth files count, without running site's own start-up.
void AddSitePackages()
{
    PyObject* site = PyImport_ImportModule("site");
    if (!site)
    {
        MvPython::PrintError();
        return;
    }
    PyObject* folders = PyObject_CallMethod(site, "getsitepackages", nullptr);
    if (folders && PyList_Check(folders))
    {
        for (Py_ssize_t i = 0; i < PyList_GET_SIZE(folders); ++i)
        {
            PyObject* result = PyObject_CallMethod(site, "addsitedir", "O", PyList_GET_ITEM(folders, i));
            if (!result)
                PyErr_Clear();
            Py_XDECREF(result);
        }
    }
    else
        PyErr_Clear();
    Py_XDECREF(folders);
    Py_DECREF(site);
}

void BuildSysPath()
{
    MvPythonHost& host = MvPython::GetHost();
    PyObject* sysPath = PySys_GetObject("path");  // borrowed
    if (!sysPath || !PyList_Check(sysPath))
        return;
    AddSitePackages();
    const MvString app = host.GetAppDirectory();
    if (app.Length() > 0)
        AppendPath(sysPath, app + "python");
    const MvArray<MvString> scripts = host.GetScriptDirectories();
    for (uint32_t i = 0; i < scripts.Length(); ++i)
        AppendPath(sysPath, scripts[i]);
    AppendPath(sysPath, app);
}

// Text of the pending error's value; the error is cleared.
std::string FetchErrorText()
{
    PyObject *type = nullptr, *value = nullptr, *traceback = nullptr;
    PyErr_Fetch(&type, &value, &traceback);
    std::string text;
    if (value)
    {
        PyObject* str = PyObject_Str(value);
        if (str)
        {
            const char* utf8 = PyUnicode_AsUTF8(str);
            text = utf8 ? utf8 : "";
            Py_DECREF(str);
        }
    }
    PyErr_Clear();
    Py_XDECREF(type);
    Py_XDECREF(value);
    Py_XDECREF(traceback);
    return text;
}

// wxPython is optional: without a display it cannot start, and scripts
// that do not open windows run without it.
void InitWxPython()
{
    g_state.wxPythonActive = false;
    std::string reason;
    if (!MvHasDisplay())
        reason = "no display";
    else
    {
        PyObject* wx = PyImport_ImportModule("wx");
        if (wx)
        {
            g_state.wxPythonActive = true;
            Py_DECREF(wx);
            // The program owns the toolkit: wxPython's exit clean-up would
            // destroy the studio's windows and application when the
            // interpreter stops, before the studio has finished with them.
            // The application's wrapper is kept, so the handler wx.CallAfter
            // binds to it stays known until Shutdown takes it off again.
            if (PyRun_SimpleString("import atexit, wx._core\natexit.unregister(wx._core._wxPyCleanup)\n"
                                   "wx._mvApp = wx.GetApp()\n") != 0)
                PyErr_Clear();
            return;
        }
        reason = FetchErrorText();
    }
    MvConsoleError("Could not initialize wxPython [%s]! Disabling wxPython support.", reason.c_str());
}

// How many script runs are under way (they nest through the engine); read
// by a signal handler too.
std::atomic<int> g_scriptDepth{0};
// The thread scripts run on, and whether its interpreter takes an
// interrupt (set only while it is up; read by a signal handler).
pthread_t g_scriptThread{};
std::atomic<bool> g_interruptible{false};

// Sent to the script thread after an interrupt: its handler does nothing,
// but a sleep it cuts short lets Python see the interrupt at once. Other
// calls it meets are restarted.
constexpr int kWakeSignal = SIGURG;

void OnWakeSignal(int) {}

void InstallWakeSignal()
{
    struct sigaction action{};
    action.sa_handler = OnWakeSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(kWakeSignal, &action, nullptr);
}

// KeyboardInterrupt needs Python's own SIGINT handler to be known to it;
// the process's handler stays the program's own.
void KnowKeyboardInterrupt()
{
    struct sigaction programs{};
    ::sigaction(SIGINT, nullptr, &programs);
    if (PyRun_SimpleString("import _signal\n_signal.signal(_signal.SIGINT, _signal.default_int_handler)\n"
                           "del _signal\n") != 0)
        PyErr_Clear();
    ::sigaction(SIGINT, &programs, nullptr);
}

// Async-signal-safe.
void Interrupt()
{
    if (!g_interruptible.load())
        return;
    PyErr_SetInterruptEx(SIGINT);
    ::pthread_kill(g_scriptThread, kWakeSignal);
}

// How long shut-down waits for the threads scripts started and left
// running: Python's own shut-down would wait for them for ever. It bounds
// the whole of the interpreter's shut-down: the scripts' exit handlers that
// run past it are stopped, and none more is started.
constexpr double kThreadWaitSeconds = 5.0;
// How long what was stopped has to end before the process ends anyway (a
// handler that ignores the stop, or Python's own clean-up stuck in one).
constexpr double kStopGraceSeconds = 2.0;

// The scripts' exit handlers, kept in the order they were registered, so
// that shut-down runs them itself and knows which one runs.
constexpr const char* kTrackExitHandlers =
    "import atexit\n"
    "def _mv_track(atexit):\n"
    "    handlers = []\n"
    "    register, unregister = atexit.register, atexit.unregister\n"
    "    def tracked_register(func, *args, **kwargs):\n"
    "        result = register(func, *args, **kwargs)\n"
    "        handlers.append((func, args, kwargs))\n"
    "        return result\n"
    "    def tracked_unregister(func):\n"
    "        unregister(func)\n"
    "        handlers[:] = [h for h in handlers if h[0] != func]\n"
    "    tracked_register.__doc__ = register.__doc__\n"
    "    tracked_unregister.__doc__ = unregister.__doc__\n"
    "    atexit.register = tracked_register\n"
    "    atexit.unregister = tracked_unregister\n"
    "    atexit._mv_handlers = handlers\n"
    "_mv_track(atexit)\n";

void TrackExitHandlers()
{
    PyObject* globals = PyDict_New();
    if (!globals)
    {
        PyErr_Clear();
        return;
    }
    PyDict_SetItemString(globals, "__builtins__", PyEval_GetBuiltins());
    PyObject* result = PyRun_String(kTrackExitHandlers, Py_file_input, globals, globals);
    if (!result)
        MvPython::PrintError();
    Py_XDECREF(result);
    Py_DECREF(globals);
}

// "name (file, line n)" of a handler, as the user wrote it.
std::string DescribeHandler(PyObject* function)
{
    auto text = [](PyObject* object) -> std::string {
        PyObject* str = object ? PyObject_Str(object) : nullptr;
        const char* utf8 = str ? PyUnicode_AsUTF8(str) : nullptr;
        std::string result = utf8 ? utf8 : "";
        Py_XDECREF(str);
        PyErr_Clear();
        return result;
    };
    PyObject* qualname = PyObject_GetAttrString(function, "__qualname__");
    PyErr_Clear();
    std::string name = qualname ? text(qualname) : text(function);
    Py_XDECREF(qualname);
    PyObject* code = PyObject_GetAttrString(function, "__code__");
    PyErr_Clear();
    if (code)
    {
        PyObject* file = PyObject_GetAttrString(code, "co_filename");
        PyObject* line = PyObject_GetAttrString(code, "co_firstlineno");
        PyErr_Clear();
        if (file && line)
            name += " (" + text(file) + ", line " + text(line) + ")";
        Py_XDECREF(file);
        Py_XDECREF(line);
        Py_DECREF(code);
    }
    return name;
}

// Keeps the interpreter's shut-down within its bound: past it, the exit
// handler that runs is interrupted (KeyboardInterrupt, its sleep cut
// short), and whatever still runs a moment later is named and the process
// ends with the failure status.
class ShutdownWatch
{
public:
    explicit ShutdownWatch(std::chrono::steady_clock::time_point deadline)
        : m_deadline(deadline), m_thread([this] { Watch(); })
    {
    }
    ~ShutdownWatch()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    ShutdownWatch(const ShutdownWatch&) = delete;
    ShutdownWatch& operator=(const ShutdownWatch&) = delete;

    bool Overdue() const { return m_overdue.load(); }
    // What runs now; a handler may be interrupted, Python's own clean-up not.
    void SetRunning(const std::string& what, bool interruptible)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = what;
        m_interruptible = interruptible;
    }

private:
    void Watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_wake.wait_until(lock, m_deadline, [this] { return m_done; }))
            return;
        m_overdue = true;
        const auto last = m_deadline + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                           std::chrono::duration<double>(kStopGraceSeconds));
        // Again and again: a handler may catch the first and sleep on.
        while (!m_done && std::chrono::steady_clock::now() < last)
        {
            if (m_interruptible)
            {
                PyErr_SetInterruptEx(SIGINT);
                ::pthread_kill(g_scriptThread, kWakeSignal);
            }
            m_wake.wait_for(lock, std::chrono::milliseconds(100), [this] { return m_done; });
        }
        if (m_done)
            return;
        MvConsoleError("MvPython: the interpreter's shut-down was still running %g seconds after it began, in %s; "
                       "the program ends without it.",
                       kThreadWaitSeconds, m_running.empty() ? "Python's own clean-up" : m_running.c_str());
        ::_exit(255);
    }

    const std::chrono::steady_clock::time_point m_deadline;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::atomic<bool> m_overdue{false};
    std::string m_running;
    bool m_interruptible = false;
    std::thread m_thread;
};

// Runs the exit handlers scripts registered, newest first, as Python's
// shut-down would (an error is printed and the next one runs); past the
// bound none more starts. Returns the names of those stopped or not run.
// Main thread, lock held.
std::vector<std::string> RunExitHandlers(ShutdownWatch& watch)
{
    std::vector<std::string> left;
    PyObject* atexit = PyImport_ImportModule("atexit");
    PyObject* tracked = atexit ? PyObject_GetAttrString(atexit, "_mv_handlers") : nullptr;
    PyObject* handlers = tracked && PyList_Check(tracked) ? PySequence_List(tracked) : nullptr;
    PyErr_Clear();
    for (Py_ssize_t i = handlers ? PyList_GET_SIZE(handlers) - 1 : -1; i >= 0; --i)
    {
        PyObject* entry = PyList_GET_ITEM(handlers, i);
        if (!PyTuple_Check(entry) || PyTuple_GET_SIZE(entry) != 3)
            continue;
        PyObject* function = PyTuple_GET_ITEM(entry, 0);
        const std::string name = DescribeHandler(function);
        if (watch.Overdue())
        {
            left.push_back(name);
            continue;
        }
        watch.SetRunning("the exit handler " + name, true);
        PyObject* result = PyObject_Call(function, PyTuple_GET_ITEM(entry, 1), PyTuple_GET_ITEM(entry, 2));
        watch.SetRunning(std::string(), false);
        if (result)
            Py_DECREF(result);
        else if (watch.Overdue() && PyErr_ExceptionMatches(PyExc_KeyboardInterrupt))
        {
            PyErr_Clear();
            left.push_back(name);
        }
        else
            MvPython::PrintError();
    }
    // The interrupt of a handler that ended just then must not reach
    // Python's own clean-up.
    PyErr_CheckSignals();
    PyErr_Clear();
    if (atexit)
    {
        // Python's own run of them finds none left.
        PyObject* cleared = PyObject_CallMethod(atexit, "_clear", nullptr);
        Py_XDECREF(cleared);
        PyErr_Clear();
    }
    Py_XDECREF(handlers);
    Py_XDECREF(tracked);
    Py_XDECREF(atexit);
    return left;
}

// Waits, at most the limit in all, for the scripts' threads that Python's
// shut-down would wait for; those still running are let go (their waits
// taken off Python's list) and named. Threads still finishing, a traceback
// of a refused command among them, end within the wait. Main thread, lock
// held.
std::string LetGoOfOutlivingThreads()
{
    PyObject* globals = PyDict_New();
    if (!globals)
    {
        PyErr_Clear();
        return std::string();
    }
    PyDict_SetItemString(globals, "__builtins__", PyEval_GetBuiltins());
    PyObject* limit = PyFloat_FromDouble(kThreadWaitSeconds);
    PyDict_SetItemString(globals, "_mv_limit", limit);
    Py_XDECREF(limit);
    static const char* const kWait =
        "import sys, time\n"
        "_mv_names = ''\n"
        "_mv_threading = sys.modules.get('threading')\n"
        "if _mv_threading is not None:\n"
        "    _mv_main = _mv_threading.main_thread()\n"
        "    _mv_deadline = time.monotonic() + _mv_limit\n"
        "    _mv_waited = [t for t in _mv_threading.enumerate()\n"
        "                  if t is not _mv_main and not t.daemon and t.is_alive()]\n"
        "    for t in _mv_waited:\n"
        "        t.join(max(0.0, _mv_deadline - time.monotonic()))\n"
        "    _mv_left = [t for t in _mv_waited if t.is_alive()]\n"
        "    with _mv_threading._shutdown_locks_lock:\n"
        "        for t in _mv_left:\n"
        "            _mv_threading._shutdown_locks.discard(t._tstate_lock)\n"
        "    _mv_names = ', '.join('\"%s\"' % t.name for t in _mv_left)\n";
    std::string names;
    PyObject* result = PyRun_String(kWait, Py_file_input, globals, globals);
    if (result)
    {
        PyObject* text = PyDict_GetItemString(globals, "_mv_names");  // borrowed
        const char* utf8 = text && PyUnicode_Check(text) ? PyUnicode_AsUTF8(text) : nullptr;
        names = utf8 ? utf8 : "";
        Py_DECREF(result);
    }
    else
        MvPython::PrintError();
    PyErr_Clear();
    Py_DECREF(globals);
    return names;
}

// Runs compiled code in __main__; false with the error printed.
bool RunCode(PyObject* code)
{
    struct Depth
    {
        Depth() { ++g_scriptDepth; }
        ~Depth() { --g_scriptDepth; }
    } depth;
    PyObject* main = PyImport_AddModule("__main__");  // borrowed
    PyObject* globals = main ? PyModule_GetDict(main) : nullptr;
    if (!globals)
    {
        MvPython::PrintError();
        return false;
    }
    PyObject* result = PyEval_EvalCode(code, globals, globals);
    if (result)
    {
        Py_DECREF(result);
        return true;
    }
    if (!MvPython::RefuseSystemExit())
        MvPython::PrintError();
    return false;
}

// Calls msg (from __main__) with each item of the iterable, quoted.
void DumpItems(PyObject* iterable)
{
    PyObject* main = PyImport_AddModule("__main__");
    PyObject* msg = main ? PyObject_GetAttrString(main, "msg") : nullptr;
    if (!msg)
    {
        MvPython::PrintError();
        return;
    }
    PyObject* iterator = PyObject_GetIter(iterable);
    while (PyObject* item = iterator ? PyIter_Next(iterator) : nullptr)
    {
        PyObject* line = PyUnicode_FromFormat("    '%S'", item);
        PyObject* result = line ? PyObject_CallFunctionObjArgs(msg, line, nullptr) : nullptr;
        if (!result)
            MvPython::PrintError();
        Py_XDECREF(result);
        Py_XDECREF(line);
        Py_DECREF(item);
    }
    if (PyErr_Occurred())
        MvPython::PrintError();
    Py_XDECREF(iterator);
    Py_DECREF(msg);
}

}  // namespace

MvPythonLock::MvPythonLock() : m_state(0), m_taken(false)
{
    if (g_state.initialised && Py_IsInitialized())
    {
        m_state = static_cast<int>(PyGILState_Ensure());
        m_taken = true;
    }
}

MvPythonLock::~MvPythonLock()
{
    if (m_taken)
        PyGILState_Release(static_cast<PyGILState_STATE>(m_state));
}

namespace MvPython {

void Startup(MvPythonHost* host)
{
    if (Py_IsInitialized())
        return;
    g_state.host = host;
    g_state.threadsLeftBehind = false;
    MvPythonSignalManager::BuildTable();
    g_state.timeSubscriber = new MvPythonTimeSubscriber();
    MvTimeManager::RegisterSubscriber(g_state.timeSubscriber, 0);

    // Isolated from the user's environment and site start-up; the search
    // path is built below from the system's standard library.
    PyConfig config;
    PyConfig_InitIsolatedConfig(&config);
    config.site_import = 0;
    config.install_signal_handlers = 0;
    config.parse_argv = 0;
    config.write_bytecode = 0;
    PyConfig_SetBytesString(&config, &config.home, MV_PYTHON_PREFIX);
    PyConfig_SetBytesString(&config, &config.program_name, "movara-studio");
    const PyStatus status = Py_InitializeFromConfig(&config);
    PyConfig_Clear(&config);
    if (PyStatus_Exception(status))
    {
        MvConsoleError("MvPython: the interpreter could not start [%s].", status.err_msg ? status.err_msg : "");
        return;
    }

    g_scriptThread = ::pthread_self();
    InstallWakeSignal();
    KnowKeyboardInterrupt();
    TrackExitHandlers();
    BuildSysPath();
    PyObject* argv = PyList_New(0);
    PySys_SetObject("argv", argv);
    Py_XDECREF(argv);
    InitWxPython();

    g_state.mainThreadState = PyEval_SaveThread();
    g_state.initialised = true;
    g_interruptible = true;
    MvPythonEngineTurn::Open();
    RegisterModules();
}

void StopTakingCommands()
{
    if (Py_IsInitialized())
        MvPythonEngineTurn::Close();
}

void Shutdown()
{
    if (!Py_IsInitialized())
        return;
    MvConsoleMsg("Shutting down MvPython...");
    g_interruptible = false;
    ShutdownWatch watch(std::chrono::steady_clock::now() +
                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(kThreadWaitSeconds)));
    MvPythonEngineTurn::Close();
    if (g_state.timeSubscriber)
    {
        MvTimeManager::UnregisterSubscriber(g_state.timeSubscriber, 0);
        delete g_state.timeSubscriber;
        g_state.timeSubscriber = nullptr;
    }
    MvPythonAnalysisLanguage::Shutdown();
    MvPythonSignalManager::FreeTable();
    UnregisterModules();
    if (g_state.mainThreadState)
        PyEval_RestoreThread(g_state.mainThreadState);
    g_state.mainThreadState = nullptr;
    // wx.CallAfter binds a Python handler to the application object, which
    // outlives the interpreter: destroyed after it, the handler would crash
    // the program on its way out. A wx.CallLater still waiting would fire
    // into a finalised interpreter: it is stopped.
    if (g_state.wxPythonActive &&
        PyRun_SimpleString("import wx\n"
                           "for _mv_later in list(getattr(wx.CallLater, '_CallLater__instances', ())):\n"
                           "    _mv_later.Stop()\n"
                           "_mv_later = None\n"
                           "_mv_app = getattr(wx, '_mvApp', None)\n"
                           "if _mv_app is not None and hasattr(_mv_app, '_CallAfterId'):\n"
                           "    while _mv_app.Disconnect(-1, -1, _mv_app._CallAfterId):\n"
                           "        pass\n"
                           "wx._mvApp = None\n"
                           "del _mv_app\n") != 0)
        PyErr_Clear();
    const std::string leftBehind = LetGoOfOutlivingThreads();
    g_state.threadsLeftBehind = !leftBehind.empty();
    if (g_state.threadsLeftBehind)
        MvConsoleError("MvPython: scripts' threads still running %g seconds after shut-down began were left behind: %s",
                       kThreadWaitSeconds, leftBehind.c_str());
    const std::vector<std::string> handlersLeft = RunExitHandlers(watch);
    if (!handlersLeft.empty())
    {
        std::string names;
        for (const std::string& name : handlersLeft)
            names += (names.empty() ? "\"" : ", \"") + name + "\"";
        MvConsoleError("MvPython: scripts' exit handlers still running %g seconds after shut-down began were "
                       "stopped or not run: %s",
                       kThreadWaitSeconds, names.c_str());
        g_state.threadsLeftBehind = true;
    }
    watch.SetRunning(std::string(), false);
    g_state.initialised = false;
    // Python's shut-down puts back the default for the SIGINT it knew.
    struct sigaction programs{};
    ::sigaction(SIGINT, nullptr, &programs);
    Py_FinalizeEx();
    ::sigaction(SIGINT, &programs, nullptr);
    g_state.host = nullptr;
}

bool LeftThreadsBehind()
{
    return g_state.threadsLeftBehind;
}

bool IsStarted()
{
    return g_state.initialised && Py_IsInitialized();
}

MvPythonHost& GetHost()
{
    return g_state.host ? *g_state.host : g_defaultHost;
}

void LogVersion()
{
    MvConsoleMsg("MvPython: Using Python version %s", Py_GetVersion());
}

bool IsRunningScript()
{
    return g_scriptDepth > 0;
}

void InterruptScript()
{
    if (g_scriptDepth.load() > 0)
        Interrupt();
}

bool CallFromScript(int (*function)(void*), void* argument)
{
    if (!g_interruptible.load() || g_scriptDepth.load() == 0)
        return false;
    if (Py_AddPendingCall(function, argument) != 0)
        return false;
    // A sleep would hold the call back: only an interrupt ends it.
    Interrupt();
    return true;
}

bool IsWxPythonActive()
{
    return g_state.wxPythonActive;
}

bool IsPrintingError()
{
    return g_state.printingError;
}

bool RefuseSystemExit()
{
    if (!PyErr_Occurred() || !PyErr_ExceptionMatches(PyExc_SystemExit))
        return false;
    PyErr_Clear();
    MvVM::PrintError(MvString(kSystemExitRefusal), true);
    return true;
}

void PrintError()
{
    if (!PyErr_Occurred() || RefuseSystemExit())
        return;
    if (MvPythonShellOutput* shell = GetShell())
    {
        shell->SelectErrorStyle();
        g_state.printingError = true;
        PyErr_Print();
        g_state.printingError = false;
        return;
    }
    MvConsoleSetColour(kColourPythonError);
    g_state.printingError = true;
    PyErr_Print();
    g_state.printingError = false;
    MvConsoleSetColour(kColourDefault);
}

bool ExecuteScript(const MvString& text)
{
    if (!IsStarted())
        return false;
    // The script's own threads may work on the engine while it runs.
    const MvPythonEngineLend lend;
    MvPythonLock lock;
    bool ok = false;
    PyObject* code = Py_CompileStringFlags(text.GetData(), "<stdin>", Py_file_input, nullptr);
    if (code)
    {
        ok = RunCode(code);
        Py_DECREF(code);
    }
    else
        PrintError();
    if (!ok)
        MvConsoleError("Error executing Python script.");
    return ok;
}

bool CallFunction(const MvString& module, const MvString& function, const MvArray<MvString>& args)
{
    if (!IsStarted())
        return false;
    // The script's own threads may work on the engine while it runs.
    const MvPythonEngineLend lend;
    MvPythonLock lock;
    PyObject* imported = PyImport_ImportModule(module.GetData());
    PyObject* callable = imported ? PyObject_GetAttrString(imported, function.GetData()) : nullptr;
    PyObject* arguments = callable ? PyTuple_New(static_cast<Py_ssize_t>(args.Length())) : nullptr;
    bool built = arguments != nullptr;
    for (uint32_t i = 0; built && i < args.Length(); ++i)
    {
        // Bytes that are not UTF-8 still arrive, escaped, instead of failing.
        PyObject* text = PyUnicode_DecodeUTF8(args[i].GetData(), static_cast<Py_ssize_t>(args[i].Length()),
                                              "surrogateescape");
        built = text != nullptr;
        if (built)
            PyTuple_SET_ITEM(arguments, static_cast<Py_ssize_t>(i), text);
    }
    PyObject* result = built ? PyObject_CallObject(callable, arguments) : nullptr;
    const bool ok = result != nullptr;
    if (!ok)
        PrintError();
    Py_XDECREF(result);
    Py_XDECREF(arguments);
    Py_XDECREF(callable);
    Py_XDECREF(imported);
    return ok;
}

bool ExecuteScriptFile(const MvString& path)
{
    // Only a regular file opens, so a folder, a FIFO or a device named
    // x.py is refused at once instead of running empty or blocking; the
    // size bound stops a file that keeps growing.
    const int descriptor = MvFile::OpenRegularForReading(path.GetData());
    if (descriptor < 0)
    {
        MvConsoleError("Unable to open Python file: %s", path.GetData());
        return false;
    }
    std::string text;
    char buffer[65536];
    bool tooLarge = false;
    for (;;)
    {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        if (text.size() + static_cast<size_t>(got) > kMaxScriptFileBytes)
        {
            tooLarge = true;
            break;
        }
        text.append(buffer, static_cast<size_t>(got));
    }
    ::close(descriptor);
    if (tooLarge)
    {
        MvConsoleError("Unable to open Python file: %s (larger than %u MiB)", path.GetData(),
                       static_cast<unsigned>(kMaxScriptFileBytes >> 20));
        return false;
    }
    // CR LF files run like LF files.
    for (char& c : text)
        if (c == '\r')
            c = ' ';
    if (MvConsoleVariable* scriptPath = MvVM::FindConsoleVariable(MvString("py_scriptpath")))
        scriptPath->SetString(path);
    return ExecuteScript(MvString(text.c_str(), static_cast<uint32_t>(text.size())));
}

MvShellLineResult ExecuteShellLine(const MvString& text, bool run)
{
    if (!IsStarted())
        return MvShellLineResult::Error;
    // The script's own threads may work on the engine while it runs.
    const MvPythonEngineLend lend;
    MvPythonLock lock;
    // codeop tells an unfinished input ("x = (1,") from a wrong one.
    PyObject* codeop = PyImport_ImportModule("codeop");
    PyObject* code = codeop ? PyObject_CallMethod(codeop, "compile_command", "sss", text.GetData(), "<stdin>", "single")
                            : nullptr;
    Py_XDECREF(codeop);
    if (!code)
    {
        PrintError();
        return MvShellLineResult::Error;
    }
    if (code == Py_None)
    {
        Py_DECREF(code);
        return MvShellLineResult::Incomplete;
    }
    if (run)
        RunCode(code);
    Py_DECREF(code);
    return run ? MvShellLineResult::Ran : MvShellLineResult::Complete;
}

void EscapePath(MvString& path)
{
    MvString escaped;
    for (uint32_t i = 0; i < path.Length(); ++i)
    {
        const char c = path[i];
        if (c != '\\')
            escaped += c;
        else if (i + 1 < path.Length())
            escaped += "\\\\";
    }
    path = escaped;
}

void DumpState()
{
    if (!IsStarted())
        return;
    MvPythonLock lock;
    MvConsoleMsg("Python state dump:");
    MvConsoleMsg("------------------");
    MvConsoleMsg("sys.path =");
    if (PyObject* path = PySys_GetObject("path"))
        DumpItems(path);
    MvConsoleMsg("sys.builtin_module_names =");
    if (PyObject* names = PySys_GetObject("builtin_module_names"))
        DumpItems(names);
    MvConsoleMsg("sys.modules =");
    if (PyObject* modules = PySys_GetObject("modules"))
        DumpItems(modules);
    MvConsoleMsg("os.environ =");
    for (char** entry = environ; entry && *entry; ++entry)
    {
        const std::string line(*entry);
        const size_t equals = line.find('=');
        MvConsoleMsg("    '%s = %s'", line.substr(0, equals).c_str(),
                     equals == std::string::npos ? "" : line.substr(equals + 1).c_str());
    }
    MvPythonSignalManager::Dump();
    MvPythonAnalysisLanguage::Dump();
    MvConsoleMsg("------------------");
}

}  // namespace MvPython

MV_NAMESPACE_END
