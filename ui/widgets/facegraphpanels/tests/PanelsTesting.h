#pragma once
// Test helper: the face graph fixture with a rig an animator would have
// (combiners, morph targets, a bone weight, a delta node, a material
// parameter) and the selection given as names.

#include <string>
#include <vector>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"
#include "ui/controls/testing/MvRecordingCommandEngine.h"
#include "ui/widgets/facegraph/tests/FaceGraphTesting.h"

namespace MvTesting {

class PanelsFixture : public FaceGraphFixture
{
protected:
    void BuildRig()
    {
        std::vector<std::string> lines = RigLines();
        lines.push_back(Add("MvDeltaNode", "jaw_delta"));
        lines.push_back(Add("MvMaterialParameterNode", "Blush"));
        lines.push_back(Link("open", "jaw_delta"));
        Build(lines);
    }
    static MvArray<MvName> Names(const std::vector<const char*>& names)
    {
        MvArray<MvName> list;
        for (const char* name : names)
            list.PushBack(MvName(name));
        return list;
    }

    MvRecordingCommandEngine engine;
};

}  // namespace MvTesting
