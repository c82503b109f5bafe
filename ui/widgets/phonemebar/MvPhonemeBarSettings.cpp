/*
 * Moves the colour rows and display flags between memory and a wxConfig store. Both directions
 * build their keys through the same prefix and row names, so what one call writes the next read
 * finds. The table must already hold its rows, because reading only replaces the colour of rows
 * that are there; an empty table gets nothing.
 */
#include "ui/widgets/phonemebar/MvPhonemeBarSettings.h"

#include <wx/confbase.h>

#include "app/MvColourText.h"

MV_NAMESPACE_BEGIN

namespace {

// The leading slash makes the keys absolute, so the config object's current path does not matter.
const wxString kGroup = "/PhonemeWidget/";

wxString RowKey(const MvPhonemeColourEntry& row) { return kGroup + row.name; }

}  // namespace

void MvReadPhonemeBarSettings(wxConfigBase& config, MvPhonemeColourTable& table, MvPhonemeBarDisplayFlags& flags)
{
    for (uint32_t k = 1; k < table.Length(); ++k)
    {
        MvPhonemeColourEntry& row = table[k];
        // For the row "Vowel" the key is /PhonemeWidget/Vowel and the fallback is "51 120 189", so
        // a missing key goes through the same parser as a stored one.
        const wxString fallback = wxString::FromUTF8(MvColourToString(row.defaultColour));
        const wxString text = config.Read(RowKey(row), fallback);
        row.colour = MvColourFromString(std::string(text.utf8_str()));
    }
    // A fresh object supplies the fallbacks, so a missing key resets a flag instead of keeping the
    // caller's value.
    const MvPhonemeBarDisplayFlags defaults;
    flags.ungroupedPhonsFillBar = config.ReadBool(kGroup + "UngroupedPhonsFillBar", defaults.ungroupedPhonsFillBar);
    flags.useUserColours = config.ReadBool(kGroup + "UseUserColours", defaults.useUserColours);
    flags.showScores = config.ReadBool(kGroup + "ShowScores", defaults.showScores);
}

void MvWritePhonemeBarSettings(wxConfigBase& config, const MvPhonemeColourTable& table,
                               const MvPhonemeBarDisplayFlags& flags)
{
    for (uint32_t k = 1; k < table.Length(); ++k)
        config.Write(RowKey(table[k]), wxString::FromUTF8(MvColourToString(table[k].colour)));
    config.Write(kGroup + "UngroupedPhonsFillBar", flags.ungroupedPhonsFillBar);
    config.Write(kGroup + "UseUserColours", flags.useUserColours);
    config.Write(kGroup + "ShowScores", flags.showScores);
}

MV_NAMESPACE_END
