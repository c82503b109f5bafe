#include "commands/MvBonePoseTransfer.h"

#include <sys/stat.h>

#include <memory>

#include "commands/MvCommandHelpers.h"
#include "console/MvConsoleLog.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/core/MvLoadSave.h"

MV_NAMESPACE_BEGIN

namespace {

const char* const kActorExtension = "movara";

// The text after the last '.', letter case ignored.
bool HasActorExtension(const MvString& path)
{
    const char* text = path.GetData();
    const char* dot = nullptr;
    for (const char* c = text; *c; ++c)
        if (*c == '.')
            dot = c;
    // Just the text after the last dot counts: "head.v2.MOVARA" passes as "movara", while
    // "head.movara/file" leaves "movara/file" and fails. A path with no dot keeps dot null and
    // fails before dot + 1 is formed.
    return dot && MvString(dot + 1).ToLower() == MvString(kActorExtension);
}

// An existing file nobody may write to. The mode's write bits decide, not
// access(): the superuser may write anything, and the save would replace
// the file by renaming over it anyway.
bool IsReadOnlyFile(const MvString& path)
{
    struct stat info;
    // A path that stat cannot examine, such as a missing file, counts as not read only and is left
    // for the load to report.
    if (stat(path.GetData(), &info) != 0)
        return false;
    // One write bit anywhere is enough: mode 0444 is read only, 0464 is not.
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// Carries a pose's difference from the source rest pose over to the destination rest pose. The
// order matters: the difference has to be taken against the pose's own skeleton before it is
// applied to the other one.
MvArray<MvBone> TransferPose(const MvArray<MvBone>& pose, const MvArray<MvBone>& sourceRest,
                             const MvArray<MvBone>& destinationRest)
{
    return MvMakeAbsoluteBonePose(destinationRest, MvMakeRelativeBonePose(pose, sourceRest));
}

}  // namespace

bool MvTransferBonePoses(const MvString& sourcePath, const MvString& destinationPath)
{
    const char* source = sourcePath.GetData();
    const char* destination = destinationPath.GetData();
    if (!HasActorExtension(sourcePath))
    {
        MvConsoleError("source file %s is not a .%s file!", source, kActorExtension);
        return false;
    }
    if (!HasActorExtension(destinationPath))
    {
        MvConsoleError("destination file %s is not a .%s file!", destination, kActorExtension);
        return false;
    }
    // Tested before either actor is loaded, so a read-only destination costs no loading work.
    if (IsReadOnlyFile(destinationPath))
    {
        MvConsoleError("destination actor file %s is read only!", destination);
        return false;
    }

    MvConsoleMsg("loading source actor file %s...", source);
    std::unique_ptr<MvActor> sourceActor(new MvActor);
    if (MvLoadActorFromFile(*sourceActor, source, true, nullptr) != MV_ERROR_SUCCESS)
    {
        MvConsoleError("could not load source actor file %s!", source);
        return false;
    }
    MvConsoleMsg("loading destination actor file %s...", destination);
    std::unique_ptr<MvActor> destinationActor(new MvActor);
    if (MvLoadActorFromFile(*destinationActor, destination, true, nullptr) != MV_ERROR_SUCCESS)
    {
        MvConsoleError("could not load destination actor file %s!", destination);
        return false;
    }

    MvConsoleMsg("decompiling source and destination face graphs...");
    sourceActor->DecompileFaceGraph();
    destinationActor->DecompileFaceGraph();

    MvConsoleMsg("gathering source and destination bone lists...");
    const MvArray<MvBone> sourceRest = sourceActor->GetMasterBoneList().GetRefBones();
    const MvArray<MvBone> destinationRest = destinationActor->GetMasterBoneList().GetRefBones();
    if (sourceRest.IsEmpty())
    {
        MvConsoleError("the source actor file %s does not contain any bones in its rest pose!", source);
        return false;
    }
    if (destinationRest.IsEmpty())
    {
        MvConsoleError("the destination actor file %s does not contain any bones in its rest pose!", destination);
        return false;
    }

    MvConsoleMsg("gathering source bone poses...");
    const MvFaceGraph& sourceGraph = sourceActor->GetFaceGraph();
    const MvClass* poseClass = MvBonePoseNode::StaticClass();
    MvArray<const MvBonePoseNode*> poses;
    for (auto it = sourceGraph.Begin(poseClass); it != sourceGraph.End(poseClass); ++it)
        poses.PushBack(static_cast<const MvBonePoseNode*>(*it));

    MvConsoleMsg("transferring poses...");
    MvFaceGraph& destinationGraph = destinationActor->GetFaceGraph();
    for (const MvBonePoseNode* pose : poses)
    {
        MvBonePoseNode* node = new MvBonePoseNode;
        node->SetName(pose->GetName());
        node->SetBones(TransferPose(pose->GetBones(), sourceRest, destinationRest));
        // When AddNode refuses the node, it still belongs to this function and is deleted here.
        // Nodes added for earlier poses vanish with destinationActor, since nothing has been saved
        // yet.
        if (!destinationGraph.AddNode(node))
        {
            delete node;
            MvConsoleError("the destination actor face graph already contains a node named %s which is a bone pose "
                           "in the source actor!",
                           pose->GetNameAsCstr());
            return false;
        }
        MvConsoleMsg("added destination bone pose %s", pose->GetNameAsCstr());
    }

    MvConsoleMsg("pruning destination rest pose...");
    // Pruning waits until all poses are in the graph, and compiling follows both, so the actor is
    // saved with a graph compiled after the new nodes went in.
    destinationActor->PruneRefBones();
    MvConsoleMsg("compiling destination face graph...");
    destinationActor->CompileFaceGraph();
    MvConsoleMsg("saving destination actor file %s...", destination);
    int systemError = 0;
    if (MvSaveToFile(*destinationActor, destination, MABO_LittleEndian, nullptr, 0.01f, &systemError) !=
        MV_ERROR_SUCCESS)
    {
        const MvString line = MvString("failed to save destination actor ") + destination;
        MvConsoleError("%s", MvCommandHelpers::WithSaveReason(line, systemError).GetData());
        return false;
    }
    return true;
}

MV_NAMESPACE_END
