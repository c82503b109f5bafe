/*
 * Keeps the colours in a vector shifted down by one against the table, since row 0 is left out.
 * Init sets its size, which bounds the loops of RestoreDefaults and ApplyTo.
 */
#include "ui/widgets/phonemebar/MvPhonemeBarOptionsModel.h"

MV_NAMESPACE_BEGIN

void MvPhonemeBarOptionsModel::Init(const MvPhonemeColourTable& table, const MvPhonemeBarDisplayFlags& flags)
{
    m_names.clear();
    m_colours.clear();
    for (uint32_t row = 1; row < table.Length(); ++row)
    {
        m_names.push_back(table[row].name);
        m_colours.push_back(table[row].colour);
    }
    m_flags = flags;
    m_applyEnabled = false;
}

wxColour MvPhonemeBarOptionsModel::GetColour(size_t k) const
{
    return k < m_colours.size() ? m_colours[k] : wxColour(0, 0, 0);
}

void MvPhonemeBarOptionsModel::SetColour(size_t k, const wxColour& colour)
{
    // An index outside the rows changes nothing and leaves Apply as it was.
    if (k >= m_colours.size())
        return;
    m_colours[k] = colour;
    m_applyEnabled = true;
}

void MvPhonemeBarOptionsModel::RestoreDefaults(const MvPhonemeColourTable& table)
{
    m_flags.ungroupedPhonsFillBar = false;
    m_flags.useUserColours = true;
    for (size_t k = 0; k < m_colours.size() && k + 1 < table.Length(); ++k)
        m_colours[k] = table[static_cast<uint32_t>(k + 1)].defaultColour;
}

void MvPhonemeBarOptionsModel::ApplyTo(MvPhonemeColourTable& table, MvPhonemeBarDisplayFlags& flags)
{
    // Stops at the shorter side: 15 colours against a table of 10 rows write rows 1 to 9 and drop
    // the rest.
    for (size_t k = 0; k < m_colours.size() && k + 1 < table.Length(); ++k)
        table[static_cast<uint32_t>(k + 1)].colour = m_colours[k];
    flags = m_flags;
    m_applyEnabled = false;
}

MV_NAMESPACE_END
