/*
 * Pairs each preview value with a flag, so that a value left at its default can be told from one
 * given explicitly. A setter stores the value and raises its flag in one step, while a getter
 * returns the value whether or not it was set, so callers applying partial settings test the flag
 * first. Loading replaces the values and then derives the flags through MarkSet.
 */
#pragma once
// How a skeletal animation of the render asset is previewed under a facial
// animation. Every setting has an is-set flag so partial settings apply.

#include <cstdint>

#include "runtime/core/MvObject.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvPreviewAnimationSettings : public MvObject
{
    MV_DECLARE_CLASS(MvPreviewAnimationSettings)

public:
    // The mode is archived as its number, so changing these values would alter the meaning of
    // stored settings.
    enum BlendMode : int32_t
    {
        kMovaraBlending = 0,
        kNormalBlending = 1
    };

    // Starts with movara blending, an empty name, zeros, no loop and every flag down.
    MvPreviewAnimationSettings();
    MvPreviewAnimationSettings(const MvPreviewAnimationSettings& other) = default;
    MvPreviewAnimationSettings& operator=(const MvPreviewAnimationSettings& other) = default;
    ~MvPreviewAnimationSettings() override = default;

    int32_t GetBlendMode() const { return m_blendMode; }
    bool IsBlendModeSet() const { return m_blendModeSet; }
    // Takes a plain int32 and does not check it against BlendMode.
    void SetBlendMode(int32_t mode) { m_blendMode = mode; m_blendModeSet = true; }
    const MvString& GetAnimName() const { return m_animName; }
    bool IsAnimNameSet() const { return m_animNameSet; }
    void SetAnimName(const MvString& name) { m_animName = name; m_animNameSet = true; }
    float GetStart() const { return m_start; }
    bool IsStartSet() const { return m_startSet; }
    void SetStart(float start) { m_start = start; m_startSet = true; }
    float GetBlendIn() const { return m_blendIn; }
    bool IsBlendInSet() const { return m_blendInSet; }
    void SetBlendIn(float blendIn) { m_blendIn = blendIn; m_blendInSet = true; }
    float GetBlendOut() const { return m_blendOut; }
    bool IsBlendOutSet() const { return m_blendOutSet; }
    void SetBlendOut(float blendOut) { m_blendOut = blendOut; m_blendOutSet = true; }
    float GetLength() const { return m_length; }
    bool IsLengthSet() const { return m_lengthSet; }
    void SetLength(float length) { m_length = length; m_lengthSet = true; }
    bool GetLoop() const { return m_loop; }
    bool IsLoopSet() const { return m_loopSet; }
    void SetLoop(bool loop) { m_loop = loop; m_loopSet = true; }

    // Blend mode and name count as set; the other five only with a name.
    void MarkSet();
    // The seven values, not their flags.
    bool HasSameValues(const MvPreviewAnimationSettings& other) const;

    void Serialize(MvArchive& archive) override;

private:
    int32_t m_blendMode;
    bool m_blendModeSet;
    // When empty, MarkSet treats timing, blends and loop as not given.
    MvString m_animName;
    // Set by SetAnimName even for an empty name.
    bool m_animNameSet;
    float m_start;
    bool m_startSet;
    float m_blendIn;
    bool m_blendInSet;
    float m_blendOut;
    bool m_blendOutSet;
    float m_length;
    bool m_lengthSet;
    bool m_loop;
    bool m_loopSet;
};

MV_NAMESPACE_END
