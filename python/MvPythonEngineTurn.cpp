#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "python/MvPythonEngineTurn.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

MV_NAMESPACE_BEGIN

namespace {

// How long shut-down waits for commands that lent their turn to a script.
constexpr std::chrono::seconds kShutdownWait(5);

struct Turn
{
    std::atomic<bool> busy{false};
    std::atomic<int> waiters{0};
    std::atomic<bool> open{false};
    std::atomic<bool> closed{false};
    std::mutex mutex;
    std::condition_variable changed;
    int lent = 0;  // turns lent by threads that will take them back
};

Turn g_turn;
// How often this thread holds the turn (methods nest).
thread_local int t_depth = 0;

bool TryTake()
{
    bool expected = false;
    return g_turn.busy.compare_exchange_strong(expected, true);
}

void Give()
{
    g_turn.busy.store(false);
    if (g_turn.waiters.load() > 0)
    {
        std::lock_guard<std::mutex> guard(g_turn.mutex);
        g_turn.changed.notify_all();
    }
}

// Waits for the turn without the interpreter lock; false when refused.
bool Take(bool refuseWhenClosed)
{
    if (refuseWhenClosed && g_turn.closed.load())
        return false;
    if (TryTake())
        return true;
    {
        std::lock_guard<std::mutex> guard(g_turn.mutex);
        ++g_turn.waiters;
    }
    PyThreadState* saved = PyGILState_Check() ? PyEval_SaveThread() : nullptr;
    bool taken = false;
    {
        std::unique_lock<std::mutex> lock(g_turn.mutex);
        g_turn.changed.wait(lock, [&] {
            if (refuseWhenClosed && g_turn.closed.load())
                return true;
            taken = TryTake();
            return taken;
        });
    }
    // A waiter counts until it holds the interpreter lock again: shut-down
    // must not finalise the interpreter under a thread about to return to it.
    if (saved)
        PyEval_RestoreThread(saved);
    {
        std::lock_guard<std::mutex> guard(g_turn.mutex);
        --g_turn.waiters;
        g_turn.changed.notify_all();
    }
    return taken;
}

}  // namespace

MvPythonEngineTurn::MvPythonEngineTurn() : m_held(true)
{
    if (g_turn.closed.load())
    {
        m_held = false;
        return;
    }
    // Without a running interpreter there are no other threads.
    if (!g_turn.open.load())
        return;
    if (t_depth == 0 && !Take(true))
    {
        m_held = false;
        return;
    }
    ++t_depth;
}

MvPythonEngineTurn::~MvPythonEngineTurn()
{
    if (!m_held || t_depth == 0)
        return;
    if (--t_depth == 0)
        Give();
}

void MvPythonEngineTurn::Open()
{
    g_turn.closed.store(false);
    g_turn.lent = 0;
    g_turn.busy.store(true);
    t_depth = 1;
    g_turn.open.store(true);
}

void MvPythonEngineTurn::Close()
{
    if (!g_turn.open.load() || g_turn.closed.exchange(true))
        return;
    {
        // Wake the threads waiting for a turn: they are refused now.
        std::lock_guard<std::mutex> guard(g_turn.mutex);
        g_turn.changed.notify_all();
    }
    // Commands that lent their turn to a script finish first.
    if (t_depth > 0)
        Give();
    {
        PyThreadState* saved = PyGILState_Check() ? PyEval_SaveThread() : nullptr;
        std::unique_lock<std::mutex> lock(g_turn.mutex);
        g_turn.changed.wait_for(lock, kShutdownWait, [] { return g_turn.lent == 0; });
        // The refused threads are back in Python (no waiting has a limit:
        // each needs only the interpreter lock, which nobody here holds).
        g_turn.changed.wait(lock, [] { return g_turn.waiters.load() == 0; });
        lock.unlock();
        if (saved)
            PyEval_RestoreThread(saved);
    }
    Take(false);
    t_depth = 0;
    g_turn.open.store(false);
}

MvPythonEngineLend::MvPythonEngineLend() : m_depth(0)
{
    if (!g_turn.open.load() || t_depth == 0)
        return;
    m_depth = t_depth;
    t_depth = 0;
    {
        std::lock_guard<std::mutex> guard(g_turn.mutex);
        ++g_turn.lent;
    }
    Give();
}

MvPythonEngineLend::~MvPythonEngineLend()
{
    if (m_depth == 0)
        return;
    Take(false);
    t_depth = m_depth;
    std::lock_guard<std::mutex> guard(g_turn.mutex);
    --g_turn.lent;
    g_turn.changed.notify_all();
}

MV_NAMESPACE_END
