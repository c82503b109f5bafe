// The MvStudio methods over the render asset: its name (kept by the
// session), and what the 3D preview answers about it through the session's
// query notifications: validity, skeletal animations, the preview
// animation settings and the skeletal animation tree. Without a view that
// answers, each query gives its initial value.

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "python/MvPythonMethodTables.h"

#include "python/MvPythonMethodCall.h"
#include "python/MvPythonResults.h"
#include "runtime/animation/MvPreviewAnimationSettings.h"
#include "runtime/animation/MvRange.h"
#include "session/MvPreviewRecords.h"
#include "session/MvRenderAssetAnimationInfo.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

namespace {

using namespace MvPythonResults;

// The words of the previewanim command's blend modes.
const char* BlendModeText(int32_t mode)
{
    // Each case returns a string literal, so the caller never frees the result and never gets
    // null. An unlisted mode, say 7, becomes "<INVALID>" instead of an error, so one odd value
    // doesn't stop the other settings from being read.
    switch (mode)
    {
    case 0: return "movara";
    case 1: return "normal";
    default: return "<INVALID>";
    }
}

// The session after the no-actor test; null with the error set.
MvStudioSession* SessionWithActor(const MvPythonMethodCall& call)
{
    // The actor test comes first because it is what raises the Python error; callers only need to
    // pass the null on.
    if (!call.Actor())
        return nullptr;
    return MvSessionProxy::GetSession();
}

PyObject* GetRenderAssetName(PyObject*, PyObject*)
{
    const MvPythonMethodCall call("getRenderAssetName");
    MvString name;
    if (!call.Actor())
        return nullptr;
    // The actor test above has already passed, so this covers the name itself not being
    // obtainable, and reports it with the same text.
    if (!MvSessionProxy::GetRenderAssetName(name))
        return call.Raise("no actor loaded!");
    return Text(name);
}

PyObject* SetRenderAssetName(PyObject*, PyObject* args)
{
    const MvPythonMethodCall call("setRenderAssetName");
    const char* name = nullptr;
    // The parsed pointer refers to memory owned by the Python string inside args. It stays valid
    // for this call only and must not be kept. Parsing before the actor test also means that a bad
    // argument is reported first, even when no actor is loaded.
    if (!call.Parse(args, "s", &name))
        return nullptr;
    if (!call.Actor())
        return nullptr;
    if (!MvSessionProxy::SetRenderAssetName(MvString(name)))
        return call.Raise("failed to set render asset name!");
    Py_RETURN_NONE;
}

PyObject* IsRenderAssetValid(PyObject*, PyObject*)
{
    const MvPythonMethodCall call("isRenderAssetValid");
    MvStudioSession* session = SessionWithActor(call);
    if (!session)
        return nullptr;
    // The variable must start out false, because the notification reports only through this
    // reference and may leave it unwritten.
    bool valid = false;
    session->OnIsRenderAssetValid(nullptr, valid);
    return PyBool_FromLong(valid);
}

PyObject* RenderAssetHasSkeletalAnimationTree(PyObject*, PyObject*)
{
    const MvPythonMethodCall call("renderAssetHasSkeletalAnimationTree");
    MvStudioSession* session = SessionWithActor(call);
    if (!session)
        return nullptr;
    bool has = false;
    session->OnRenderAssetHasSkeletalAnimationTree(nullptr, has);
    return PyBool_FromLong(has);
}

PyObject* GetRenderAssetAnimationInfo(PyObject*, PyObject*)
{
    const MvPythonMethodCall call("getRenderAssetAnimationInfo");
    MvStudioSession* session = SessionWithActor(call);
    if (!session)
        return nullptr;
    MvArray<MvRenderAssetAnimationInfo> info;
    session->OnGetRenderAssetAnimationInfo(nullptr, info);
    // The array is filled completely before the list is built, so its length is fixed while the
    // items are made. An empty array gives an empty list, not None, and scripts can loop over the
    // answer without a test.
    return List(info.Length(), call.Name(), [&](uint32_t i) {
        // The N code hands the new text reference over to the tuple; with O it would gain an extra
        // reference and leak. If the text could not be made, the whole tuple is null and List
        // drops the partly built list.
        return Py_BuildValue("(Nf)", Text(info[i].name), static_cast<double>(info[i].length));
    });
}

PyObject* GetPreviewAnimationSettings(PyObject*, PyObject*)
{
    const MvPythonMethodCall call("getPreviewAnimationSettings");
    MvStudioSession* session = SessionWithActor(call);
    if (!session)
        return nullptr;
    MvPreviewAnimationSettings settings;
    session->OnGetPreviewAnimationSettings(nullptr, settings);
    // Scripts receive seven values by position: blend mode, animation name, length, start,
    // blend-in, blend-out and loop. Changing the order breaks code that unpacks the tuple. The two
    // N items are new references that the tuple takes over, while the s item is copied from the
    // literal.
    return Py_BuildValue("(sNffffN)", BlendModeText(settings.GetBlendMode()), Text(settings.GetAnimName()),
                         static_cast<double>(settings.GetLength()), static_cast<double>(settings.GetStart()),
                         static_cast<double>(settings.GetBlendIn()), static_cast<double>(settings.GetBlendOut()),
                         PyBool_FromLong(settings.GetLoop()));
}

// (animation name, start, blend-in, blend-out, duration scale, magnitude
// scale) of one entry of the skeletal animation tree.
PyObject* MvPythonSkeletalAnimationEntryTuple(const MvAnimationTreeEntry& entry)
{
    // The f code reads a double from the variable arguments, hence the casts. The order of the six
    // values is what scripts index by, so it has to stay the same for the three tree queries that
    // share this function.
    return Py_BuildValue("(Nfffff)", Text(entry.animationName), static_cast<double>(entry.startTime),
                         static_cast<double>(entry.blendInTime), static_cast<double>(entry.blendOutTime),
                         static_cast<double>(entry.durationScale), static_cast<double>(entry.magnitudeScale));
}

// Shared body of the three tree queries: it finds the session, lets the given callable fill an
// array, then turns each entry into a tuple. The callable runs only when there is a session, and
// it runs before this function returns, so callers may capture their own locals by reference.
template <typename Query>
PyObject* TreeEntries(const MvPythonMethodCall& call, Query query)
{
    MvStudioSession* session = SessionWithActor(call);
    if (!session)
        return nullptr;
    MvArray<MvAnimationTreeEntry> entries;
    query(*session, entries);
    return List(entries.Length(), call.Name(), [&](uint32_t i) { return MvPythonSkeletalAnimationEntryTuple(entries[i]); });
}

PyObject* GetSkeletalAnimationTreeAnims(PyObject*, PyObject*)
{
    const MvPythonMethodCall call("getSkeletalAnimationTreeAnims");
    // Nothing is captured because this query has no arguments; the session and the output array
    // both come in as parameters.
    return TreeEntries(call, [](MvStudioSession& session, MvArray<MvAnimationTreeEntry>& out) {
        session.OnGetSkeletalAnimationTreeAnims(nullptr, out);
    });
}

PyObject* GetSkeletalAnimationTreeAnimsContainingTime(PyObject*, PyObject* args)
{
    const MvPythonMethodCall call("getSkeletalAnimationTreeAnimsContainingTime");
    float time = 0.0f;
    // Parsing stays outside TreeEntries, so a bad time is reported before the actor is looked up,
    // and the callable only ever sees a parsed value.
    if (!call.Parse(args, "f", &time))
        return nullptr;
    return TreeEntries(call,
                       [&](MvStudioSession& session, MvArray<MvAnimationTreeEntry>& out) {
                           session.OnGetSkeletalAnimationTreeAnimsContainingTime(nullptr, time, out);
                       });
}

PyObject* GetSkeletalAnimationTreeAnimsInTimeRange(PyObject*, PyObject* args)
{
    const MvPythonMethodCall call("getSkeletalAnimationTreeAnimsInTimeRange");
    float start = 0.0f, end = 0.0f;
    if (!call.Parse(args, "ff", &start, &end))
        return nullptr;
    // Scripts may give the two times in either order; the smaller one becomes the first bound. For
    // example, start 8 and end 3 give MvRange(3, 8), while equal times such as 4 and 4 take the
    // other branch and give MvRange(4, 4).
    const MvRange range = end < start ? MvRange(end, start) : MvRange(start, end);
    return TreeEntries(call,
                       [&](MvStudioSession& session, MvArray<MvAnimationTreeEntry>& out) {
                           session.OnGetSkeletalAnimationTreeAnimsInTimeRange(nullptr, range, out);
                       });
}

// The flags must match how each function uses its second parameter: METH_NOARGS passes null there,
// so a function that parses args needs METH_VARARGS. The null entry at the end stops Python's walk
// through the table.
PyMethodDef g_methods[] = {
    {"getRenderAssetName", GetRenderAssetName, METH_NOARGS,
     "getRenderAssetName() -> string\n\nReturns the name of the render asset associated with the current actor or "
     "throws an exception."},
    {"setRenderAssetName", SetRenderAssetName, METH_VARARGS,
     "setRenderAssetName(string) -> Nothing\n\nSets the name of the render asset associated with the current actor or "
     "throws an exception."},
    {"isRenderAssetValid", IsRenderAssetValid, METH_NOARGS,
     "isRenderAssetValid() -> boolean\n\nReturns True if the render asset associated with the current actor is valid, "
     "False if not, or throws an exception."},
    {"renderAssetHasSkeletalAnimationTree", RenderAssetHasSkeletalAnimationTree, METH_NOARGS,
     "renderAssetHasSkeletalAnimationTree() -> boolean\n\nReturns True if the render asset associated with the current "
     "actor has a skeletal animation tree, False if not, or throws an exception."},
    {"getRenderAssetAnimationInfo", GetRenderAssetAnimationInfo, METH_NOARGS,
     "getRenderAssetAnimationInfo() -> list(tuple)\n\nReturns a list of tuples each containing the name and length of "
     "an animation available in the render asset."},
    {"getPreviewAnimationSettings", GetPreviewAnimationSettings, METH_NOARGS,
     "Used by MvAnimation. Prefer MvAnimation.PreviewAnimationSettings()"},
    {"getSkeletalAnimationTreeAnims", GetSkeletalAnimationTreeAnims, METH_NOARGS,
     "getSkeletalAnimationTreeAnims() -> list(tuple)\n\nReturns a list of tuples each containing the name and "
     "attributes of an animation contained in the skeletal animation tree."},
    {"getSkeletalAnimationTreeAnimsContainingTime", GetSkeletalAnimationTreeAnimsContainingTime, METH_VARARGS,
     "getSkeletalAnimationTreeAnimsContainingTime() -> list(tuple)\n\nReturns a list of tuples each containing the "
     "name and attributes of an animation contained in the skeletal animation tree whose bounds contain the specified "
     "time."},
    {"getSkeletalAnimationTreeAnimsInTimeRange", GetSkeletalAnimationTreeAnimsInTimeRange, METH_VARARGS,
     "getSkeletalAnimationTreeAnimsInTimeRange() -> list(tuple)\n\nReturns a list of tuples each containing the name "
     "and attributes of an animation contained in the skeletal animation tree whose bounds intersect the specified "
     "time range."},
    {nullptr, nullptr, 0, nullptr},
};

}  // namespace

PyMethodDef* MvPythonRenderAssetQueryMethods()
{
    return g_methods;
}

MV_NAMESPACE_END
