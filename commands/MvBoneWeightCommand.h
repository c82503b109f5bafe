#pragma once
// "boneweight": sets the weight the rest pose keeps with one named reference
// bone or with every reference bone; undoable. Any float is stored as given.

#include "commands/MvCommandHelpers.h"
#include "console/MvCommand.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

class MvBoneWeightCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvBoneWeightCommand)
    MV_COMMAND_FACTORY(MvBoneWeightCommand)

public:
    enum Target
    {
        BWT_None,
        BWT_OneBone,
        BWT_AllBones
    };

    MvBoneWeightCommand();

    MvCommandResult Execute(const MvCommandArgList& args) override;
    MvCommandResult Redo() override;
    MvCommandResult Undo() override;

private:
    Target m_target = BWT_None;
    MvName m_bone;
    float m_weight = 0.0f;
    // One value for one bone; one per reference bone, in rest-pose order,
    // for all bones.
    MvArray<float> m_previousWeights;
};

MV_NAMESPACE_END
