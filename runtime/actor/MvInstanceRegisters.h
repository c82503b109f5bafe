#pragma once
// An actor instance's register state: one register per node and channel,
// each with a value that can blend to a target, a per-frame contribution and
// an operation that says how it combines with its node's inputs; plus the
// node values and the scratch sets of the evaluation, all sized by Init so
// that evaluating allocates nothing.

#include <cstdint>

#include "runtime/core/MvBitArray.h"
#include "runtime/core/MvArray.h"

MV_NAMESPACE_BEGIN

// Register flags: three states, then the operation (one bit at a time).
constexpr uint32_t RF_Blending = 0x1;
constexpr uint32_t RF_KeepValue = 0x2;
constexpr uint32_t RF_FirstEvaluation = 0x4;
// Register operations (MvRegisterOp).
using MvRegisterOp = uint32_t;
constexpr MvRegisterOp RO_Add = 0x8;
constexpr MvRegisterOp RO_Multiply = 0x10;
constexpr MvRegisterOp RO_Replace = 0x20;
constexpr MvRegisterOp RO_Ignore = 0x40;
constexpr MvRegisterOp RO_Max = 0x80;
constexpr MvRegisterOp RO_Min = 0x100;

constexpr uint32_t kMvRegisterOpMask = 0x1F8;
// The unset marker (bit pattern 0xCF000000).
constexpr float kMvUnsetTime = -2147483648.0f;

struct MvRegister
{
    float value = 0.0f;
    float contribution = 0.0f;
    uint32_t flags = RO_Add | RF_FirstEvaluation;
};

struct MvRegisterBlend
{
    float target = 0.0f;
    float startTime = 0.0f;
    float inverseDuration = 0.0f;
    float baseValue = 0.0f;
};

struct MvChannelWeight
{
    float weight = 1.0f;
    uint32_t flags = 0;  // RF_Blending only
};

struct MvChannelWeightBlend
{
    float target = 1.0f;
    float startTime = 0.0f;
    float inverseDuration = 0.0f;
};

// a + (z - a)(3s² - 2s³), s clamped to [0, 1].
inline float MvSmoothBlend(float a, float z, float s)
{
    s = s < 0.0f ? 0.0f : (s > 1.0f ? 1.0f : s);
    return a + s * (s * ((2.0f * a - 2.0f * z) * s + (3.0f * z - 3.0f * a)));
}

struct MvInstanceRegisters
{
    MvInstanceRegisters() = default;
    MvInstanceRegisters(const MvInstanceRegisters&) = delete;
    MvInstanceRegisters& operator=(const MvInstanceRegisters&) = delete;
    ~MvInstanceRegisters() { Reset(); }

    void Init(uint32_t nodeCount, uint32_t extraChannels);
    void Reset();

    uint32_t Index(uint32_t node, uint32_t channel) const { return node * numChannels + channel; }

    void SetValue(uint32_t node, uint32_t channel, float value, float time, float duration);
    void AddValue(uint32_t node, uint32_t channel, float amount, float time, float duration);
    float GetValueAt(uint32_t node, uint32_t channel, float time);
    void AddContribution(uint32_t node, uint32_t channel, float value);

    uint32_t GetFlags(uint32_t node, uint32_t channel) const { return registers[Index(node, channel)].flags; }
    void SetFlags(uint32_t node, uint32_t channel, uint32_t flags) { registers[Index(node, channel)].flags = flags; }
    void SetOp(uint32_t node, uint32_t channel, uint32_t op);
    void SetChannelOp(uint32_t channel, uint32_t op);
    void SetUserChannelsOp(uint32_t op);
    void SetChannelFlags(uint32_t channel, uint32_t bits);
    void ClearChannelFlags(uint32_t channel, uint32_t bits);
    void SetBase(uint32_t node, uint32_t channel, float value) { blends[Index(node, channel)].baseValue = value; }

    void ResetChannel(uint32_t channel);
    void ResetUserChannels();
    void MarkAllActive();
    void SetChannelWeight(uint32_t channel, float weight, float time, float duration);
    // A blend's parameter does not advance while paused.
    void Pause(float time);
    void Resume(float time);

    // The register's value at a time; ends a blend that has run out.
    float AdvanceRegister(uint32_t index, float time)
    {
        MvRegister& r = registers[index];
        if (!(r.flags & RF_Blending))
            return r.value;
        return AdvanceBlend(index, time);
    }
    // The channel weight at a time; ends a weight blend that has run out.
    float AdvanceChannelWeight(uint32_t channel, float time)
    {
        const MvChannelWeight& w = channelWeights[channel];
        return (w.flags & RF_Blending) ? AdvanceWeightBlend(channel, time) : w.weight;
    }

    bool paused = false;
    float pausedTime = kMvUnsetTime;
    uint32_t numNodes = 0;
    uint32_t numChannels = 0;
    MvArray<MvRegister> registers;
    MvArray<MvRegisterBlend> blends;
    MvArray<float> nodeValues;
    MvArray<MvChannelWeight> channelWeights;
    MvArray<MvChannelWeightBlend> channelWeightBlends;
    MvBitArray nonDefault;
    MvBitArray changed;
    MvBitArray active;
    MvBitArray dirty;
private:
    float AdvanceBlend(uint32_t index, float time);
    float AdvanceWeightBlend(uint32_t channel, float time);

public:
    // Scratch of one evaluation: the channel weights at its time.
    MvArray<float> currentWeights;
};

MV_NAMESPACE_END
