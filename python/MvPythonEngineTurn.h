#pragma once
// The command engine and the session belong to one thread at a time: the
// turn. The thread that started the interpreter has it whenever it is not
// running Python text; while it runs a script or a shell line it lends the
// turn, so that the script's own threads can issue commands, each waiting
// until nobody else works on the engine. Waiting never holds the
// interpreter lock. From shut-down on, commands from other threads are
// refused.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// Held by a module method for as long as it works on the engine.
class MvPythonEngineTurn
{
public:
    MvPythonEngineTurn();
    ~MvPythonEngineTurn();
    MvPythonEngineTurn(const MvPythonEngineTurn&) = delete;
    MvPythonEngineTurn& operator=(const MvPythonEngineTurn&) = delete;

    // False once shut-down has begun: the method must not go on.
    bool IsHeld() const { return m_held; }

    // Start-up gives the calling thread the turn. Close, at the start of
    // shut-down, lets the commands in flight end and refuses every later
    // one, on any thread, until the next Open; a second Close does nothing.
    static void Open();
    static void Close();

private:
    bool m_held;
};

// Lends the caller's turn, if it has it, while it runs Python text; takes
// it back (waiting for it) at the end.
class MvPythonEngineLend
{
public:
    MvPythonEngineLend();
    ~MvPythonEngineLend();
    MvPythonEngineLend(const MvPythonEngineLend&) = delete;
    MvPythonEngineLend& operator=(const MvPythonEngineLend&) = delete;

private:
    int m_depth;
};

MV_NAMESPACE_END
