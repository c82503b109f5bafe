#pragma once
// The phoneme bar's colour table: sixteen named rows, one per phoneme class
// and per part of the bar, each with its colour in use and the default
// that "Restore Defaults" and a missing setting give back. The row's name
// is also the last part of its settings key.

#include <cstdint>

#include <wx/colour.h>
#include <wx/string.h>

#include "runtime/core/MvArray.h"

MV_NAMESPACE_BEGIN

struct MvPhonemeColourEntry
{
    int32_t id = 0;  // equal to the row's index
    wxString name;
    wxColour colour;
    wxColour defaultColour;
};

// The rows by number; classes 1 to 8 use the rows of the same number.
enum MvPhonemeColourRow : int32_t
{
    PCR_None = 0,
    PCR_Vowel = 1,
    PCR_Trill = 7,
    PCR_Silence = 8,
    PCR_SelectedPhoneme = 9,
    PCR_MinimumSizedPhoneme = 10,
    PCR_Word = 11,
    PCR_TextForeground = 12,
    PCR_TextBackground = 13,
    PCR_Background = 14,
    PCR_CurrentTimeHighlight = 15,
    PCR_Count = 16
};

using MvPhonemeColourTable = MvArray<MvPhonemeColourEntry>;

// Replaces the table's contents with the sixteen rows at their defaults.
void MvInitPhonemeColourTable(MvPhonemeColourTable& table);

MV_NAMESPACE_END
