#pragma once
// Builds the key stream of a compressed curve from an editable curve:
// frame-quantised keys (same-frame runs merged, corrective keys where a frame
// delta would not fit 8 bits), then the cheapest slope precision per
// segment that keeps the segment's shape within the tolerance.

#include <cstdint>

#include "runtime/animation/MvAnimCurve.h"
#include "runtime/animation/MvAnimKey.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

// Nearest frame of time, halves away from zero, saturated.
int32_t MvTimeToFrame(float time, float frameRate);

// A slope quantised at precision 0, 8, 16 or 32 bits.
struct MvQuantizedSlope
{
    uint32_t code;  // byte, 16-bit code or the raw float's bits
    float decoded;  // the slope the code decodes to
};
MvQuantizedSlope MvQuantizeSlope(float slope, int32_t precision);

// One output key while a compressed curve is built.
class MvCompressionKey
{
public:
    MvCompressionKey();
    explicit MvCompressionKey(const MvAnimKey& key);

    void SetValue(float value);
    void SetSlopeIn(float slope);
    void SetSlopeOut(float slope);
    void SetSlopeInPrecision(int32_t precision);
    void SetSlopeOutPrecision(int32_t precision);

    // Appends the record of this key.
    void Encode(MvArray<uint8_t>& stream, float minValue, float maxValue) const;

    float slopeIn;
    int32_t slopeInPrecision;
    uint32_t slopeInCode;
    float slopeOut;
    int32_t slopeOutPrecision;
    uint32_t slopeOutCode;
    uint8_t frameDelta;
    bool hasValue;
    bool slopesEqual;
    int32_t frame;  // absolute frame of the key
    MvAnimKey key;
};

class MvAnimCurveCompressor
{
public:
    MvAnimCurveCompressor(const MvAnimCurve& source, float frameRate, uint32_t aggressiveness);

    void SetAggressiveness(uint32_t aggressiveness);
    void BuildKeys();
    void ChooseSlopePrecisions();
    void ChooseSegmentPrecision(MvCompressionKey& left, MvCompressionKey& right);
    bool TestSegmentPrecision(MvCompressionKey& left, MvCompressionKey& right, int32_t leftPrecision,
                              int32_t rightPrecision);
    // Precisions, records and the terminator.
    MvArray<uint8_t> EncodeKeyStream();

    float GetMinValue() const { return m_minValue; }
    float GetMaxValue() const { return m_maxValue; }
    int32_t GetStartFrame() const { return m_startFrame; }
    float GetTolerance() const { return m_tolerance; }
    const MvArray<MvCompressionKey>& GetKeys() const { return m_keys; }

private:
    void AddMergedRun(uint32_t first, uint32_t last, uint8_t delta);

    MvAnimCurve m_curve;  // private copy: corrective keys go in here
    MvName m_name;
    float m_minValue;
    float m_maxValue;
    float m_frameRate;
    int32_t m_startFrame;
    uint32_t m_aggressiveness;
    float m_tolerance;
    MvArray<MvCompressionKey> m_keys;
};

MV_NAMESPACE_END
