/*
 * Builds a sorted list of symbols once, then finds the phoneme for a picked text by comparing it
 * with each symbol in value order. The list keeps no phoneme values, so text is the only way back,
 * and GetExample reads the phoneme stored by the last successful SelectText.
 */
#include "ui/widgets/phonemebar/MvChangePhonemeChoices.h"

#include <algorithm>

#include "app/MvStudioOptions.h"
#include "runtime/animation/MvPhonemeInfo.h"
#include "runtime/core/MvUtf8.h"
#include "ui/widgets/phonemebar/MvPhonemeSymbols.h"

MV_NAMESPACE_BEGIN

namespace {

wxString Wide(const MvWString& text) { return wxString::FromUTF8(MvWideToUtf8(text).GetData()); }

}  // namespace

MvChangePhonemeChoices::MvChangePhonemeChoices(int alphabet)
{
    for (int32_t v = 0; v < kMvNumPhonemes; ++v)
        m_items.push_back(Wide(MvPhonemeSymbol(v, alphabet)));
    // Cmp is case-sensitive, so symbols that differ only in case stay distinct.
    std::stable_sort(m_items.begin(), m_items.end(),
                     [](const wxString& a, const wxString& b) { return a.Cmp(b) < 0; });
}

int32_t MvChangePhonemeChoices::MatchSymbol(const wxString& text, int alphabet)
{
    for (int32_t v = 0; v < kMvNumPhonemes; ++v)
        if (Wide(MvPhonemeSymbol(v, alphabet)) == text)
            return v;
    return -1;
}

bool MvChangePhonemeChoices::SelectText(const wxString& text)
{
    const int32_t value = MatchSymbol(text, MvStudioOptions::GetPhoneticAlphabet());
    if (value < 0)
        return false;
    m_chosen = value;
    return true;
}

wxString MvChangePhonemeChoices::GetExample() const
{
    // Without a choice the value is -1, which is no phoneme to look up.
    if (m_chosen < 0)
        return wxString();
    return Wide(MvGetPhonemeInfo(static_cast<MvPhoneme>(m_chosen)).sampleWords);
}

MV_NAMESPACE_END
