/*
 * Cuts the samples into half-overlapping frames and runs them in turn through one transform
 * object, each filling one row of the matrix with log powers. The largest power is tracked
 * alongside and stored as a logarithm after the last frame.
 */
#include "ui/widgets/audioview/MvSpectrogramComputation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "analysis/audio/MvAudio.h"
#include "analysis/audio/MvSpectrumFFT.h"

MV_NAMESPACE_BEGIN

namespace {

bool IsWindowLength(int32_t length)
{
    // A power of two has a single bit set, so 512 & 511 is 0 while 500 & 499 is 496. The range
    // test keeps 0 and negative lengths out.
    return length >= 16 && length <= 16384 && (length & (length - 1)) == 0;
}

}  // namespace

std::unique_ptr<MvSpectrogramData> MvComputeSpectrogram(const double* samples, uint32_t count, int32_t windowLength,
                                                        int32_t windowType)
{
    if (!IsWindowLength(windowLength) || (!samples && count > 0))
        return nullptr;
    const uint32_t hop = static_cast<uint32_t>(windowLength / 2);
    // A rest shorter than a hop starts no frame: 1000 samples at window 512 give hop 256 and 3
    // frames, the last taking 488 samples and 24 zeros.
    const uint32_t frames = count / hop;
    auto spectrogram = std::make_unique<MvSpectrogramData>();
    if (!spectrogram->Allocate(frames, hop))
        return nullptr;

    MvSpectrumFFT transform(windowLength, static_cast<int>(MvAudio::kSampleRate));
    transform.SetWindowType(windowType);
    std::vector<double> frame(static_cast<size_t>(windowLength), 0.0);
    double maxPower = 0.0;
    double* cells = spectrogram->GetData();
    for (uint32_t f = 0; f < frames; ++f)
    {
        const uint64_t start = static_cast<uint64_t>(f) * hop;
        const uint32_t take = static_cast<uint32_t>(std::min<uint64_t>(windowLength, count - start));
        std::copy(samples + start, samples + start + take, frame.begin());
        std::fill(frame.begin() + take, frame.end(), 0.0);
        transform.SetInput(frame.data(), windowLength);
        transform.Transform();
        double* row = cells + static_cast<uint64_t>(f) * hop;
        for (uint32_t b = 0; b < hop; ++b)
        {
            const double power = transform.GetPower(static_cast<int>(b));
            maxPower = std::max(maxPower, power);
            // The logarithm of 0 is negative infinity, which would spoil the picture's
            // interpolation between cells.
            row[b] = power != 0.0 ? std::log(power) : 0.0;
        }
    }
    spectrogram->SetMaxEnergy(maxPower > 0.0 ? std::log(maxPower) : -std::numeric_limits<double>::infinity());
    return spectrogram;
}

MV_NAMESPACE_END
