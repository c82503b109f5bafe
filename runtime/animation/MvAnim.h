#pragma once
// One animation of an actor: its curves (one per animated face-graph node),
// compressed curves, the event template and the take drawn from it, the
// phoneme and word list, its audio and an optional block of studio data.
// The animation keeps its time bounds current: every change of its curves
// or its take recomputes them.

#include <cstdint>

#include "runtime/core/MvDataContainer.h"
#include "runtime/animation/MvAnimCurve.h"
#include "runtime/animation/MvCompressedAnimCurve.h"
#include "runtime/animation/MvEventList.h"
#include "runtime/animation/MvEventTemplate.h"
#include "runtime/animation/MvPhonWordList.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamedObject.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvActorLookup;
class MvAnimEditorOnlyData;

class MvAnim : public MvNamedObject, public MvDataContainer
{
    MV_DECLARE_CLASS(MvAnim)

public:
    static constexpr float kMinFrameRate = 24.0f;
    static constexpr float kMaxFrameRate = 120.0f;

    MvAnim();
    MvAnim(const MvAnim& other);
    MvAnim& operator=(const MvAnim& other);
    ~MvAnim() override;

    uint32_t GetNumAnimCurves() const { return m_curves.Length(); }
    // No bounds check.
    MvAnimCurve& GetAnimCurve(uint32_t index) { return m_curves[index]; }
    const MvAnimCurve& GetAnimCurve(uint32_t index) const { return m_curves[index]; }
    int32_t FindAnimCurve(const MvName& name) const;
    uint32_t GetNumCompressedAnimCurves() const { return m_compressedCurves.Length(); }
    const MvCompressedAnimCurve& GetCompressedAnimCurve(uint32_t index) const { return m_compressedCurves[index]; }
    int32_t FindCompressedAnimCurve(const MvName& name) const;
    // False when a curve of that name exists.
    bool AddAnimCurve(const MvAnimCurve& curve);
    // Appends copies of curves whose names are new to the animation and to
    // each other, finding the bounds once (readers of whole animations);
    // false, and nothing added, when a name repeats.
    bool AddAnimCurves(const MvArray<MvAnimCurve>& curves);
    // Index -1 or at or past the end appends.
    bool InsertAnimCurve(const MvAnimCurve& curve, int32_t index);
    bool RemoveAnimCurve(const MvName& name);

    void FindBounds();
    // The bounds FindBounds would give after the take gained the event,
    // when it gained nothing else since; the take is the caller's to change.
    void WidenBounds(const MvEvent& event);
    float GetStartTime() const { return m_startTime; }
    // 1.0 for an animation whose start and end are both 0.
    float GetEndTime() const { return (m_startTime == 0.0f && m_endTime == 0.0f) ? 1.0f : m_endTime; }
    float GetStoredEndTime() const { return m_endTime; }
    float GetCurveStartTime() const { return m_curveStartTime; }
    float GetCurveEndTime() const { return m_curveEndTime; }

    float GetFrameRate() const { return m_frameRate; }
    // 24 to 120 frames per second; anything else is refused and logged.
    bool SetFrameRate(float frameRate);

    MvEventList& GetEventTake() { return m_eventTake; }
    const MvEventList& GetEventTake() const { return m_eventTake; }
    void SetEventTake(const MvEventList& take);
    MvEventTemplate& GetEventTemplate() { return m_eventTemplate; }
    const MvEventTemplate& GetEventTemplate() const { return m_eventTemplate; }
    void SetEventTemplate(const MvEventTemplate& eventTemplate) { m_eventTemplate = eventTemplate; }
    void LinkEvents(MvActorLookup* actor);

    MvPhonWordList& GetPhonWordList() { return m_phonWordList; }
    const MvPhonWordList& GetPhonWordList() const { return m_phonWordList; }

    const MvString& GetAudioPath() const { return m_audioPath; }
    void SetAudioPath(const MvString& path) { m_audioPath = path; }
    const MvString& GetAudioName() const { return m_audioName; }
    void SetAudioName(const MvString& name) { m_audioName = name; }
    int32_t GetAudioIndex() const { return m_audioIndex; }
    void SetAudioIndex(int32_t index) { m_audioIndex = index; }
    void SetAuxiliaryValue(int32_t value) { m_auxiliaryValue = value; }

    MvAnimEditorOnlyData* GetEditorOnlyData() { return m_editorOnlyData; }
    const MvAnimEditorOnlyData* GetEditorOnlyData() const { return m_editorOnlyData; }
    bool CreateEditorOnlyData();
    bool DestroyEditorOnlyData();

    // Replaces compressible curves by compressed curves for publishing.
    void Compress(float frameRate, uint32_t aggressiveness);

    void Serialize(MvArchive& archive) override;

private:
    void CopyFrom(const MvAnim& other);
    void SerializeLegacy(MvArchive& archive, uint16_t version);

    MvArray<MvAnimCurve> m_curves;
    MvArray<MvCompressedAnimCurve> m_compressedCurves;
    float m_startTime;
    float m_endTime;
    float m_curveStartTime;
    float m_curveEndTime;
    MvEventList m_eventTake;
    MvEventTemplate m_eventTemplate;
    MvPhonWordList m_phonWordList;
    MvAnimEditorOnlyData* m_editorOnlyData;  // owned
    MvString m_audioPath;
    MvString m_audioName;
    int32_t m_audioIndex;
    int32_t m_auxiliaryValue;  // set by the application; not stored
    float m_frameRate;
};

MV_NAMESPACE_END
