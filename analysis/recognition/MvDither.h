#pragma once
// Dither against digital silence (whose log energy has no floor): one step
// up on about a quarter of the samples, as the engine's own dither does, but
// from draws of the pass's own (the engine's generator is one for the whole
// process). Each sample's draw is a hash of its place in the audio, and runs
// of digital silence are judged over the whole audio, so a sample is
// dithered alike in every piece and every attempt that decodes it: a pass
// repeats whatever ran before it and whichever thread it runs on, and a
// piece aligns the same however many attempts came before it.
//
// Audio with no noise floor at all (a synthesiser's closures and padding
// digitally silent) gets one in its runs of digital silence, as quiet
// against the speech as a good recording's. The model knows silence only
// from recordings: beside speech some 70 dB louder than the one-step dither,
// the search laid pauses over the speech of long clips and lost the
// transcript. Audio with a floor of its own gets only the one-step dither.

#include <cstdint>
#include <vector>

#include "analysis/recognition/MvSpeechEnergyGate.h"
#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvDither
{
public:
    // `gate` over the same audio the samples are taken from.
    explicit MvDither(const MvSpeechEnergyGate& gate);

    // Samples [begin, end) of the audio's `count`, dithered.
    std::vector<int16_t> Dithered(const int16_t* samples, uint32_t count, uint32_t begin, uint32_t end) const;

    // Of the uniform noise laid in digital silence; 0 for none.
    int32_t FloorAmplitude() const { return m_floorAmplitude; }

private:
    int32_t m_floorAmplitude = 0;
};

MV_NAMESPACE_END
