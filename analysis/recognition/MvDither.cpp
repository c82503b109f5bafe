#include "analysis/recognition/MvDither.h"

#include <algorithm>
#include <cmath>

MV_NAMESPACE_BEGIN

namespace {

// Shorter runs of zeros are speech crossing zero.
constexpr uint32_t kDigitalSilenceSamples = 32;
constexpr double kFloorBelowSpeechDecibels = 55.0;

// A 32-bit integer hash of the sample's place (multiply-xorshift rounds):
// every bit of the place reaches every bit of the draw.
uint32_t Draw(uint32_t place)
{
    uint32_t x = place ^ 0x9E3779B9u;
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x >> 1;
}

}  // namespace

MvDither::MvDither(const MvSpeechEnergyGate& gate)
{
    if (gate.HasNoiseFloor())
        return;
    const double rms = std::pow(10.0, (gate.SpeechDecibels() - kFloorBelowSpeechDecibels) / 20.0);
    m_floorAmplitude = static_cast<int32_t>(std::lround(std::clamp(rms * std::sqrt(3.0), 1.0, 100.0)));
}

std::vector<int16_t> MvDither::Dithered(const int16_t* samples, uint32_t count, uint32_t begin, uint32_t end) const
{
    end = std::min(end, count);
    begin = std::min(begin, end);
    std::vector<int16_t> out(samples + begin, samples + end);
    for (uint32_t i = begin; i < end;)
    {
        // The whole run of zeros this sample lies in, also outside the range.
        uint32_t runEnd = i;
        while (runEnd < count && samples[runEnd] == 0)
            ++runEnd;
        uint32_t runStart = i;
        while (runStart > 0 && samples[runStart - 1] == 0 && runEnd > i)
            --runStart;
        const bool silent = m_floorAmplitude > 0 && runEnd - runStart >= kDigitalSilenceSamples;
        const uint32_t stop = std::max(i + 1, std::min(runEnd, end));
        for (; i < stop; ++i)
        {
            const uint32_t draw = Draw(i);
            int16_t& sample = out[i - begin];
            if (silent && sample == 0)
                sample = static_cast<int16_t>(static_cast<int32_t>(draw % static_cast<uint32_t>(2 * m_floorAmplitude + 1)) -
                                              m_floorAmplitude);
            else if (draw % 4 == 0 && sample < INT16_MAX)
                ++sample;
        }
    }
    return out;
}

MV_NAMESPACE_END
