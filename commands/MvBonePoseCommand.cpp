/*
 * Edits the bone poses and the rest pose of the loaded actor, or transfers bone poses between two
 * actor files. Execute picks one mode from the options, reads its parameters into members and runs
 * Redo, which passes the work to one handler per mode; Undo switches on the same mode. Removing
 * and replacing first save what they are about to overwrite in m_bones, and for the rest pose also
 * in m_weights and m_memberships, which Undo puts back. Pose nodes are looked up by name on each
 * run, so no node pointer has to outlive a run.
 */
#include "commands/MvBonePoseCommand.h"

#include <unordered_map>

#include "commands/MvBonePoseTransfer.h"
#include "console/MvConsoleLog.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/core/MvFormat.h"
#include "session/MvSessionProxy.h"
#include "session/MvSessionProxyFaceGraphEdits.h"
#include "session/MvSessionProxyPreview.h"
#include "session/MvSkeleton.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvBonePoseCommand, MvCommand, 0)

using namespace MvCommandHelpers;

namespace {

// One name, three position values, four rotation values and three scale values: 1 + 3 + 4 + 3 =
// 11.
constexpr uint32_t kAddBoneElements = 11;

// Guards the static_casts to MvBonePoseNode. Null gives false, so the result of a lookup can be
// passed in directly, and the class must match exactly, so a node of a derived class is turned
// down too.
bool IsBonePoseNode(const MvFaceGraphNode* node)
{
    return node && node->GetClassDesc()->IsExactly(MvBonePoseNode::StaticClass());
}

MvCommandResult Failure() { return MvCommandResult::Failure; }

MvCommandResult FaceGraphChanged()
{
    MvSessionProxy::FaceGraphChanged();
    return MvCommandResult::Success;
}

// For edits of the rest pose: the change to the bone list is announced before the face graph that
// depends on it.
MvCommandResult BonesAndFaceGraphChanged()
{
    MvSessionProxy::ActorInternalDataChanged(ADCF_MasterBoneList);
    return FaceGraphChanged();
}

// One bone once however often the list names it, in list order.
MvArray<MvName> DistinctNames(const MvArray<MvString>& names)
{
    // The lookup goes by MvName, the same type the bones are found by, so two texts that make
    // equal names count as one bone. A list of a, b, a gives a, b.
    MvArray<MvName> distinct;
    for (const MvString& text : names)
    {
        const MvName name(text);
        if (distinct.Find(name) < 0)
            distinct.PushBack(name);
    }
    return distinct;
}

// Adds the bones to the rest pose as MvActor::AddRefBone does, resizing
// the actor's instances once rather than once per bone; the weights, when
// given, are put back on the bones added (a bone added anew weighs 1).
void AddRefBones(MvActor& actor, const MvArray<MvBone>& bones, const MvArray<float>* weights)
{
    // With 10 bones before and 3 given, a count of 13 afterwards means that all were appended, and
    // bone i sits at index 10 + i. A count of 12 means one was not appended, so the positions no
    // longer line up and each weight is set by name instead.
    MvMasterBoneList& list = actor.GetMasterBoneList();
    const uint32_t before = list.GetNumRefBones();
    for (const MvBone& bone : bones)
        list.AddRefBone(bone);
    actor.RelinkInstances();
    if (!weights)
        return;
    // Appended in order unless a bone of that name was already there.
    const bool appended = list.GetNumRefBones() == before + bones.Length();
    // The second bound keeps the loop inside the weights if fewer weights than bones are given;
    // the remaining bones keep the weight they have.
    for (uint32_t i = 0; i < bones.Length() && i < weights->Length(); ++i)
    {
        if (appended)
            list.GetBasePoseElement(before + i).weight = (*weights)[i];
        else
            list.SetRefBoneWeight(bones[i].GetName(), (*weights)[i]);
    }
}

MvArray<uint32_t> AllIndices(uint32_t count)
{
    MvArray<uint32_t> indices(count);
    for (uint32_t i = 0; i < count; ++i)
        indices.PushBack(i);
    return indices;
}

// Only a list with the single word counts, in upper or lower case. In a longer list the word is
// taken as a bone name like the others.
bool IsAllBonesForm(const MvArray<MvString>& names)
{
    return names.Length() == 1 && names[0].ToLower() == MvString("all");
}

// A repeated name is worth a warning but does not fail the command, since the bone is gone as
// requested.
void WarnDuplicate(const MvString& name)
{
    MvConsoleWarn("-removebones bone %s is a duplicate and has already been removed", name.GetData());
}

}  // namespace

MvBonePoseCommand::MvBonePoseCommand() { m_undoable = true; }

// Execute and its readers ask for options by the long names declared here, so a renamed option has
// to be changed in both places.
MvCommandSyntax MvBonePoseCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("Manipulates bone poses."));
    syntax.AddArg(Arg("-dm", "-deconstructmega", MvCommandArgString, "the name of the mega bone pose to deconstruct"));
    syntax.AddArg(Arg("-cm", "-constructmega", MvCommandArgString, "the name of the mega bone pose to construct"));
    syntax.AddArg(Arg("-mci", "-megaconstructioninfo", MvCommandArgStringArray,
                      "a list of mega bone pose construction parameters of the form value1|name1|value2|name2 where "
                      "value2 > value1 etc; used in conjunction with -constructmega"));
    syntax.AddArg(Arg("-tr", "-transfer", MvCommandArgFlag,
                      "puts the command into transfer mode (-source and -destination are required)"));
    syntax.AddArg(Arg("-src", "-source", MvCommandArgString,
                      "full path to the source actor file; all bone poses will be copied from this actor"));
    syntax.AddArg(Arg("-dst", "-destination", MvCommandArgString,
                      "full path to the destination actor file; all bone poses from the source actor will be created "
                      "in the destination actor, overwriting existing bone poses if necessary"));
    syntax.AddArg(Arg("-add", "-add", MvCommandArgString,
                      "puts the command into add mode, specifying the name of the result bone pose (-lhs and -rhs are "
                      "required)"));
    syntax.AddArg(Arg("-sub", "-subtract", MvCommandArgString,
                      "puts the command into subtract mode, specifying the name of the result bone pose (-lhs and -rhs "
                      "are required)"));
    syntax.AddArg(Arg("-lhs", "-lhs", MvCommandArgString,
                      "specifies the bone pose to use on the left hand side of an add or subtract operation"));
    syntax.AddArg(Arg("-rhs", "-rhs", MvCommandArgString,
                      "specifies the bone pose to use on the right hand side of an add or subtract operation"));
    syntax.AddArg(Arg("-n", "-name", MvCommandArgString,
                      "specifies the bone pose to use with -addbone, -removebones, or -replacewithcurrentframe"));
    syntax.AddArg(Arg("-rp", "-restpose", MvCommandArgFlag,
                      "specifies that the rest pose should be used with -addbone, -removebones, or "
                      "-replacewithcurrentframe"));
    syntax.AddArg(Arg("-ab", "-addbone", MvCommandArgStringArray,
                      "adds the specified bone to the bone pose; pass parameters of the form "
                      "bonename|pos.x|pos.y|pos.z|rot.w|rot.x|rot.y|rot.z|scale.x|scale.y|scale.z (all parameters are "
                      "required; -name or -restpose required)"));
    syntax.AddArg(Arg("-rb", "-removebones", MvCommandArgStringArray,
                      "specify a list of bone names to remove from the bone pose or all to remove all bones (-name or "
                      "-restpose requried)"));
    syntax.AddArg(Arg("-prp", "-prunerestpose", MvCommandArgFlag,
                      "prunes the rest pose by removing any bones from the rest pose that are not contained in any "
                      "bones pose nodes",
                      true));
    syntax.AddArg(Arg("-rcf", "-replacewithcurrentframe", MvCommandArgFlag,
                      "replaces the rest pose or specified bone pose with the contents of the current frame in Studio"));
    return syntax;
}

// Decides whether an option acts on a named pose or on the rest pose. Exactly one of -name and
// -restpose must be present; both or neither is reported with the option's name, and target is
// left as it was. The pose is not looked up here: whether it exists is checked on each run by
// FindNamedPose.
bool MvBonePoseCommand::ReadTarget(const MvCommandArgList& args, const char* option, Target& target)
{
    MvString pose;
    const bool named = GetRequiredString(args, "-name", pose);
    const bool rest = args.HasArg(MvString("-restpose"));
    if (named && rest)
    {
        Fail(MvString("invalid arguments: both -name and -restpose were specified with ") + option);
        return false;
    }
    if (!named && !rest)
    {
        Fail(MvString("invalid arguments: -name or -restpose must be specified with ") + option);
        return false;
    }
    m_pose = MvName(pose);
    target = rest ? T_RestPose : T_Pose;
    return true;
}

// Builds the bone for the -addbone modes. For example hips|0|0|5|1|0|0|0|1|1|1 gives the bone hips
// at position 0, 0, 5 with rotation w = 1 and a scale of 1 on each axis. A list of another length
// is refused before any element is read, so the fixed indices below stay in range.
bool MvBonePoseCommand::ReadBoneToAdd(const MvCommandArgList& args)
{
    MvArray<MvString> elements;
    args.GetStringArray(MvString("-addbone"), elements);
    if (elements.Length() != kAddBoneElements)
    {
        Fail(MvString("invalid arguments: -addbone must contain exactly 11 parameters "
                      "(bonename|pos.x|pos.y|pos.z|rot.w|rot.x|rot.y|rot.z|scale.x|scale.y|scale.z)"));
        return false;
    }
    auto number = [&elements](uint32_t index) { return static_cast<float>(MvReadDouble(elements[index].GetData())); };
    MvTransform transform(MvVec3(number(1), number(2), number(3)), MvQuat(number(4), number(5), number(6), number(7)),
                          MvVec3(number(8), number(9), number(10)));
    // Typed numbers need not form a unit quaternion, which a rotation has to be; 2|0|0|0 becomes
    // 1|0|0|0.
    transform.rotation.Normalize();
    // In the add modes m_bones holds just this bone, the input that Redo adds and Undo takes out.
    // In the remove and replace modes the same array holds the saved bones.
    m_bones.Clear();
    m_bones.PushBack(MvBone(MvName(elements[0]), transform));
    return true;
}

// The options are tested in a fixed order and the first one found sets the mode, so -constructmega
// wins over -add if both are given. The branches only read and check arguments; the actor is first
// touched in Redo.
MvCommandResult MvBonePoseCommand::Execute(const MvCommandArgList& args)
{
    auto has = [&args](const char* name) { return args.HasArg(MvString(name)); };
    MvString text;
    Target target = T_Pose;
    if (has("-constructmega"))
    {
        if (!GetRequiredString(args, "-constructmega", text))
            return Fail(MvString("-constructmega was not specified!"));
        m_mode = BPM_ConstructMega;
        m_name = MvName(text);
        if (!ReadMegaConstructionInfo(args))
            return Failure();
    }
    else if (has("-deconstructmega"))
    {
        if (!GetRequiredString(args, "-deconstructmega", text))
            return Fail(MvString("-deconstructmega was not specified!"));
        m_mode = BPM_DeconstructMega;
        m_name = MvName(text);
    }
    else if (has("-add") || has("-subtract"))
    {
        // When both are present -add wins, here and again where the mode is chosen below, so the
        // messages and the mode agree.
        const char* option = has("-add") ? "-add" : "-subtract";
        if (!GetRequiredString(args, option, text))
            return Fail(MvString(option) + " was not specified!");
        MvString lhs, rhs;
        if (!GetRequiredString(args, "-lhs", lhs))
            return Fail(MvString("invalid arguments: -lhs must be specified with ") + option + "!");
        if (!GetRequiredString(args, "-rhs", rhs))
            return Fail(MvString("invalid arguments: -rhs must be specified with ") + option + "!");
        m_mode = has("-add") ? BPM_Add : BPM_Subtract;
        m_name = MvName(text);
        m_lhs = MvName(lhs);
        m_rhs = MvName(rhs);
    }
    else if (has("-transfer"))
    {
        if (!GetRequiredString(args, "-source", m_source))
            return Fail(MvString("invalid arguments: -source must be specified with -transfer!"));
        if (!GetRequiredString(args, "-destination", m_destination))
            return Fail(MvString("invalid arguments: -destination must be specified with -transfer!"));
        m_mode = BPM_Transfer;
        // Undo has no branch for a transfer, so the command must not be offered for undoing.
        m_undoable = false;
    }
    else if (has("-addbone"))
    {
        // The bone is read first and a bad one ends the test, so a command with two mistakes
        // reports only the bone.
        if (!ReadBoneToAdd(args) || !ReadTarget(args, "-addbone", target))
            return Failure();
        m_mode = target == T_Pose ? BPM_AddBoneToPose : BPM_AddBoneToRestPose;
    }
    else if (has("-removebones"))
    {
        if (!ReadTarget(args, "-removebones", target))
            return Failure();
        args.GetStringArray(MvString("-removebones"), m_removeNames);
        m_mode = target == T_Pose ? BPM_RemoveBonesFromPose : BPM_RemoveBonesFromRestPose;
    }
    else if (has("-prunerestpose"))
    {
        // Pruning saves nothing that Undo could restore. Besides not being undoable it flushes the
        // undo history, because earlier commands may hold bones or weights from before the
        // pruning.
        m_mode = BPM_PruneRestPose;
        m_undoable = false;
        m_flushesUndo = true;
    }
    else if (has("-replacewithcurrentframe"))
    {
        if (!ReadTarget(args, "-replacewithcurrentframe", target))
            return Failure();
        m_mode = target == T_Pose ? BPM_ReplacePoseWithCurrentFrame : BPM_ReplaceRestPoseWithCurrentFrame;
    }
    else
        return Fail(MvString("invalid arguments: -constructmega, -deconstructmega, -transfer, -add, -subtract, "
                             "-addbone, -removebones, or -replacewithcurrentframe must be specified!"));
    return Redo();
}

// Runs the stored mode, both for the first execution and for each redo. It therefore reads members
// only, and its handlers repeat their checks against the actor as it is now.
MvCommandResult MvBonePoseCommand::Redo()
{
    // A transfer works from two file paths, so it comes before the check that an actor is loaded.
    if (m_mode == BPM_Transfer)
        return MvTransferBonePoses(m_source, m_destination) ? MvCommandResult::Success : Failure();
    MvActor* actor = nullptr;
    if (!MvSessionProxy::GetActor(actor) || !actor)
        return Fail(MvString("no actor loaded!"));
    switch (m_mode)
    {
    case BPM_ConstructMega:
        return RedoConstructMega(*actor);
    case BPM_DeconstructMega:
        return RedoDeconstructMega(*actor);
    case BPM_Add:
    case BPM_Subtract:
        return RedoAddOrSubtract(*actor);
    case BPM_AddBoneToPose:
        return RedoAddBoneToPose();
    case BPM_AddBoneToRestPose:
        return RedoAddBoneToRestPose(*actor);
    case BPM_RemoveBonesFromPose:
        return RedoRemoveBonesFromPose();
    case BPM_RemoveBonesFromRestPose:
        return RedoRemoveBonesFromRestPose(*actor);
    case BPM_PruneRestPose:
        return RedoPrune(*actor);
    case BPM_ReplacePoseWithCurrentFrame:
        return RedoReplacePose();
    case BPM_ReplaceRestPoseWithCurrentFrame:
        return RedoReplaceRestPose(*actor);
    // BPM_None means that no mode was stored, and a transfer has already returned above; both are
    // listed so that the switch names them.
    case BPM_None:
    case BPM_Transfer:
        break;
    }
    return Failure();
}

// Finds the node for the modes that act on a named pose. It logs why it returns null, so callers
// only have to return a failure. The exact class check makes the cast at the end valid.
MvBonePoseNode* MvBonePoseCommand::FindNamedPose()
{
    MvFaceGraphNode* node = nullptr;
    if (!MvSessionProxy::GetFaceGraphNode(m_pose, node))
    {
        MvConsoleError("-name node %s does not exist!", m_pose.GetAsCstr());
        return nullptr;
    }
    if (!IsBonePoseNode(node))
    {
        MvConsoleError("-name node %s is not a bone pose node!", m_pose.GetAsCstr());
        return nullptr;
    }
    return static_cast<MvBonePoseNode*>(node);
}

MvCommandResult MvBonePoseCommand::RedoAddOrSubtract(MvActor& actor)
{
    MvFaceGraph& graph = actor.GetFaceGraph();
    // The result always becomes a new node. An existing name is refused rather than overwritten,
    // which lets Undo simply remove the node of that name.
    if (graph.FindNode(m_name))
    {
        MvConsoleError("A node named %s already exists!", m_name.GetAsCstr());
        return Failure();
    }
    const MvFaceGraphNode* lhs = graph.FindNode(m_lhs);
    if (!lhs)
    {
        MvConsoleError("-lhs node %s does not exist!", m_lhs.GetAsCstr());
        return Failure();
    }
    if (!IsBonePoseNode(lhs))
    {
        MvConsoleError("-lhs node %s is not a bone pose node!", m_lhs.GetAsCstr());
        return Failure();
    }
    const MvFaceGraphNode* rhs = graph.FindNode(m_rhs);
    if (!rhs)
    {
        MvConsoleError("-rhs node %s does not exist!", m_rhs.GetAsCstr());
        return Failure();
    }
    if (!IsBonePoseNode(rhs))
    {
        MvConsoleError("-rhs node %s is not a bone pose node!", m_rhs.GetAsCstr());
        return Failure();
    }
    // The three poses are taken as copies, so the result does not depend on the graph staying
    // unchanged while the new node is added.
    const MvArray<MvBone> rest = actor.GetMasterBoneList().GetRefBones();
    const MvArray<MvBone> left = static_cast<const MvBonePoseNode*>(lhs)->GetBones();
    const MvArray<MvBone> right = static_cast<const MvBonePoseNode*>(rhs)->GetBones();
    // Rebasing lhs from the rest pose onto rhs adds the poses; retargeting it
    // from rhs onto the rest pose subtracts rhs.
    const MvArray<MvBone> result =
        m_mode == BPM_Add ? MvRebaseBonePose(rest, left, right) : MvRetargetBonePose(rest, left, right);

    // The node belongs to this function until the session accepts it, hence the delete on refusal.
    // After that it must not be deleted here.
    MvBonePoseNode* node = new MvBonePoseNode;
    node->SetName(m_name);
    if (!MvSessionProxy::AddFaceGraphNode(node))
    {
        delete node;
        MvConsoleError("Could not add node named %s!", m_name.GetAsCstr());
        return Failure();
    }
    // The bones have to be set before compiling, so that the compiled graph is built from the
    // finished pose.
    node->SetBones(result);
    MvSessionProxy::CompileFaceGraph();
    return MvCommandResult::Success;
}

MvCommandResult MvBonePoseCommand::RedoAddBoneToPose()
{
    MvBonePoseNode* node = FindNamedPose();
    if (!node)
        return Failure();
    MvActor* actor = MvSessionProxy::GetCurrentActor();
    const MvBone& bone = m_bones[0];
    // A bone pose may only use bones that the rest pose has, so the bone must be added there
    // first.
    if (actor->GetMasterBoneList().FindRefBoneIndex(bone.GetName()) < 0)
    {
        MvConsoleError("-addbone bone %s is not in the rest pose!", bone.GetNameAsCstr());
        return Failure();
    }
    // Bones are found by name, and Undo removes the one that carries this name. Refusing a bone
    // that is already present keeps Undo from taking out one that this command did not add.
    if (node->FindBone(bone.GetName()) >= 0)
    {
        MvConsoleError("-addbone bone %s already exists in the bone pose node %s!", bone.GetNameAsCstr(),
                       m_pose.GetAsCstr());
        return Failure();
    }
    node->AddBone(bone);
    return FaceGraphChanged();
}

MvCommandResult MvBonePoseCommand::RedoAddBoneToRestPose(MvActor& actor)
{
    const MvBone& bone = m_bones[0];
    // The same rule as for a pose: Undo removes the bone by name, so it must not have been there
    // before.
    if (actor.GetMasterBoneList().FindRefBoneIndex(bone.GetName()) >= 0)
    {
        MvConsoleError("-addbone bone %s already exists in the rest pose!", bone.GetNameAsCstr());
        return Failure();
    }
    actor.AddRefBone(bone);
    return BonesAndFaceGraphChanged();
}

// Works in three steps: check all names, save the bones, then remove them. An unknown name fails
// the command before anything is changed or the saved bones are touched.
MvCommandResult MvBonePoseCommand::RedoRemoveBonesFromPose()
{
    MvBonePoseNode* node = FindNamedPose();
    if (!node)
        return Failure();
    if (m_removeNames.IsEmpty())
    {
        MvConsoleError("no bones specified in -removebones!");
        return Failure();
    }
    const bool all = IsAllBonesForm(m_removeNames);
    if (!all)
    {
        for (const MvString& name : m_removeNames)
        {
            if (node->FindBone(MvName(name)) >= 0)
                continue;
            MvConsoleError("-removebones bone %s does not exist in bone pose node %s!", name.GetData(),
                           m_pose.GetAsCstr());
            return Failure();
        }
    }
    m_bones.Clear();
    if (all)
    {
        m_bones = node->GetBones();
        node->ClearBones();
        return FaceGraphChanged();
    }
    // Each bone is saved once, although the list may name it twice. Saved twice, it would be added
    // twice by Undo. The index cannot be negative here, since each name was found above.
    for (const MvName& name : DistinctNames(m_removeNames))
        m_bones.PushBack(node->GetBone(static_cast<uint32_t>(node->FindBone(name))));
    // This loop runs over the full list so that repeats get their warning. With a, b, a the first
    // two are removed, and the third lookup finds nothing and warns. The index is looked up anew
    // each time because a removal can shift the bones behind it.
    for (const MvString& name : m_removeNames)
    {
        const int32_t index = node->FindBone(MvName(name));
        if (index >= 0)
            node->RemoveBone(static_cast<uint32_t>(index));
        else
            WarnDuplicate(name);
    }
    return FaceGraphChanged();
}

// Saves what is lost when the given rest pose bones go: the bones, their weights and their places
// in the bone pose nodes. The three arrays share one index, so m_weights[i] and m_memberships[i]
// belong to m_bones[i]. It must run before the removal, while the indices still fit the list and
// the nodes still hold the bones.
void MvBonePoseCommand::CaptureRestPose(MvActor& actor, const MvArray<uint32_t>& indices)
{
    const MvMasterBoneList& list = actor.GetMasterBoneList();
    m_bones.Clear();
    m_weights.Clear();
    m_memberships.Clear();
    // Maps a bone's name entry to its index in m_bones, so each bone of each node needs one lookup
    // instead of a search through all captured bones.
    std::unordered_map<const void*, uint32_t> captured;
    for (uint32_t index : indices)
    {
        const MvBone& bone = list.GetRefBone(index);
        captured.emplace(bone.GetName().GetEntry(), m_bones.Length());
        m_bones.PushBack(bone);
        m_weights.PushBack(list.GetBasePose()[index].weight);
    }
    // Every captured bone gets a list, even if no pose uses it, so that the shared index holds and
    // the access by found->second below stays in range.
    for (uint32_t i = 0; i < m_bones.Length(); ++i)
        m_memberships.PushBack(MvArray<MvBonePoseMembership>());
    // Nodes in the graph's order, so each bone's records keep that order.
    const MvFaceGraph& graph = actor.GetFaceGraph();
    const MvClass* poseClass = MvBonePoseNode::StaticClass();
    for (auto it = graph.Begin(poseClass); it != graph.End(poseClass); ++it)
    {
        const MvBonePoseNode* node = static_cast<const MvBonePoseNode*>(*it);
        for (uint32_t b = 0; b < node->GetNumBones(); ++b)
        {
            const MvBone& bone = node->GetBone(b);
            const auto found = captured.find(bone.GetName().GetEntry());
            if (found == captured.end())
                continue;
            // One record per node: its first bone of the name (the nodes
            // come in turn, so a repeat can only follow its own node).
            MvArray<MvBonePoseMembership>& records = m_memberships[found->second];
            // The node is recorded by name, and the bone with the transform it has in that node,
            // which can differ from the rest pose.
            if (records.IsEmpty() || records.Back().node != node->GetName())
                records.PushBack({node->GetName(), bone});
        }
    }
}

MvCommandResult MvBonePoseCommand::RedoRemoveBonesFromRestPose(MvActor& actor)
{
    if (m_removeNames.IsEmpty())
    {
        MvConsoleError("no bones specified in -removebones!");
        return Failure();
    }
    const bool all = IsAllBonesForm(m_removeNames);
    const MvMasterBoneList& list = actor.GetMasterBoneList();
    if (!all)
    {
        // As with a named pose, one unknown name stops the command before the first removal.
        for (const MvString& name : m_removeNames)
        {
            if (list.FindRefBoneIndex(MvName(name)) >= 0)
                continue;
            MvConsoleError("-removebones bone %s does not exist in the rest pose!", name.GetData());
            return Failure();
        }
    }
    MvArray<uint32_t> indices;
    if (all)
        indices = AllIndices(list.GetNumRefBones());
    else
        for (const MvName& name : DistinctNames(m_removeNames))
            indices.PushBack(static_cast<uint32_t>(list.FindRefBoneIndex(name)));
    // The indices serve the capture only. The removal below looks each bone up again, because list
    // refers to the actor's own list and its indices move as bones go.
    CaptureRestPose(actor, indices);
    if (all)
        actor.RemoveAllRefBones();
    else
    {
        for (const MvString& name : m_removeNames)
        {
            const int32_t index = list.FindRefBoneIndex(MvName(name));
            if (index >= 0)
                actor.RemoveRefBone(static_cast<uint32_t>(index));
            else
                WarnDuplicate(name);
        }
    }
    return BonesAndFaceGraphChanged();
}

MvCommandResult MvBonePoseCommand::RedoPrune(MvActor& actor)
{
    actor.PruneRefBones();
    return BonesAndFaceGraphChanged();
}

// Reads the preview skeleton once and keeps it in m_frame. A redo thus applies the frame that was
// current at the first run, even if the preview has moved on since. The flag is set only after the
// skeleton was obtained, so a failed read is tried again on the next call.
bool MvBonePoseCommand::CaptureCurrentFrame()
{
    if (!m_frameCaptured)
    {
        MvSkeleton skeleton;
        if (!MvSessionProxy::GetSkeleton(skeleton, false))
            return false;
        m_frame.Clear();
        // An index for which the skeleton gives no bone is skipped, so m_frame can be shorter than
        // the bone count.
        for (uint32_t i = 0; i < skeleton.GetNumBones(); ++i)
            if (const MvSkeletonBone* bone = skeleton.GetBone(i))
                m_frame.PushBack(MvBone(bone->GetName(), bone->GetTransform()));
        m_frameCaptured = true;
    }
    // An empty frame would wipe the pose (and, for the rest pose, every bone
    // pose through compiling) while the preview merely has no skeleton.
    return !m_frame.IsEmpty();
}

MvCommandResult MvBonePoseCommand::RedoReplacePose()
{
    MvBonePoseNode* node = FindNamedPose();
    if (!node)
        return Failure();
    // The frame must be at hand before the node is cleared; on failure the pose stays as it was.
    if (!CaptureCurrentFrame())
    {
        MvConsoleError("-replacewithcurrentframe for node %s: GetSkeleton failed!", m_pose.GetAsCstr());
        return Failure();
    }
    // Saved on every run, so Undo returns to the pose as it was just before the latest redo.
    m_bones = node->GetBones();
    node->ClearBones();
    for (const MvBone& bone : m_frame)
        node->AddBone(bone);
    return FaceGraphChanged();
}

MvCommandResult MvBonePoseCommand::RedoReplaceRestPose(MvActor& actor)
{
    if (!CaptureCurrentFrame())
    {
        MvConsoleError("-replacewithcurrentframe for -restpose: GetSkeleton failed!");
        return Failure();
    }
    // The capture covers every rest pose bone, because the replacement drops them all. It stands
    // after the frame check, so a failure changes nothing, and before the removal, which would
    // leave nothing to capture.
    CaptureRestPose(actor, AllIndices(actor.GetNumRefBones()));
    actor.RemoveAllRefBones();
    // No weights are passed, so the frame's bones keep the weight of newly added ones. Undo
    // restores the old weights from the capture.
    AddRefBones(actor, m_frame, nullptr);
    return BonesAndFaceGraphChanged();
}

// Puts back the bones saved by CaptureRestPose: first into the rest pose, then into the nodes that
// held them. The order matters because compiling, set off by the announcement at the end, works
// against the rest pose. With emptyEveryPose the rest pose and all bone poses are emptied first,
// as after a replacement; without it only the missing bones are added to what is there.
MvCommandResult MvBonePoseCommand::UndoRestPoseBones(MvActor& actor, bool emptyEveryPose)
{
    if (emptyEveryPose)
        actor.RemoveAllRefBones();
    // Added anew the bones would weigh 1: they get back the weights they had.
    AddRefBones(actor, m_bones, &m_weights);
    MvFaceGraph& graph = actor.GetFaceGraph();
    if (emptyEveryPose)
    {
        // After a replacement a node may still hold the bones that the frame shares with the old
        // rest pose. If a node had a and b and the frame has only a, then a may remain; clearing
        // first lets the records add both without doubling a.
        const MvClass* poseClass = MvBonePoseNode::StaticClass();
        for (auto it = graph.Begin(poseClass); it != graph.End(poseClass); ++it)
            static_cast<MvBonePoseNode*>(*it)->ClearBones();
    }
    for (const MvArray<MvBonePoseMembership>& records : m_memberships)
    {
        for (const MvBonePoseMembership& record : records)
        {
            // A node that no longer exists or is no longer a bone pose is skipped, and the other
            // records are still restored.
            MvFaceGraphNode* node = graph.FindNode(record.node);
            if (!IsBonePoseNode(node))
                continue;
            MvBonePoseNode* pose = static_cast<MvBonePoseNode*>(node);
            // While recompiling was held back a removal left the bone in
            // the node (emptied nodes cannot hold it).
            if (emptyEveryPose || pose->FindBone(record.bone.GetName()) < 0)
                pose->AddBone(record.bone);
        }
    }
    return BonesAndFaceGraphChanged();
}

// Reverses the stored mode on the current actor. Most branches find their node or bone by name and
// rely on what the last Redo saved.
MvCommandResult MvBonePoseCommand::Undo()
{
    MvActor* actor = MvSessionProxy::GetCurrentActor();
    if (!actor)
        return Failure();
    MvFaceGraph& graph = actor->GetFaceGraph();
    switch (m_mode)
    {
    case BPM_ConstructMega:
        return UndoConstructMega();
    case BPM_DeconstructMega:
        return UndoDeconstructMega();
    case BPM_Add:
    case BPM_Subtract:
    {
        MvFaceGraphNode* node = graph.FindNode(m_name);
        if (!node || !MvSessionProxy::RemoveFaceGraphNode(node))
        {
            MvConsoleError("Could not remove node named %s!", m_name.GetAsCstr());
            return Failure();
        }
        MvSessionProxy::CompileFaceGraph();
        return MvCommandResult::Success;
    }
    case BPM_AddBoneToPose:
    {
        // If the node or the bone is already gone there is nothing left to take back, which counts
        // as success and needs no announcement.
        MvFaceGraphNode* node = graph.FindNode(m_pose);
        if (!IsBonePoseNode(node))
            return MvCommandResult::Success;
        MvBonePoseNode* pose = static_cast<MvBonePoseNode*>(node);
        const int32_t index = pose->FindBone(m_bones[0].GetName());
        if (index < 0)
            return MvCommandResult::Success;
        pose->RemoveBone(static_cast<uint32_t>(index));
        return FaceGraphChanged();
    }
    case BPM_AddBoneToRestPose:
    {
        // The index is looked up by name, since other edits may have moved the bone from the place
        // where it was added.
        const int32_t index = actor->GetMasterBoneList().FindRefBoneIndex(m_bones[0].GetName());
        if (index >= 0)
            actor->RemoveRefBone(static_cast<uint32_t>(index));
        return BonesAndFaceGraphChanged();
    }
    case BPM_RemoveBonesFromPose:
    case BPM_ReplacePoseWithCurrentFrame:
    {
        // Here a missing node is a failure, unlike for an added bone, because the saved bones have
        // nowhere to go.
        MvFaceGraphNode* node = graph.FindNode(m_pose);
        if (!IsBonePoseNode(node))
            return Failure();
        MvBonePoseNode* pose = static_cast<MvBonePoseNode*>(node);
        // A replaced pose now holds the frame's bones, which must go before the saved ones return.
        // After a removal the remaining bones are kept and only the removed ones are added.
        if (m_mode == BPM_ReplacePoseWithCurrentFrame)
            pose->ClearBones();
        for (const MvBone& bone : m_bones)
            pose->AddBone(bone);
        return FaceGraphChanged();
    }
    // A removal left the other bones in place, so just the saved ones are added; a replacement has
    // to be emptied out first.
    case BPM_RemoveBonesFromRestPose:
        return UndoRestPoseBones(*actor, false);
    case BPM_ReplaceRestPoseWithCurrentFrame:
        return UndoRestPoseBones(*actor, true);
    // These modes have no undo data and end in the failure below.
    case BPM_None:
    case BPM_Transfer:
    case BPM_PruneRestPose:
        break;
    }
    return Failure();
}

MV_NAMESPACE_END
