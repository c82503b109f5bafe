#pragma once
// An owned array of mono samples with its format fixed by the type: the
// samples live in runtime memory and every copy is a deep copy.

#include <cstdint>
#include <cstring>
#include <new>

#include "runtime/core/MvMemory.h"

MV_NAMESPACE_BEGIN

template <typename T, int Channels, int Bits, int Rate>
class MvSampleBuffer
{
public:
    using SampleType = T;

    MvSampleBuffer() = default;
    MvSampleBuffer(const MvSampleBuffer& other) { CopyFrom(other); }
    MvSampleBuffer(MvSampleBuffer&& other) noexcept { Swap(other); }
    MvSampleBuffer& operator=(const MvSampleBuffer& other)
    {
        if (this != &other)
        {
            Clear();
            CopyFrom(other);
        }
        return *this;
    }
    MvSampleBuffer& operator=(MvSampleBuffer&& other) noexcept
    {
        if (this != &other)
        {
            Clear();
            Swap(other);
        }
        return *this;
    }
    ~MvSampleBuffer() { Clear(); }

    static constexpr int GetNumChannels() { return Channels; }
    static constexpr int GetBitsPerSample() { return Bits; }
    static constexpr int GetSampleRate() { return Rate; }

    uint32_t GetNumSamples() const { return m_count; }
    T* GetSamples() { return m_samples; }
    const T* GetSamples() const { return m_samples; }
    double GetDuration() const { return static_cast<double>(m_count) / Rate; }

    // Takes ownership of an array from AllocateSamples of exactly count samples.
    void SetSamples(T* samples, uint32_t count)
    {
        if (samples == m_samples)
            return;
        Clear();
        m_samples = samples;
        m_count = samples ? count : 0;
    }

    void Clear()
    {
        FreeSamples(m_samples, m_count);
        m_samples = nullptr;
        m_count = 0;
    }

    void Swap(MvSampleBuffer& other) noexcept
    {
        T* samples = m_samples;
        const uint32_t count = m_count;
        m_samples = other.m_samples;
        m_count = other.m_count;
        other.m_samples = samples;
        other.m_count = count;
    }

    // Null for 0 samples, for more than 32-bit sizes allow, or when memory is out.
    static T* AllocateSamples(uint32_t count)
    {
        if (count == 0 || count > 0xFFFFFFFFu / sizeof(T))
            return nullptr;
        try
        {
            return static_cast<T*>(MvAlloc(static_cast<uint32_t>(count * sizeof(T))));
        }
        catch (const std::bad_alloc&)
        {
            return nullptr;
        }
    }
    static void FreeSamples(T* samples, uint32_t count)
    {
        if (samples)
            MvFree(samples, static_cast<uint32_t>(count * sizeof(T)));
    }

private:
    void CopyFrom(const MvSampleBuffer& other)
    {
        if (!other.m_samples || other.m_count == 0)
            return;
        T* copy = AllocateSamples(other.m_count);
        if (!copy)
            return;
        std::memcpy(copy, other.m_samples, other.m_count * sizeof(T));
        m_samples = copy;
        m_count = other.m_count;
    }

    T* m_samples = nullptr;
    uint32_t m_count = 0;
};

// The samples of an audio object: doubles on the signed 16-bit scale.
using MvDRealSampleBuffer = MvSampleBuffer<double, 1, 16, 16000>;
// Their 16-bit form, handed out for analysis, playback and files.
using MvInt16SampleBuffer = MvSampleBuffer<int16_t, 1, 16, 16000>;

MV_NAMESPACE_END
