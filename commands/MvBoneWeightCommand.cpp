/*
 * Sets the weight on one named rest-pose bone or on all of them, and puts the old weights back on
 * undo. Execute parses the arguments into the target, bone and weight, then hands over to Redo,
 * which does the work for the first run as well as for later ones. Redo saves the old weights
 * before overwriting them and Undo reads them, so Undo depends on a Redo having run. When either
 * succeeds, it tells the session that the bone list and the face graph changed.
 */
#include "commands/MvBoneWeightCommand.h"

#include "console/MvConsoleLog.h"
#include "runtime/actor/MvActor.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvBoneWeightCommand, MvCommand, 0)

using namespace MvCommandHelpers;

namespace {

MvCommandResult Changed()
{
    MvSessionProxy::ActorInternalDataChanged(ADCF_MasterBoneList);
    MvSessionProxy::FaceGraphChanged();
    return MvCommandResult::Success;
}

}  // namespace

MvBoneWeightCommand::MvBoneWeightCommand() { m_undoable = true; }

MvCommandSyntax MvBoneWeightCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("Manipulates bone weights."));
    syntax.AddArg(Arg("-n", "-name", MvCommandArgString, "the name of the bone weight to change"));
    syntax.AddArg(Arg("-a", "-all", MvCommandArgFlag, "set all bones to the specified weight"));
    syntax.AddArg(Arg("-w", "-weight", MvCommandArgFloat, "the weight to set in the bone"));
    return syntax;
}

MvCommandResult MvBoneWeightCommand::Execute(const MvCommandArgList& args)
{
    MvString name;
    if (GetRequiredString(args, "-name", name))
    {
        m_target = BWT_OneBone;
        m_bone = MvName(name);
    }
    else if (args.HasArg(MvString("-all")))
        m_target = BWT_AllBones;
    else
        Fail(MvString("-name or -all was not specified!"));
    if (!args.GetFloat(MvString("-weight"), m_weight))
    {
        Fail(MvString("-weight was not specified!"));
        // The target doubles as the validity flag: a missing -weight resets it, so even a good
        // -name ends in the failure below.
        m_target = BWT_None;
    }
    if (m_target == BWT_None)
        return Fail(MvString("invalid arguments: -name or -all and -weight must be specified!"));
    return Redo();
}

MvCommandResult MvBoneWeightCommand::Redo()
{
    MvActor* actor = MvSessionProxy::GetCurrentActor();
    if (!actor)
        return Fail(MvString("no actor loaded!"));
    MvMasterBoneList& list = actor->GetMasterBoneList();
    // Emptied and refilled on each run, so Undo returns to the weights held just before the latest
    // Redo. If the named bone is missing the list stays empty, which Undo answers with failure.
    m_previousWeights.Clear();
    if (m_target == BWT_OneBone)
    {
        if (list.FindRefBoneIndex(m_bone) < 0)
        {
            MvConsoleError("The bone named %s does not exist!", m_bone.GetAsCstr());
            return MvCommandResult::Failure;
        }
        m_previousWeights.PushBack(list.GetRefBoneWeight(m_bone));
        list.SetRefBoneWeight(m_bone, m_weight);
        return Changed();
    }
    const uint32_t count = list.GetNumRefBones();
    m_previousWeights.Reserve(count);
    for (uint32_t i = 0; i < count; ++i)
    {
        m_previousWeights.PushBack(list.GetBasePose()[i].weight);
        list.GetBasePoseElement(i).weight = m_weight;
    }
    return Changed();
}

MvCommandResult MvBoneWeightCommand::Undo()
{
    MvActor* actor = MvSessionProxy::GetCurrentActor();
    if (!actor || (m_target == BWT_OneBone && m_previousWeights.IsEmpty()))
        return MvCommandResult::Failure;
    MvMasterBoneList& list = actor->GetMasterBoneList();
    // For all bones, weights go back by position. With 10 saved and 8 bones now present, the
    // double bound stops after index 7.
    if (m_target == BWT_OneBone)
        list.SetRefBoneWeight(m_bone, m_previousWeights[0]);
    else
        for (uint32_t i = 0; i < m_previousWeights.Length() && i < list.GetNumRefBones(); ++i)
            list.GetBasePoseElement(i).weight = m_previousWeights[i];
    return Changed();
}

MV_NAMESPACE_END
