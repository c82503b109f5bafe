#pragma once
// "bonepose": edits the bone pose nodes of the loaded actor's face graph and
// its rest pose (add or subtract poses into a new node, add or remove bones,
// prune, replace with the preview's current frame, build and take apart mega
// bone poses), and copies every bone pose of one actor file into another.
// Undoable but for the transfer and the prune.

#include <cstdint>

#include "commands/MvBonePoseMembership.h"
#include "commands/MvCommandHelpers.h"
#include "commands/MvMegaConstructionEntry.h"
#include "console/MvCommand.h"
#include "runtime/actor/MvBone.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvActor;
class MvBonePoseNode;

class MvBonePoseCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvBonePoseCommand)
    MV_COMMAND_FACTORY(MvBonePoseCommand)

public:
    enum Mode
    {
        BPM_None,
        BPM_ConstructMega,
        BPM_DeconstructMega,
        BPM_Transfer,
        BPM_Add,
        BPM_Subtract,
        BPM_AddBoneToPose,
        BPM_AddBoneToRestPose,
        BPM_RemoveBonesFromPose,
        BPM_RemoveBonesFromRestPose,
        BPM_PruneRestPose,
        BPM_ReplacePoseWithCurrentFrame,
        BPM_ReplaceRestPoseWithCurrentFrame
    };

    MvBonePoseCommand();

    MvCommandResult Execute(const MvCommandArgList& args) override;
    MvCommandResult Redo() override;
    MvCommandResult Undo() override;

    Mode GetMode() const { return m_mode; }

private:
    // Which of -name and -restpose the operation works on; false after the
    // argument error.
    enum Target
    {
        T_Pose,
        T_RestPose
    };
    bool ReadTarget(const MvCommandArgList& args, const char* option, Target& target);
    bool ReadBoneToAdd(const MvCommandArgList& args);

    MvCommandResult RedoAddOrSubtract(MvActor& actor);
    MvCommandResult RedoAddBoneToPose();
    MvCommandResult RedoAddBoneToRestPose(MvActor& actor);
    MvCommandResult RedoRemoveBonesFromPose();
    MvCommandResult RedoRemoveBonesFromRestPose(MvActor& actor);
    MvCommandResult RedoPrune(MvActor& actor);
    MvCommandResult RedoReplacePose();
    MvCommandResult RedoReplaceRestPose(MvActor& actor);
    MvCommandResult UndoRestPoseBones(MvActor& actor, bool emptyEveryPose);
    // The -name node when it is a bone pose node, else null after the error.
    MvBonePoseNode* FindNamedPose();
    // The preview's bones, read on the first application and kept for every
    // redo; false when the preview shows no skeleton.
    bool CaptureCurrentFrame();
    // The rest pose's bones and weights, and every bone pose node's copy of
    // each, before an operation takes them away.
    void CaptureRestPose(MvActor& actor, const MvArray<uint32_t>& indices);

    // Mega bone poses (MvMegaBonePoses.cpp).
    bool ReadMegaConstructionInfo(const MvCommandArgList& args);
    MvCommandResult RedoConstructMega(MvActor& actor);
    MvCommandResult RedoDeconstructMega(MvActor& actor);
    MvCommandResult UndoConstructMega();
    MvCommandResult UndoDeconstructMega();
    MvName StepNodeName(const MvMegaConstructionEntry& entry) const;

    Mode m_mode = BPM_None;
    // The mega bone pose, or the result node of -add and -subtract.
    MvName m_name;
    MvArray<MvMegaConstructionEntry> m_megaEntries;
    MvString m_source;
    MvString m_destination;
    MvName m_lhs;
    MvName m_rhs;
    MvName m_pose;
    // The bone to add, or the bones a removal or replacement took away, with
    // their rest-pose weights (rest-pose operations only) and, per bone, the
    // bone pose nodes' copies of it.
    MvArray<MvBone> m_bones;
    MvArray<float> m_weights;
    MvArray<MvArray<MvBonePoseMembership>> m_memberships;
    MvArray<MvString> m_removeNames;
    bool m_frameCaptured = false;
    MvArray<MvBone> m_frame;
};

MV_NAMESPACE_END
