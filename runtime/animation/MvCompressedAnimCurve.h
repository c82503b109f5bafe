#pragma once
// A curve in its compact published form: key times as whole frames of the
// owning animation's frame rate (8-bit deltas), values as 8-bit fractions of
// the curve's value range, slopes at 0, 8, 16 or 32 bits per segment. The
// frame rate is not stored here; callers pass the animation's.

#include <cstdint>

#include "runtime/animation/MvAnimKey.h"
#include "runtime/animation/MvCompressedAnimCurveCache.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamedObject.h"

MV_NAMESPACE_BEGIN

class MvAnimCurve;

class MvCompressedAnimCurve : public MvNamedObject
{
    MV_DECLARE_CLASS(MvCompressedAnimCurve)

public:
    MvCompressedAnimCurve();
    // Compresses source (at least one key); percentSaved is negative when
    // the stream is larger than the source keys.
    MvCompressedAnimCurve(const MvAnimCurve& source, float frameRate, uint32_t aggressiveness,
                          int32_t& percentSaved);
    MvCompressedAnimCurve(const MvCompressedAnimCurve& other);
    MvCompressedAnimCurve& operator=(const MvCompressedAnimCurve& other);
    ~MvCompressedAnimCurve() override;

    // Whether merging same-frame keys and 8-bit values keep the curve within
    // the tolerance of the aggressiveness (logs the reason when not).
    static bool CanCompress(const MvAnimCurve& curve, float frameRate, uint32_t aggressiveness);

    float Evaluate(float time, float frameRate, MvCompressedAnimCurveCache& cache) const;
    void GetTimeRange(float& minTime, float& maxTime, float frameRate) const;
    uint32_t GetKeyStreamSize() const;
    MvArray<MvAnimKey> Decompress(float frameRate) const;

    float GetMinValue() const { return m_minValue; }
    float GetMaxValue() const { return m_maxValue; }
    int32_t GetStartFrame() const { return m_startFrame; }
    const uint8_t* GetKeyStream() const { return m_keyStream; }

    void Serialize(MvArchive& archive) override;

private:
    void FreeStream();
    void AdoptStream(const uint8_t* bytes, uint32_t length);

    float m_minValue;
    float m_maxValue;
    int32_t m_startFrame;
    uint8_t* m_keyStream;
    uint32_t m_keyStreamLength;  // of the owned block, for freeing it
};

MV_NAMESPACE_END
