#pragma once
// Holds the interpreter lock for its lifetime. Every entry from the program
// into Python makes one on the stack; holders nest. Before start-up has
// handed the lock back the main thread owns it and a holder takes nothing.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvPythonLock
{
public:
    MvPythonLock();
    ~MvPythonLock();
    MvPythonLock(const MvPythonLock&) = delete;
    MvPythonLock& operator=(const MvPythonLock&) = delete;

private:
    int m_state;  // a PyGILState_STATE
    bool m_taken;
};

MV_NAMESPACE_END
