#pragma once
// "exportframe": turns what the 3D preview shows at the current frame into a
// target setup: a bone pose node holding the preview's bones that drives,
// through "linear" links with the weights as slopes, one morph target node
// per morph target the preview shows with a weight other than 0. The
// preview is read on the first run only; every redo rebuilds that capture.

#include <cstdint>

#include "commands/MvCommandHelpers.h"
#include "commands/MvExportFrameMorphTarget.h"
#include "commands/MvGraphLinkRecord.h"
#include "console/MvCommand.h"
#include "runtime/actor/MvBone.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvFaceGraph;
class MvFaceGraphNode;

class MvExportFrameCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvExportFrameCommand)
    MV_COMMAND_FACTORY(MvExportFrameCommand)

public:
    MvExportFrameCommand();

    MvCommandResult Execute(const MvCommandArgList& args) override;
    MvCommandResult Redo() override;
    MvCommandResult Undo() override;

    // The first morph target node, in the graph's order, whose "Morph Target
    // Name" is the name; null when none.
    static MvFaceGraphNode* FindMorphTargetNode(const MvFaceGraph& graph, const MvString& morphTargetName);

private:
    bool CaptureMorphTargets(const MvFaceGraph& graph);
    void RecordPreviousLinks(const MvFaceGraphNode& setup);
    void AddMorphTargetNodes();

    MvName m_name;
    bool m_created = false;
    int32_t m_x = -1;
    int32_t m_y = -1;
    bool m_skeletonCaptured = false;
    MvArray<MvBone> m_skeleton;
    bool m_previousBonesRecorded = false;
    MvArray<MvBone> m_previousBones;
    MvArray<MvGraphLinkRecord> m_previousLinks;
    MvArray<MvExportFrameMorphTarget> m_morphTargets;
};

MV_NAMESPACE_END
