#pragma once
// The opening the MvStudio methods share: the interpreter lock for the
// whole call, the method's name for every error it raises, its positional
// arguments, and the actor, animation or compiled face graph it works on.
// Each step raises the method's own error and answers null or false.
// Include after Python.h.

#include <utility>

#include "python/MvPythonLock.h"
#include "python/MvPythonResults.h"

MV_NAMESPACE_BEGIN

class MvCompiledFaceGraph;

class MvPythonMethodCall
{
public:
    explicit MvPythonMethodCall(const char* name) : m_name(name) {}
    MvPythonMethodCall(const MvPythonMethodCall&) = delete;
    MvPythonMethodCall& operator=(const MvPythonMethodCall&) = delete;

    const char* Name() const { return m_name; }

    // The parser's own error stands when it fails.
    template <typename... Out>
    bool Parse(PyObject* args, const char* format, Out... out) const
    {
        return PyArg_ParseTuple(args, format, out...) != 0;
    }

    // Null with "<method>: <reason>" set.
    PyObject* Raise(const char* reason, PyObject* type = PyExc_RuntimeError) const
    {
        return MvPythonResults::Raise(m_name, reason, type);
    }

    // The loaded actor; else "no actor loaded!".
    MvActor* Actor() const { return MvPythonResults::Actor(m_name); }
    // The animation; else "no actor loaded!" or "animation does not
    // exist!". Quiet looks it up with the runtime's log muted.
    MvAnim* Anim(const char* group, const char* name, bool quiet = false) const;
    // Group and animation names ("ss"), then the animation.
    MvAnim* ParsedAnim(PyObject* args, bool quiet = false) const;
    // The loaded actor's compiled face graph; else "no actor loaded!".
    MvCompiledFaceGraph* Graph() const;

private:
    MvPythonLock m_lock;
    const char* m_name;
};

MV_NAMESPACE_END
