/*
 * Looks up what a script method works on, an animation or the loaded actor's face graph, and
 * leaves a Python error under the method's name when it is not there. ParsedAnim reads the two
 * names and passes them to Anim.
 */
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "python/MvPythonMethodCall.h"

#include "runtime/core/MvLog.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

MvAnim* MvPythonMethodCall::Anim(const char* group, const char* name, bool quiet) const
{
    if (quiet)
    {
        // Lives until the return has been evaluated, so the lookup runs muted.
        Logging::MvLogSuppressor muted;
        return MvPythonResults::Anim(m_name, group, name);
    }
    return MvPythonResults::Anim(m_name, group, name);
}

MvAnim* MvPythonMethodCall::ParsedAnim(PyObject* args, bool quiet) const
{
    const char* group = nullptr;
    const char* name = nullptr;
    if (!Parse(args, "ss", &group, &name))
        return nullptr;
    return Anim(group, name, quiet);
}

MvCompiledFaceGraph* MvPythonMethodCall::Graph() const
{
    MvCompiledFaceGraph* graph = nullptr;
    if (!MvSessionProxy::GetCompiledFaceGraph(graph) || !graph)
        Raise("no actor loaded!");
    return graph;
}

MV_NAMESPACE_END
