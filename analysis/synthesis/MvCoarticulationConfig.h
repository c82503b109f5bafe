#pragma once
// The constants of the coarticulation engine: onset and release times
// around silences, the silence length that is bridged, the suppression
// between neighbouring phonemes, the diphthong and flapping switches, and
// per phoneme its dominance and anticipation. Never stored: Serialize
// reads and writes nothing.

#include "runtime/animation/MvPhoneme.h"
#include "runtime/animation/MvRange.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamedObject.h"

MV_NAMESPACE_BEGIN

struct MvCoarticulationPhonemeParams
{
    float dominance;     // enters the suppression c = x(other) * (1 - x(own))
    float anticipation;  // seconds the phoneme's start moves earlier
};

class MvCoarticulationConfig : public MvNamedObject
{
    MV_DECLARE_CLASS(MvCoarticulationConfig)

public:
    MvCoarticulationConfig();
    MvCoarticulationConfig(const MvCoarticulationConfig& other) = default;
    MvCoarticulationConfig& operator=(const MvCoarticulationConfig& other) = default;
    ~MvCoarticulationConfig() override = default;

    // Copies every field, the name and the whole phoneme table.
    void CopyConfig(const MvCoarticulationConfig& other);

    void Serialize(MvArchive& archive) override;

    MvRange onsetLead;
    MvRange releaseLag;
    float silenceBridge;
    float suppressUpperBase;
    float suppressUpperScale;
    float suppressLowerBase;
    float suppressLowerScale;
    bool splitDiphthongs;
    float minSplitDuration;
    bool flapBetweenVowels;
    // Indexed by MvPhoneme id, kMvNumPhonemes entries.
    MvArray<MvCoarticulationPhonemeParams> phonemeParams;
};

MV_NAMESPACE_END
