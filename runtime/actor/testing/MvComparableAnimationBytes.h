#pragma once
// Test helper: every animation of an actor as the bytes it saves to,
// "group/name" first, with what differs between any two runs taken out (the
// times its event templates were made, and the digest of bytes that hold
// them), so that two analyses of the same clips compare byte for byte.

#include <string>
#include <vector>

#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/animation/MvAnimGroup.h"
#include "runtime/animation/MvEventTemplate.h"
#include "runtime/core/MvLoadSave.h"
#include "runtime/core/MvMemory.h"

namespace MvTesting {

inline std::vector<std::string> MvComparableAnimationBytes(KelbruEnt::Mien::MvActor& actor)
{
    using namespace KelbruEnt::Mien;
    std::vector<std::string> all;
    for (uint32_t g = 0; g < actor.GetNumAnimGroups(); ++g)
    {
        MvAnimGroup& group = actor.GetAnimGroup(g);
        for (auto it = group.BeginAnims(); it != group.EndAnims(); ++it)
        {
            MvAnim copy(*it.GetValue());
            copy.GetEventTemplate().SetModificationTime(0);
            if (MvAnimEditorOnlyData* editor = copy.GetEditorOnlyData())
            {
                editor->GetAnalysisEventTemplate().SetModificationTime(0);
                editor->SetOriginalBytesHash(MvString());
            }
            void* block = nullptr;
            uint32_t size = 0;
            std::string entry = std::string(group.GetNameAsCstr()) + "/" + copy.GetNameAsCstr() + "\n";
            if (MvSaveToMemoryForHash(copy, block, size) == MV_ERROR_SUCCESS)
            {
                entry.append(static_cast<const char*>(block), size);
                MvFree(block, size);
            }
            all.push_back(entry);
        }
    }
    return all;
}

}  // namespace MvTesting
