#pragma once
// What the "Phoneme Bar Options" dialog edits: a working copy of rows 1 to
// 15 of the bar's colour table and of its three display flags, written
// back on OK or Apply, and whether Apply is on (after a check box or a
// colour changed, not after Restore Defaults, off again once applied).

#include <vector>

#include <wx/colour.h>
#include <wx/string.h>

#include "ui/widgets/phonemebar/MvPhonemeBarDisplayFlags.h"
#include "ui/widgets/phonemebar/MvPhonemeColourTable.h"

MV_NAMESPACE_BEGIN

class MvPhonemeBarOptionsModel
{
public:
    // Copies rows 1 to the last and the flags.
    void Init(const MvPhonemeColourTable& table, const MvPhonemeBarDisplayFlags& flags);

    // The names of rows 1 to the last, as the list shows them.
    const std::vector<wxString>& GetNames() const { return m_names; }
    size_t GetNumColours() const { return m_colours.size(); }
    // Element k holds row k + 1; black outside the rows.
    wxColour GetColour(size_t k) const;
    void SetColour(size_t k, const wxColour& colour);

    MvPhonemeBarDisplayFlags& GetFlags() { return m_flags; }
    const MvPhonemeBarDisplayFlags& GetFlags() const { return m_flags; }
    void OnOptionChanged() { m_applyEnabled = true; }

    // The rows' defaults, user colours on, phonemes outside words in their
    // row; the score flag stays. Apply keeps its state.
    void RestoreDefaults(const MvPhonemeColourTable& table);

    // Writes the working copy into the table and flags; Apply goes off.
    void ApplyTo(MvPhonemeColourTable& table, MvPhonemeBarDisplayFlags& flags);

    bool IsApplyEnabled() const { return m_applyEnabled; }

private:
    std::vector<wxString> m_names;
    std::vector<wxColour> m_colours;
    MvPhonemeBarDisplayFlags m_flags;
    bool m_applyEnabled = false;
};

MV_NAMESPACE_END
