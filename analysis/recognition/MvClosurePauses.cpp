/*
 * Walks the words once, comparing the last phone of one with the first phone of the next word that
 * has phones, and shifts those two edges in place. The energy gate decides first whether the gap
 * is really sound; only after that do the phone classes decide which side gets a short silence. No
 * edge moves by more than the gap, so phones that did not overlap before still do not.
 */
#include "analysis/recognition/MvClosurePauses.h"

#include <algorithm>

#include "runtime/animation/MvPhoneme.h"

MV_NAMESPACE_BEGIN

bool MvIsClosurePhone(const MvAnalysisFonixSymbolPair& symbol)
{
    switch (MvAnalysisFonixMapPhoneme(symbol))
    {
    case PHONEME_P:
    case PHONEME_B:
    case PHONEME_T:
    case PHONEME_D:
    case PHONEME_K:
    case PHONEME_G:
    case PHONEME_M:
    case PHONEME_N:
    case PHONEME_NG:
    case PHONEME_CH:
    case PHONEME_JH:
        return true;
    default:
        return false;
    }
}

bool MvIsLipClosurePhone(const MvAnalysisFonixSymbolPair& symbol)
{
    const int32_t phoneme = MvAnalysisFonixMapPhoneme(symbol);
    return phoneme == PHONEME_P || phoneme == PHONEME_B || phoneme == PHONEME_M;
}

void MvJoinClosurePauses(MvArray<MvSpeechEngineWord>& words, const MvSpeechEnergyGate& gate)
{
    MvSpeechEngineWord* previous = nullptr;
    for (MvSpeechEngineWord& word : words)
    {
        if (word.phones.IsEmpty())
            continue;
        if (previous)
        {
            MvSpeechEnginePhone& before = previous->phones.Back();
            MvSpeechEnginePhone& after = word.phones[0];
            // Ends are inclusive: a phone ending at 10 and one starting at 15 leave 4 frames, 11
            // to 14. Zero or less means the words touch or overlap, and both branches below leave
            // them alone.
            const int32_t silence = after.startFrame - before.endFrame - 1;
            const int32_t sound = silence > 0 ? gate.CountSpeechLike(before.endFrame + 1, after.startFrame) : 0;
            // The share is compared in whole numbers: a gap of 10 frames needs 9 with sound, and
            // one of 8 needs all 8, as 7 gives only 70 against 72.
            if (silence > 0 && silence < kMvLostSpeechFrames && sound * 10 >= silence * kMvLostSpeechTenths)
            {
                // Sound all through: not a pause, but the start of the
                // word the search put off.
                after.startFrame = before.endFrame + 1;
            }
            else if (silence > 0 && silence < kMvHeardPauseFrames)
            {
                // Before another closure a stop or nasal is held to the
                // next release; only a closure of the lips is seen in it.
                const bool holds = MvIsClosurePhone(before.symbol);
                const bool closes = MvIsClosurePhone(after.symbol) && (!holds || MvIsLipClosurePhone(after.symbol));
                const int32_t taken = std::min(silence, kMvClosureFrames);
                // At most one of closure and hold is not zero. A silence of 8 frames gives 6 away
                // and keeps 2.
                const int32_t closure = closes ? taken : 0;
                const int32_t hold = holds && !closes ? taken : 0;
                after.startFrame -= closure;
                before.endFrame += hold;
            }
        }
        previous = &word;
    }
}

MV_NAMESPACE_END
