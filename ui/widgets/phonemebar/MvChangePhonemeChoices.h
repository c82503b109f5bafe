#pragma once
// What the change-phoneme dialog lists and chooses: the symbols of the 65
// phonemes in the phonetic alphabet of the options, in sorted order (the
// place of an item says nothing about its phoneme), and the phoneme a
// selected text stands for, the smaller value when symbols repeat. Until
// an item is selected there is no choice, and the dialog's OK stays off.

#include <cstdint>
#include <vector>

#include <wx/string.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvChangePhonemeChoices
{
public:
    // The alphabet as MvStudioOptions::GetPhoneticAlphabet gives it.
    explicit MvChangePhonemeChoices(int alphabet);

    const std::vector<wxString>& GetItems() const { return m_items; }

    // The first phoneme whose symbol is the text, or -1.
    static int32_t MatchSymbol(const wxString& text, int alphabet);

    // A selected item's text, matched in the alphabet of the options as
    // they are now; false (and nothing changes) when none matches.
    bool SelectText(const wxString& text);
    bool HasChoice() const { return m_chosen >= 0; }
    int32_t GetChosen() const { return m_chosen; }
    // The sample words of the chosen phoneme ("/p/at").
    wxString GetExample() const;

private:
    std::vector<wxString> m_items;
    int32_t m_chosen = -1;
};

MV_NAMESPACE_END
