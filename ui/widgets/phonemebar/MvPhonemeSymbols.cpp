/*
 * Finds the phoneme's record and answers one of its three spellings. An invalid number becomes
 * silence before the lookup, so the lookup always gets a valid one.
 */
#include "ui/widgets/phonemebar/MvPhonemeSymbols.h"

#include "runtime/animation/MvPhonemeInfo.h"

MV_NAMESPACE_BEGIN

MvWString MvPhonemeSymbol(int32_t phoneme, int alphabet)
{
    const MvPhoneme value = MvIsValidPhoneme(phoneme) ? static_cast<MvPhoneme>(phoneme) : PHONEME_SIL;
    const MvPhonemeInfo& info = MvGetPhonemeInfo(value);
    if (alphabet == 1)
        return info.sampa;
    if (alphabet == 2)
        return info.ipa;
    return info.name;
}

MV_NAMESPACE_END
