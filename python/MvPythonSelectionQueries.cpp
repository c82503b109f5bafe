// The MvStudio methods that tell scripts what the user works on: the actor's
// file and name, the selected animation, curves, keys and face-graph nodes,
// and the locking of the selected keys' tangents.

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "python/MvPythonMethodTables.h"

#include "python/MvPythonLock.h"
#include "python/MvPythonMethodCall.h"
#include "python/MvPythonResults.h"
#include "runtime/animation/MvAnim.h"
#include "session/MvAnimController.h"
#include "session/MvSessionProxy.h"
#include "session/MvSessionProxyKeySelection.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

namespace {

using namespace MvPythonResults;

// Turns engine names into a Python list of strings, converting one name per index. An empty
// selection gives an empty list, not an error.
PyObject* NameList(const MvArray<MvName>& names, const char* method)
{
    return List(names.Length(), method, [&](uint32_t i) { return Text(names[i].GetAsString()); });
}

PyObject* GetActorPath(PyObject*, PyObject*)
{
    // The call object carries the method's name, so Raise can put it into the error without each
    // line repeating it.
    const MvPythonMethodCall call("getActorPath");
    // Filled through the reference; its content is used only when the query returns true.
    MvString path;
    if (!MvSessionProxy::GetActorPath(path))
        return call.Raise("no actor loaded!");
    return Text(path);
}

PyObject* GetActorName(PyObject*, PyObject*)
{
    const MvPythonMethodCall call("getActorName");
    MvString name;
    if (!MvSessionProxy::GetActorName(name))
        return call.Raise("no actor loaded!");
    return Text(name);
}

PyObject* GetSelectedAnimation(PyObject*, PyObject*)
{
    const MvPythonMethodCall call("getSelectedAnim");
    MvString group, anim;
    // The message has named the method this way since scripts first met it.
    if (!MvSessionProxy::GetSelectedAnimGroup(group) || !MvSessionProxy::GetSelectedAnim(anim))
        return call.Raise("no actor loaded!");
    // "N" hands over the new references that Text returns, so nothing is released here. With "O"
    // the tuple would take references of its own and both strings would leak.
    return Py_BuildValue("(NN)", Text(group), Text(anim));
}

PyObject* GetSelectedCurves(PyObject*, PyObject*)
{
    const MvPythonMethodCall call("getSelectedCurves");
    // The query's false result means there is no actor; an actor with no curves selected is a
    // success with an empty array.
    MvArray<MvName> names;
    if (!MvSessionProxy::GetSelectedAnimCurves(names))
        return call.Raise("no actor loaded!");
    return NameList(names, call.Name());
}

// The session reports selected keys for all curves at once, as two parallel arrays; this keeps the
// ones on the named curve. With curves {2, 5, 2} and keys {0, 1, 4}, asking for curve 2 gives (0,
// 4).
PyObject* GetSelectedKeys(PyObject*, PyObject* args)
{
    const MvPythonMethodCall call("getSelectedKeys");
    const char* name = nullptr;
    if (!call.Parse(args, "s", &name))
        return nullptr;
    // A negative index means the name was not found, so the sign is tested before the cast to
    // unsigned; cast first, -1 would become a huge index.
    const int32_t curve = MvSessionProxy::GetAnimCurveIndex(MvName(name));
    MvArray<int32_t> curves, keys;
    if (curve < 0 || !MvSessionProxy::IsValidAnimCurveIndex(static_cast<uint32_t>(curve)) ||
        !MvSessionProxy::GetSelectedKeys(curves, keys))
        return call.Raise("curve does not exist or no actor loaded!");
    MvArray<int32_t> selected;
    // Stops at the shorter array, so a pair is read only where both halves exist. Keys keep the
    // order in which the session listed them.
    for (uint32_t i = 0; i < curves.Length() && i < keys.Length(); ++i)
        if (curves[i] == curve)
            selected.PushBack(keys[i]);
    // No matching keys gives an empty tuple, so a script can tell an unselected curve from a
    // missing one, which raises.
    return Tuple(selected.Length(), [&](uint32_t i) { return PyLong_FromLong(selected[i]); });
}

// Directly on the edited animation: no command, no undo, and the actor is
// not marked modified.
PyObject* SetSelectedKeyTangentsLocked(bool locked)
{
    // Taken directly because this method raises nothing of its own and so needs no call object
    // with a name.
    MvPythonLock lock;
    MvStudioSession* session = MvSessionProxy::GetSession();
    // False is returned only when there is no session; a missing animation does not change the
    // result.
    if (!session)
        Py_RETURN_FALSE;
    MvAnimController& controller = session->GetAnimController();
    // The controller is asked to act only when an animation is being edited and has its
    // editor-only data. Both tests are needed in this order, since the second goes through the
    // first one's pointer.
    if (controller.GetAnim() && controller.GetAnim()->GetEditorOnlyData())
        controller.SetSelectedKeysTangentsLocked(locked);
    // Runs whether or not the tangents were touched.
    MvSessionProxy::Refresh();
    Py_RETURN_TRUE;
}

PyObject* LockSelectedKeyTangents(PyObject*, PyObject*)
{
    return SetSelectedKeyTangentsLocked(true);
}

PyObject* UnlockSelectedKeyTangents(PyObject*, PyObject*)
{
    return SetSelectedKeyTangentsLocked(false);
}

PyObject* GetSelectedFaceGraphNodeGroup(PyObject*, PyObject*)
{
    const MvPythonMethodCall call("getSelectedFaceGraphNodeGroup");
    // A successful query may leave this empty, and the script then receives an empty string.
    MvString group;
    if (!MvSessionProxy::GetSelectedFaceGraphNodeGroup(group))
        return call.Raise("no actor loaded!");
    return Text(group);
}

PyObject* GetSelectedFaceGraphNodes(PyObject*, PyObject*)
{
    const MvPythonMethodCall call("getSelectedFaceGraphNodes");
    MvArray<MvName> names;
    if (!MvSessionProxy::GetSelectedFaceGraphNodes(names))
        return call.Raise("no actor loaded!");
    // call.Name() gives the list builder the same method name that the error above uses, so a
    // failure in either place names the same method.
    return NameList(names, call.Name());
}

PyObject* GetSelectedFaceGraphNodeLink(PyObject*, PyObject*)
{
    const MvPythonMethodCall call("getSelectedFaceGraphNodeLink");
    MvString first, second;
    if (!MvSessionProxy::GetSelectedFaceGraphNodeLink(first, second))
        return call.Raise("no actor loaded!");
    // The order matters to scripts: first fills slot 0, which the help text calls inputName, and
    // second fills slot 1, outputName. The references are handed over with "N" as in
    // GetSelectedAnimation.
    return Py_BuildValue("(NN)", Text(first), Text(second));
}

// The first column is the name scripts call, and it can differ from the name in the error text, as
// with getSelectedAnimation. Only getSelectedKeys takes arguments; METH_NOARGS makes Python itself
// reject arguments to the others.
PyMethodDef g_methods[] = {
    {"getActorPath", GetActorPath, METH_NOARGS,
     "getActorPath() -> string\n\nReturns the path to the .movara file the actor was loaded from."},
    {"getActorName", GetActorName, METH_NOARGS,
     "getActorName() -> string\n\nReturns the name of the currently loaded actor."},
    {"getSelectedAnimation", GetSelectedAnimation, METH_NOARGS,
     "Prefer getSelectedAnimGroupName() or getSelectAnimName()"},
    {"getSelectedCurves", GetSelectedCurves, METH_NOARGS,
     "getSelectedCurves() -> list(string)\n\nReturns a list containing the names of the currently selected animation "
     "curves."},
    {"getSelectedKeys", GetSelectedKeys, METH_VARARGS,
     "getSelectedKeys(string) -> tuple\n\nReturns the key indices of the currently selected keys in a tuple.\n\n"
     "curveName [string] -- name of the curve to poll for selected keys."},
    {"unlockSelectedKeyTangents", UnlockSelectedKeyTangents, METH_NOARGS,
     "unlockSelectedKeyTangents() -> boolean\n\nUnlocks the tangents of the selected keys. Returns True if "
     "successful."},
    {"lockSelectedKeyTangents", LockSelectedKeyTangents, METH_NOARGS,
     "lockSelectedKeyTangents() -> boolean\n\nLocks the tangents of the selected keys. Returns True if successful."},
    {"getSelectedFaceGraphNodeGroup", GetSelectedFaceGraphNodeGroup, METH_NOARGS,
     "getSelectedFaceGraphNodeGroup() -> string\n\nReturns the name of the selected Face Graph node group."},
    {"getSelectedFaceGraphNodes", GetSelectedFaceGraphNodes, METH_NOARGS,
     "getSelectedFaceGraphNodes() -> list(string)\n\nReturns a list containing the names of the selected Face Graph "
     "nodes."},
    {"getSelectedFaceGraphNodeLink", GetSelectedFaceGraphNodeLink, METH_NOARGS,
     "getSelectedFaceGraphNodeLink() -> tuple\n\nReturns a tuple containing the currently selected link in the Face "
     "Graph in the form (inputName, outputName)."},
    {nullptr, nullptr, 0, nullptr},
};

}  // namespace

// The rows must stay in place while Python uses the functions made from them, which static storage
// ensures.
PyMethodDef* MvPythonSelectionQueryMethods()
{
    return g_methods;
}

MV_NAMESPACE_END
