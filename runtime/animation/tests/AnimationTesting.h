#pragma once
// Test helpers of the animation data: curves with many keys and a stand-in
// actor whose groups the event links resolve against.

#include <cmath>
#include <string>
#include <vector>

#include "runtime/animation/MvActorLookup.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimCurve.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/animation/MvAnimGroup.h"
#include "runtime/animation/MvAnimSet.h"
#include "runtime/animation/MvPhonWordList.h"
#include "runtime/animation/MvSkeletalAnimationEventDefinition.h"
#include "runtime/core/MvLoadSave.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"

namespace MvTesting {

// A logged line of that level whose text, past its indentation, is text.
inline bool HasLine(const MvCaptureListener& capture, const std::string& text, int level)
{
    for (const MvLoggedLine& line : capture.lines)
    {
        const size_t start = line.text.find_first_not_of(' ');
        if (line.level == level && start != std::string::npos && line.text.compare(start, std::string::npos, text) == 0)
            return true;
    }
    return false;
}

// The core managers plus the animation classes, registered in the order
// runtime start-up registers them.
class MvScopedAnimationRuntime : public MvScopedCoreRuntime
{
public:
    explicit MvScopedAnimationRuntime(int level = 6) : MvScopedCoreRuntime(level)
    {
        using namespace KelbruEnt::Mien;
        MvAnimCurve::StaticClass();
        MvCompressedAnimCurve::StaticClass();
        MvAnimGroup::StaticClass();
        MvAnimSet::StaticClass();
        MvAnim::StaticClass();
        MvPhonWordList::StaticClass();
        MvPreviewAnimationSettings::StaticClass();
        MvSkeletalAnimationEventDefinition::StaticClass();
        MvAnimEditorOnlyData::StaticClass();
        capture().Clear();
    }
};

// Bytes of one saved object.
struct MvSavedBytes
{
    MvSavedBytes() = default;
    MvSavedBytes(const MvSavedBytes&) = delete;
    MvSavedBytes& operator=(const MvSavedBytes&) = delete;
    ~MvSavedBytes()
    {
        if (data)
            KelbruEnt::Mien::MvFree(data, size);
    }
    const uint8_t* Bytes() const { return static_cast<const uint8_t*>(data); }

    void* data = nullptr;
    uint32_t size = 0;
    KelbruEnt::Mien::MV_ERROR error = 0;
};

inline void Save(KelbruEnt::Mien::MvObject& object, MvSavedBytes& saved, int byteOrder = 0)
{
    saved.error = KelbruEnt::Mien::MvSaveToMemory(object, saved.data, saved.size, byteOrder);
}

// Loads saved bytes into target as an object of className (default: the
// target's own class).
inline KelbruEnt::Mien::MV_ERROR Load(KelbruEnt::Mien::MvObject& target, const MvSavedBytes& saved,
                                      const char* className = nullptr)
{
    return KelbruEnt::Mien::MvLoadObjectFromMemory(
        target, className ? className : target.GetClassDesc()->GetName().GetAsCstr(), saved.data, saved.size,
        nullptr, 0.01f);
}

// Saves source and loads the bytes into target.
inline KelbruEnt::Mien::MV_ERROR RoundTrip(KelbruEnt::Mien::MvObject& source, KelbruEnt::Mien::MvObject& target,
                                           int byteOrder = 0)
{
    MvSavedBytes saved;
    Save(source, saved, byteOrder);
    if (saved.error != 0)
        return saved.error;
    return Load(target, saved);
}

// count keys spacing seconds apart, values on a wave, slopes from the wave.
inline KelbruEnt::Mien::MvAnimCurve MakeWavyCurve(const char* name, uint32_t count, float spacing)
{
    KelbruEnt::Mien::MvAnimCurve curve;
    curve.SetName(name);
    for (uint32_t i = 0; i < count; ++i)
    {
        const float t = static_cast<float>(i) * spacing;
        const float value = 0.5f + 0.4f * std::sin(t * 1.3f);
        const float slope = 0.52f * std::cos(t * 1.3f);
        curve.InsertKey(KelbruEnt::Mien::MvAnimKey(t, value, slope, slope));
    }
    return curve;
}

// An actor that is only a list of groups, named "Bob".
class MvFakeActor final : public KelbruEnt::Mien::MvActorLookup
{
public:
    MvFakeActor() = default;
    ~MvFakeActor()
    {
        for (KelbruEnt::Mien::MvAnimGroup* group : groups)
            delete group;
    }
    MvFakeActor(const MvFakeActor&) = delete;
    MvFakeActor& operator=(const MvFakeActor&) = delete;

    KelbruEnt::Mien::MvActorLookup* Get() { return this; }

    KelbruEnt::Mien::MvAnimGroup* LookupAnimGroup(const KelbruEnt::Mien::MvName& name) override
    {
        for (KelbruEnt::Mien::MvAnimGroup* group : groups)
            if (group->GetName() == name)
                return group;
        return nullptr;
    }
    const char* LookupActorName() const override { return "Bob"; }

    KelbruEnt::Mien::MvAnimGroup& AddGroup(const char* name)
    {
        groups.push_back(new KelbruEnt::Mien::MvAnimGroup());
        groups.back()->SetName(name);
        return *groups.back();
    }

    // A new animation with one curve over [start, end] in group.
    static KelbruEnt::Mien::MvAnim& AddAnim(KelbruEnt::Mien::MvAnimGroup& group, const char* name, float start,
                                            float end)
    {
        KelbruEnt::Mien::MvAnim* anim = new KelbruEnt::Mien::MvAnim();
        anim->SetName(name);
        KelbruEnt::Mien::MvAnimCurve curve;
        curve.SetName("Curve");
        curve.InsertKey(KelbruEnt::Mien::MvAnimKey(start, 0.0f, 0.0f, 0.0f));
        curve.InsertKey(KelbruEnt::Mien::MvAnimKey(end, 1.0f, 0.0f, 0.0f));
        anim->AddAnimCurve(curve);
        group.AddAnim(anim);
        return *anim;
    }

    std::vector<KelbruEnt::Mien::MvAnimGroup*> groups;
};

}  // namespace MvTesting
