/*
 * Fills the colour table from a constant list whose order gives each row its id. Other code picks
 * rows by PCR_ number, so the list and that enum have to stay in step.
 */
#include "ui/widgets/phonemebar/MvPhonemeColourTable.h"

MV_NAMESPACE_BEGIN

namespace {

struct DefaultRow
{
    const char* name;
    unsigned char red;
    unsigned char green;
    unsigned char blue;
};

// A row's position must match its PCR_ value. Its name is part of a settings key, so renaming a
// row leaves a colour stored under the old name unread.
constexpr DefaultRow kDefaultRows[PCR_Count] = {
    {"None", 255, 255, 255},
    {"Vowel", 51, 120, 189},
    {"Diphthong", 51, 120, 189},
    {"Fricative", 51, 120, 189},
    {"Nasal", 51, 120, 189},
    {"Approximant or Lateral", 51, 120, 189},
    {"Plosive or Affricate", 51, 120, 189},
    {"Trill", 51, 120, 189},
    {"Silence", 44, 44, 44},
    {"Selected phoneme", 89, 129, 187},
    {"Minimum-sized phoneme", 118, 65, 111},
    {"Word", 77, 77, 77},
    {"Text Foreground", 226, 226, 226},
    {"Text Background", 0, 0, 0},
    {"Background", 17, 17, 17},
    {"Current Time Highlight", 37, 87, 137},
};

}  // namespace

void MvInitPhonemeColourTable(MvPhonemeColourTable& table)
{
    // Without this a second call would append another sixteen rows after the first.
    table.Clear();
    for (int32_t id = 0; id < PCR_Count; ++id)
    {
        const DefaultRow& row = kDefaultRows[id];
        MvPhonemeColourEntry entry;
        entry.id = id;
        entry.name = wxString::FromUTF8(row.name);
        entry.defaultColour = wxColour(row.red, row.green, row.blue);
        // The colour in use starts at the default; a settings read may replace it later, while
        // defaultColour stays.
        entry.colour = entry.defaultColour;
        table.PushBack(entry);
    }
}

MV_NAMESPACE_END
