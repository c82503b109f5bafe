#pragma once
// Test helper: a 3D preview as the bone and frame commands see it through
// the session's query seam. It answers the skeleton and morph-target
// queries with what the test put in, and counts the queries.

#include <string>
#include <vector>

#include "runtime/core/MvTransform.h"
#include "session/MvMorphTargetState.h"
#include "session/MvSessionNotifications.h"
#include "session/MvSkeleton.h"

namespace MvTesting {

using namespace KelbruEnt::Mien;

class FakeSkeletonPreview : public MvSessionNotifications
{
public:
    struct Bone
    {
        std::string name;
        MvTransform transform;
    };

    void OnGetSkeleton(MvNotificationSender, MvSkeleton& skeleton, bool) override
    {
        ++skeletonQueries;
        for (const Bone& bone : bones)
            skeleton.AddBone(new MvSkeletonBone(MvName(bone.name.c_str()), bone.transform));
    }
    void OnGetMorphTargetStates(MvNotificationSender, MvArray<MvMorphTargetState>& states) override
    {
        ++morphQueries;
        states.Clear();
        for (const auto& [name, weight] : morphTargets)
            states.PushBack({MvString(name.c_str()), weight});
    }

    std::vector<Bone> bones;
    std::vector<std::pair<std::string, float>> morphTargets;
    int skeletonQueries = 0;
    int morphQueries = 0;
};

inline MvTransform MakeTransform(float px, float py, float pz, const MvQuat& rotation = MvQuat(), float scale = 1.0f)
{
    return MvTransform(MvVec3(px, py, pz), rotation, MvVec3(scale, scale, scale));
}

}  // namespace MvTesting
