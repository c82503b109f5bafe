/*
 * Turns pronounced words into interchange entries that spell each phoneme as an IPA symbol. Build
 * makes one entry per word in order, passing each phoneme through ReducePhoneme first if asked,
 * and then through MvPhonemeToSymbol.
 */
#include "analysis/languages/MvPronunciationInterchange.h"

#include "analysis/languages/MvPhoneticAlphabet.h"
#include "analysis/text/MvUnicodeStringConversion.h"

MV_NAMESPACE_BEGIN

int32_t MvPronunciationInterchangeBuilder::ReducePhoneme(int32_t phoneme)
{
    // No result is itself a case here, so one pass is enough and reducing twice changes nothing.
    // Ids without a case, including those out of range, pass through as they are.
    switch (phoneme)
    {
    case 21: return 20;  // ZH -> SH
    case 22: return 5;   // CX -> K
    case 23: return 5;   // X -> K
    case 24: return 6;   // GH -> G
    case 26: return 10;  // R -> RA
    case 30: return 25;  // H -> HH
    case 31: return 32;  // TS -> CH
    case 38: return 39;  // A -> AA
    case 40: return 39;  // AAN -> AA
    case 41: return 45;  // AO -> UW
    case 42: return 45;  // AON -> UW
    case 44: return 43;  // ON -> O
    case 46: return 45;  // UY -> UW
    case 47: return 43;  // EU -> O
    case 48: return 43;  // OE -> O
    case 52: return 50;  // UU -> AH
    case 54: return 50;  // AX -> AH
    case 55: return 50;  // UX -> AH
    case 57: return 59;  // ER -> EXR
    case 58: return 59;  // AXR -> EXR
    default: return phoneme;
    }
}

bool MvPronunciationInterchangeBuilder::Build(const MvArray<MvWordPronunciation>& words,
                                              MvArray<MvPronunciationInterchangeEntry>& entries, bool reduce) const
{
    for (uint32_t i = 0; i < words.Length(); ++i)
    {
        const MvWordPronunciation& word = words[i];
        MvPronunciationInterchangeEntry entry;
        entry.word = MvToWString(word.GetWord());
        // The number is the word's index in words, counting unpronounced ones too: for "a xyz b"
        // with only "xyz" unknown the labels are "w0", "xyz" and "w2".
        if (word.HasPronunciation())
            entry.label = MvWString(u"w").AppendInt(static_cast<int32_t>(i));
        else
            entry.label = entry.word;
        for (uint32_t alternative = 0; alternative < word.GetNumPronunciations(); ++alternative)
        {
            // Dropping empty alternatives can shift the later ones, so positions in the entry need
            // not match those in the word.
            if (word.GetNumPhonemes(alternative) == 0)
                continue;
            MvArray<MvWString> symbols;
            for (uint32_t k = 0; k < word.GetNumPhonemes(alternative); ++k)
            {
                const int32_t phoneme = word.GetPhoneme(k, alternative);
                // An id missing from the phoneme table is not dropped but comes out as "INVALID".
                symbols.PushBack(MvToWString(MvPhonemeToSymbol(reduce ? ReducePhoneme(phoneme) : phoneme, PA_Ipa)));
            }
            entry.pronunciations.PushBack(symbols);
        }
        entries.PushBack(entry);
    }
    return true;
}

MV_NAMESPACE_END
