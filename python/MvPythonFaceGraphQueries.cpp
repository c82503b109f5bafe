// The MvStudio methods that read the phoneme inventory and the loaded
// actor's face graph: phoneme records, the phoneme mapping, the compiled
// graph's nodes with their properties and slider values, bone names and
// camera names, and the pose and frame data of the bone and frame modules.

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <cstdio>

#include "python/MvPythonMethodTables.h"

#include "python/MvPythonLock.h"
#include "python/MvPythonMethodCall.h"
#include "python/MvPythonResults.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvActorInstance.h"
#include "runtime/actor/MvBone.h"
#include "runtime/actor/MvCompiledFaceGraph.h"
#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/actor/MvLinkFn.h"
#include "runtime/animation/MvPhonemeInfo.h"
#include "runtime/animation/MvPhonemeMap.h"
#include "session/MvCamera.h"
#include "session/MvCameraManager.h"
#include "session/MvSessionProxy.h"
#include "session/MvSkeleton.h"
#include "session/MvStudioSession.h"

// Copies engine state into plain Python tuples, lists, strings and numbers, so a result keeps no
// link to the engine. Apart from the registry method, each entry point names itself in an
// MvPythonMethodCall, parses its arguments if it has any, fetches the graph, actor or skeleton,
// and returns null at the first step that fails. Results are then built by index, one lambda call
// per element. Node queries mostly read the compiled graph, while the bones of a pose come from
// the actor's own face graph and skeletons come through the session. The method table at the end
// ties the functions to their Python names.
MV_NAMESPACE_BEGIN

namespace {

using namespace MvPythonResults;

// Sets both the length of the registry tuple and the range check on ids, so valid ids run from 0
// to 64.
constexpr int32_t kNumPhonemes = 65;
// The register channel the studio's node sliders write (channel 0 is the
// animation's).
constexpr uint32_t kSliderChannel = 1;

// Indexed by a compiled node's type number, so the order matters: a new kind has to be added at
// the position of its number.
const char* const kNodeTypeNames[] = {
    "MvCombinerNode",       "MvDeltaNode",       "MvCurrentTimeNode",       "MvGenericTargetNode",
    "MvBonePoseNode",       "MvMorphTargetNode", "MvMaterialParameterNode", "FUnrealMovaraMaterialParameterNode",
    "FUnrealMovaraMorphNode", "MvBoneWeightNode",
};
// Indexed by a node's inputOperation; scripts see these words, not the numbers.
const char* const kInputOperationNames[] = {"sum", "multiply", "max", "min"};
const char* const kPropertyTypeNames[] = {"integer", "boolean", "real", "string", "choice"};

// N is deduced from the array, so the bound follows the table when names are added. The negative
// test comes before the cast, which would turn -1 into a huge index. With the four input
// operations, index 3 gives "min" and index 4 gives the empty string.
template <size_t N>
const char* NameAt(const char* const (&names)[N], int32_t index)
{
    return index >= 0 && static_cast<size_t>(index) < N ? names[index] : "";
}

PyObject* GetPhonemeRegistry(PyObject*, PyObject*)
{
    MvPythonLock lock;
    // The position in the tuple equals the phoneme id, which is also the first field of each
    // record. The "N" format hands the new text references over to the record, so they need no
    // release here.
    return Tuple(kNumPhonemes, [](uint32_t i) {
        const MvPhonemeInfo& info = MvGetPhonemeInfo(static_cast<MvPhoneme>(i));
        return Py_BuildValue("(iNNNff)", static_cast<int>(i), WideText(info.name), WideText(info.ipa),
                             WideText(info.sampa), static_cast<double>(info.meanDuration),
                             static_cast<double>(info.durationSpread));
    });
}

// The record of a parsed phoneme id, or null with the range error raised.
const MvPhonemeInfo* PhonemeRecord(PyObject* args, const MvPythonMethodCall& call)
{
    int id = 0;
    if (!call.Parse(args, "i", &id))
        return nullptr;
    // Ids 0 and 64 pass, -1 and 65 raise. The check has to precede the cast to MvPhoneme, since
    // the lookup below gets no other range test here.
    if (id < 0 || id >= kNumPhonemes)
    {
        call.Raise("phoneme id out of range!");
        return nullptr;
    }
    // The pointer refers to the inventory's own record; callers read it and must not delete it.
    return &MvGetPhonemeInfoRecord(static_cast<MvPhoneme>(id));
}

PyObject* GetPhonemeClass(PyObject*, PyObject* args)
{
    const MvPythonMethodCall call("getPhonemeClass");
    const MvPhonemeInfo* info = PhonemeRecord(args, call);
    // A null record means the error is already raised, so null is passed straight on to Python.
    return info ? WideText(MvGetPhonemeClassInfo(info->phonemeClass).name) : nullptr;
}

PyObject* GetPhonemeSampleWords(PyObject*, PyObject* args)
{
    const MvPythonMethodCall call("getPhonemeSampleWords");
    const MvPhonemeInfo* info = PhonemeRecord(args, call);
    return info ? WideText(info->sampleWords) : nullptr;
}

PyObject* GetPhonemeClassification(PyObject*, PyObject* args)
{
    const MvPythonMethodCall call("getPhonemeClassification");
    const MvPhonemeInfo* info = PhonemeRecord(args, call);
    return info ? WideText(info->classification) : nullptr;
}

PyObject* GetPhonemeMap(PyObject*, PyObject*)
{
    const MvPythonMethodCall call("getPhonemeMap");
    MvPhonemeMap map;
    // A missing actor and a failed map query share one error. The actor is tested first, so the
    // map is requested only when there is one.
    if (!MvSessionProxy::GetCurrentActor() || !MvSessionProxy::GetPhonemeMap(map))
        return call.Raise("no actor loaded or actor has no valid phoneme map!");
    // Entries keep the map's order as (phoneme id, target name, amount); a phoneme that maps to
    // several targets shows up once for each entry.
    return Tuple(map.GetNumMappingEntries(), [&](uint32_t i) {
        const MvPhonemeMappingEntry& entry = map.GetMappingEntry(i);
        return Py_BuildValue("(iNf)", entry.phoneme, Text(entry.target.GetAsString()),
                             static_cast<double>(entry.amount));
    });
}

PyObject* GetFaceGraphNodeNames(PyObject*, PyObject*)
{
    const MvPythonMethodCall call("getFaceGraphNodeNames");
    MvCompiledFaceGraph* graph = call.Graph();
    if (!graph)
        return nullptr;
    // Names come in compiled node order, the same order getFaceGraphFrame uses, so the two results
    // can be matched by index.
    return List(graph->GetNumNodes(), call.Name(), [&](uint32_t i) { return Text(graph->names[i].GetAsString()); });
}

// Describes one input link as (source node name, link function name, ((parameter name, value),
// ...)).
PyObject* LinkTuple(const MvCompiledFaceGraph& graph, const MvCompiledFaceGraphLink& link)
{
    const MvLinkFn* function = MvLinkFn::FindLinkFnByType(link.linkFnType);
    // An unknown link function type has no parameter names to ask for, so the count becomes 0 and
    // the lambda, which dereferences function, is not run. The link is still reported, with an
    // empty function name.
    const uint32_t count = function ? static_cast<uint32_t>(function->GetNumParams()) : 0;
    PyObject* params = Tuple(count, [&](uint32_t p) {
        // The function decides how many parameters are listed, but the link stores only kNumParams
        // values. Parameters past that end are reported as 0.0 and the array is not read beyond
        // its size.
        const double value = p < MvCompiledFaceGraphLink::kNumParams ? link.params[p] : 0.0;
        return Py_BuildValue("(Nf)", Text(function->GetParamName(static_cast<int32_t>(p))), value);
    });
    // A source index outside the graph gives an empty name and leaves the other inputs of the node
    // readable.
    const MvString source =
        link.source < graph.GetNumNodes() ? graph.names[link.source].GetAsString() : MvString();
    return Py_BuildValue("(NNN)", Text(source), Text(function ? function->GetNameAsString() : MvString()), params);
}

// Flattens a property of any type to text; the type name that goes out beside it tells the script
// how to read the text back.
MvString PropertyValueText(const MvFaceGraphNodeUserProperty& property)
{
    char buffer[64];
    switch (property.GetType())
    {
    case MvFaceGraphNodeUserProperty::UPT_Integer:
        std::snprintf(buffer, sizeof buffer, "%d", property.GetIntegerValue());
        return MvString(buffer);
    case MvFaceGraphNodeUserProperty::UPT_Boolean:
        return MvString(property.GetBoolValue() ? "True" : "False");
    case MvFaceGraphNodeUserProperty::UPT_Real:
        // "%f" writes six decimals, so 0.5 becomes "0.500000" and 0.0000001 becomes "0.000000".
        // The largest float needs 48 bytes with sign and terminator, which fits the buffer.
        std::snprintf(buffer, sizeof buffer, "%f", static_cast<double>(property.GetRealValue()));
        return MvString(buffer);
    case MvFaceGraphNodeUserProperty::UPT_String:
        return property.GetStringValue();
    case MvFaceGraphNodeUserProperty::UPT_Choice:
    {
        // A choice stores the index of its selected string. With three strings, 1 gives the second
        // one, while 3 or -1 gives empty text.
        const int32_t selected = property.GetIntegerValue();
        if (selected >= 0 && static_cast<uint32_t>(selected) < property.GetNumStrings())
            return property.GetString(static_cast<uint32_t>(selected));
        return MvString();
    }
    default:
        return MvString("INVALID");
    }
}

// Returns (type name, (min, max), input operation, inputs, user properties), a layout fixed by the
// format string at the end. Scripts unpack it by position, so a change of order changes the
// interface.
PyObject* GetFaceGraphNodeProperties(PyObject*, PyObject* args)
{
    const MvPythonMethodCall call("getFaceGraphNodeProperties");
    const char* name = nullptr;
    if (!call.Parse(args, "s", &name))
        return nullptr;
    MvCompiledFaceGraph* graph = call.Graph();
    if (!graph)
        return nullptr;
    const int32_t index = graph->FindNodeIndex(name);
    if (index < 0)
        return call.Raise("no actor loaded!");
    const MvCompiledFaceGraphNode& node = graph->nodes[static_cast<uint32_t>(index)];
    PyObject* inputs = Tuple(node.links.Length(), [&](uint32_t i) { return LinkTuple(*graph, node.links[i]); });
    // The properties reference below may bind to this empty array, so it is static and outlives
    // the expression. It covers nodes whose index lies beyond the end of userProperties, which
    // then report no properties.
    static const MvArray<MvFaceGraphNodeUserProperty> kNone;
    const MvArray<MvFaceGraphNodeUserProperty>& properties =
        static_cast<uint32_t>(index) < graph->userProperties.Length() ? graph->userProperties[static_cast<uint32_t>(index)]
                                                                     : kNone;
    PyObject* userProperties = Tuple(properties.Length(), [&](uint32_t i) {
        const MvFaceGraphNodeUserProperty& property = properties[i];
        // The upper bound 4 used below is the last index of kPropertyTypeNames; a sixth type name
        // needs the bound raised too, or it is reported as "unknown".
        const int32_t type = property.GetType();
        return Py_BuildValue("(NsN)", Text(property.GetNameAsString()),
                             type >= 0 && type <= 4 ? kPropertyTypeNames[type] : "unknown",
                             Text(PropertyValueText(property)));
    });
    // "N" gives both tuples away to the result, so they must not be used or released after this
    // call.
    return Py_BuildValue("(s(ff)sNN)", NameAt(kNodeTypeNames, node.type), static_cast<double>(node.min),
                         static_cast<double>(node.max), NameAt(kInputOperationNames, node.inputOperation), inputs,
                         userProperties);
}

PyObject* GetFaceGraphNodeSliderValue(PyObject*, PyObject* args)
{
    const MvPythonMethodCall call("getFaceGraphNodeSliderValue");
    const char* name = nullptr;
    if (!call.Parse(args, "s", &name))
        return nullptr;
    MvCompiledFaceGraph* graph = call.Graph();
    if (!graph)
        return nullptr;
    // Existence is decided by the compiled graph, so a misspelt name raises an error and is not
    // mistaken for a slider at 0.
    if (graph->FindNodeIndex(name) < 0)
        return call.Raise("the specified node does not exist!");
    // Stays 0.0 when there is no actor instance: an existing node then reads as an untouched
    // slider and raises nothing.
    float value = 0.0f;
    MvActorInstance* instance = nullptr;
    if (MvSessionProxy::GetActorInstance(instance) && instance)
        value = instance->GetRegisterValue(MvName(name), kSliderChannel);
    return PyFloat_FromDouble(value);
}

// The bone pose node the arguments name, or null with the error raised.
const MvBonePoseNode* ParsedBonePoseNode(PyObject* args, const MvPythonMethodCall& call)
{
    const char* name = nullptr;
    if (!call.Parse(args, "s", &name))
        return nullptr;
    MvActor* actor = call.Actor();
    if (!actor)
        return nullptr;
    // Looks in the actor's editable graph, not the compiled one, because the node object there
    // carries the bones of the pose.
    const MvFaceGraphNode* node = actor->GetFaceGraph().FindNode(MvName(name));
    // The kind test must come before the static_cast below, which checks nothing at run time. A
    // missing node and a node of another kind raise the same error.
    if (!node || !node->IsKindOf(MvBonePoseNode::StaticClass()))
    {
        call.Raise("node doesn't exist or isn't a bone pose node!");
        return nullptr;
    }
    return static_cast<const MvBonePoseNode*>(node);
}

PyObject* GetBonePoseBoneNames(PyObject*, PyObject* args)
{
    const MvPythonMethodCall call("getBonePoseBoneNames");
    const MvBonePoseNode* pose = ParsedBonePoseNode(args, call);
    if (!pose)
        return nullptr;
    return List(pose->GetNumBones(), call.Name(), [&](uint32_t i) { return Text(pose->GetBone(i).GetNameAsString()); });
}

PyObject* GetBoneNames(PyObject*, PyObject*)
{
    const MvPythonMethodCall call("getBoneNames");
    MvActor* actor = call.Actor();
    if (!actor)
        return nullptr;
    // These are the actor's reference bones; the render asset's skeleton is queried separately and
    // may hold other bones.
    return List(actor->GetNumRefBones(), call.Name(), [&](uint32_t i) { return Text(actor->GetRefBone(i).GetNameAsString()); });
}

// Asks the views for the render asset's skeleton; false without a session.
bool QuerySkeleton(MvSkeleton& skeleton, bool forceBindPose)
{
    MvStudioSession* session = MvSessionProxy::GetSession();
    if (!session)
        return false;
    // The skeleton is filled in place. A true result says only that the session was asked, so
    // callers go by the bone count they find.
    session->OnGetSkeleton(nullptr, skeleton, forceBindPose);
    return true;
}

PyObject* GetSkeletonRootBoneNames(PyObject*, PyObject*)
{
    const MvPythonMethodCall call("getSkeletonRootBoneNames");
    if (!call.Actor())
        return nullptr;
    MvSkeleton skeleton;
    if (!QuerySkeleton(skeleton, false))
        return call.Raise("could not get skeleton!");
    // Gathered first because List needs its length up front. For a pelvis without a parent, a
    // spine under it and a separate prop bone, the result holds the pelvis and the prop.
    MvArray<MvName> roots;
    for (uint32_t i = 0; i < skeleton.GetNumBones(); ++i)
    {
        const MvSkeletonBone* bone = skeleton.GetBone(i);
        if (!bone)
            return call.Raise("could not get joint!");
        if (!bone->GetParent())
            roots.PushBack(bone->GetName());
    }
    return List(roots.Length(), call.Name(), [&](uint32_t i) { return Text(roots[i].GetAsString()); });
}

PyObject* GetCameraNames(PyObject*, PyObject*)
{
    const MvPythonMethodCall call("getCameraNames");
    if (!call.Actor())
        return nullptr;
    const MvCameraManager& cameras = MvCameraManager::Get();
    return List(cameras.GetNumCameras(), call.Name(), [&](uint32_t i) {
        // A null camera becomes an empty name, which keeps list positions equal to the manager's
        // indices.
        const MvCamera* camera = cameras.GetCamera(i);
        return Text(camera ? camera->GetNameAsString() : MvString());
    });
}

// ---- frame data for MvBone and FrameData ----

// (name, (x, y, z), (w, x, y, z), (x, y, z)): position, rotation, scale.
PyObject* BoneTuple(const MvName& name, const MvTransform& transform)
{
    const MvVec3& p = transform.position;
    const MvQuat& q = transform.rotation;
    const MvVec3& s = transform.scale;
    // The rotation goes out with w first. The "f" format reads a double from the argument list,
    // hence the casts.
    return Py_BuildValue("(N(fff)(ffff)(fff))", Text(name.GetAsString()), static_cast<double>(p.x),
                         static_cast<double>(p.y), static_cast<double>(p.z), static_cast<double>(q.w),
                         static_cast<double>(q.x), static_cast<double>(q.y), static_cast<double>(q.z),
                         static_cast<double>(s.x), static_cast<double>(s.y), static_cast<double>(s.z));
}

// Shared by getBindPose and getSkeletonFrame, which differ only in forceBindPose. Each element is
// (bone tuple, parent name), with an empty parent name for a root.
PyObject* SkeletonTuple(const MvPythonMethodCall& call, bool forceBindPose)
{
    if (!call.Actor())
        return nullptr;
    MvSkeleton skeleton;
    if (!QuerySkeleton(skeleton, forceBindPose))
        return call.Raise("could not get skeleton!");
    // All bones are checked before the tuple is begun, since the lambda below dereferences each
    // one and has no way to raise the joint error itself.
    for (uint32_t i = 0; i < skeleton.GetNumBones(); ++i)
        if (!skeleton.GetBone(i))
            return call.Raise("could not get joint!");
    return Tuple(skeleton.GetNumBones(), [&](uint32_t i) {
        const MvSkeletonBone* bone = skeleton.GetBone(i);
        return Py_BuildValue("(NN)", BoneTuple(bone->GetName(), bone->GetTransform()),
                             Text(bone->GetParent() ? bone->GetParent()->GetName().GetAsString() : MvString()));
    });
}

PyObject* GetBonePoseFrame(PyObject*, PyObject* args)
{
    const MvPythonMethodCall call("getBonePoseFrame");
    const MvBonePoseNode* pose = ParsedBonePoseNode(args, call);
    if (!pose)
        return nullptr;
    // An element is a bare bone tuple without a parent name, unlike those of the skeleton methods;
    // getRestPose uses the same form.
    return Tuple(pose->GetNumBones(), [&](uint32_t i) {
        return BoneTuple(pose->GetBone(i).GetName(), pose->GetBone(i).GetTransform());
    });
}

PyObject* GetRestPose(PyObject*, PyObject*)
{
    const MvPythonMethodCall call("getRestPose");
    MvActor* actor = call.Actor();
    if (!actor)
        return nullptr;
    return Tuple(actor->GetNumRefBones(), [&](uint32_t i) {
        return BoneTuple(actor->GetRefBone(i).GetName(), actor->GetRefBone(i).GetTransform());
    });
}

PyObject* GetBindPose(PyObject*, PyObject*)
{
    const MvPythonMethodCall call("getBindPose");
    return SkeletonTuple(call, true);
}

PyObject* GetSkeletonFrame(PyObject*, PyObject*)
{
    const MvPythonMethodCall call("getSkeletonFrame");
    return SkeletonTuple(call, false);
}

// (node name, value) of every compiled node as the preview instance last
// evaluated it.
PyObject* GetFaceGraphFrame(PyObject*, PyObject*)
{
    const MvPythonMethodCall call("getFaceGraphFrame");
    MvCompiledFaceGraph* graph = call.Graph();
    if (!graph)
        return nullptr;
    return Tuple(graph->GetNumNodes(), [&](uint32_t i) {
        // Starts at 0.0 and the query's result is not tested, so every node keeps its place in the
        // tuple even if no value was written for it.
        float value = 0.0f;
        MvSessionProxy::GetFaceGraphNodeValue(graph->names[i], value);
        return Py_BuildValue("(Nf)", Text(graph->names[i].GetAsString()), static_cast<double>(value));
    });
}

// The bone poses the current frame blends: (bone pose node name, value)
// of every bone pose node with a value other than 0.
PyObject* GetBoneFrame(PyObject*, PyObject*)
{
    const MvPythonMethodCall call("getBoneFrame");
    MvCompiledFaceGraph* graph = call.Graph();
    if (!graph)
        return nullptr;
    // Parallel arrays: values[i] belongs to the node poses[i]. If bone pose nodes 3, 7 and 9 have
    // the values 0.5, 0 and -0.2, poses becomes {3, 9} and values {0.5, -0.2}.
    MvArray<uint32_t> poses;
    MvArray<float> values;
    for (uint32_t i = 0; i < graph->GetNumNodes(); ++i)
    {
        float value = 0.0f;
        // The type test comes first, so values are queried for bone poses only. Here, unlike in
        // getFaceGraphFrame, a failed query drops the node. Negative values are kept.
        if (graph->nodes[i].type != CNT_BonePose || !MvSessionProxy::GetFaceGraphNodeValue(graph->names[i], value) ||
            value == 0.0f)
            continue;
        poses.PushBack(i);
        values.PushBack(value);
    }
    return Tuple(poses.Length(), [&](uint32_t i) {
        return Py_BuildValue("(Nf)", Text(graph->names[poses[i]].GetAsString()), static_cast<double>(values[i]));
    });
}

constexpr const char* kPreferRegistry = "Used by MvPhonemes. Prefer MvPhonemes.PHONEME_REGISTRY";
constexpr const char* kPreferFaceGraph = "Used by MvFaceGraph. Prefer MvFaceGraph.FaceGraph()";

// The flag must match the function: METH_VARARGS passes the argument tuple that Parse reads, while
// METH_NOARGS passes null in its place. Python keeps pointers into these rows, so the table has
// static storage, and the row of nulls marks its end.
PyMethodDef g_methods[] = {
    {"getPhonemeRegistry", GetPhonemeRegistry, METH_NOARGS, kPreferRegistry},
    {"getPhonemeClass", GetPhonemeClass, METH_VARARGS, kPreferRegistry},
    {"getPhonemeSampleWords", GetPhonemeSampleWords, METH_VARARGS, kPreferRegistry},
    {"getPhonemeClassification", GetPhonemeClassification, METH_VARARGS, kPreferRegistry},
    {"getPhonemeMap", GetPhonemeMap, METH_NOARGS, "Used by MvPhonemes. Prefer MvPhonemes.PhonemeMap()"},
    {"getFaceGraphNodeNames", GetFaceGraphNodeNames, METH_NOARGS, kPreferFaceGraph},
    {"getFaceGraphNodeProperties", GetFaceGraphNodeProperties, METH_VARARGS, kPreferFaceGraph},
    {"getFaceGraphNodeSliderValue", GetFaceGraphNodeSliderValue, METH_VARARGS,
     "getFaceGraphNodeSliderValue(string) -> float\n\nReturns the current slider value of the specifid node or raises "
     "an exception if the node doesn't exist.\n\nnodeName [string] -- The name of the node."},
    {"getBonePoseBoneNames", GetBonePoseBoneNames, METH_VARARGS,
     "getBonePoseBoneNames(string) -> list(string)\n\nReturns the names of the bones contained in the specified bone "
     "pose.\n\nbonePoseName [string] -- name of the bone pose for which to get bone names."},
    {"getBoneNames", GetBoneNames, METH_NOARGS,
     "getBoneNames() -> list(string)\n\nReturns a list containing the names all bones in the Movara Actor."},
    {"getSkeletonRootBoneNames", GetSkeletonRootBoneNames, METH_NOARGS,
     "getSkeletonRootBoneNames() -> list(string)\n\nReturns the names of all root bones in the render asset's "
     "skeleton."},
    {"getCameraNames", GetCameraNames, METH_NOARGS,
     "getCameraNames() -> list(string)\n\nReturns the names of all the cameras."},
    {"getBonePoseFrame", GetBonePoseFrame, METH_VARARGS, "Used by MvBone. Prefer MvBone.BonePose()"},
    {"getRestPose", GetRestPose, METH_NOARGS, "Used by MvBone. Prefer MvBone.RestPose()"},
    {"getBindPose", GetBindPose, METH_NOARGS, "Used by FrameData. Prefer FrameData.SkeletonBindPose()"},
    {"getBoneFrame", GetBoneFrame, METH_NOARGS,
     "Used by FrameData. Prefer FrameData.BoneFrame() or FrameData.AnimationFrame()"},
    {"getSkeletonFrame", GetSkeletonFrame, METH_NOARGS, "Used by FrameData. Prefer FrameData.SkeletonFrame()"},
    {"getFaceGraphFrame", GetFaceGraphFrame, METH_NOARGS,
     "Used by FrameData. Prefer FrameData.FaceGraphFrame() or FrameData.AnimationFrame()"},
    {nullptr, nullptr, 0, nullptr},
};

}  // namespace

// Hands out the static table itself, not a copy; the caller must not free it.
PyMethodDef* MvPythonFaceGraphQueryMethods()
{
    return g_methods;
}

MV_NAMESPACE_END
