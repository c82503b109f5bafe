/*
 * Turns a phoneme map into the labels and texts of a grid, and turns cell edits and menu choices
 * back into command lines. Reading goes straight to the const map, while changes leave as text
 * through Send. Send also holds the suppress flag that the widget checks when a mapping
 * notification comes in. BuildLabelMenu stores the name of the clicked column's target and
 * RunCommand later acts on that name, so a remove or type command does nothing until a column has
 * been remembered.
 */
#include "ui/widgets/mapping/MvMappingGridModel.h"

#include <cmath>
#include <unordered_map>

#include "commands/MvSyncAnimationsToMapping.h"
#include "console/MvVM.h"
#include "runtime/animation/MvPhonemeInfo.h"
#include "runtime/animation/MvPhonemeMap.h"
#include "runtime/core/MvUtf8.h"
#include "ui/widgets/facegraphpanels/MvCellNumber.h"
#include "ui/widgets/facegraphpanels/MvPanelCommandLine.h"

MV_NAMESPACE_BEGIN

namespace {

std::string Utf8(const MvWString& text)
{
    const MvString bytes = MvWideToUtf8(text);
    return std::string(bytes.GetData(), bytes.Length());
}

const char* TypeWord(int type)
{
    return type == PTT_JawOnly ? "jaw" : type == PTT_TongueOnly ? "tongue" : "basic";
}

}  // namespace

// The animation sync is only the default: SetSync can replace it, or clear it with an empty
// function, which Send tests for.
MvMappingGridModel::MvMappingGridModel() : m_sync([] { MvSyncAnimationsToMapping(); }) {}

// Gives 0 without a map. The column range checks in the other methods rely on this: no column is
// below 0 columns, so they never reach a null map.
int MvMappingGridModel::GetNumColumns() const
{
    return m_map ? static_cast<int>(m_map->GetNumTargets()) : 0;
}

// Rows count from 0 and phonemes from 1, so row 0 is phoneme 1 and row 63 is phoneme 64. The row
// is not checked here; callers keep it within kPhonemeRows.
std::string MvMappingGridModel::GetRowLabel(int row) const
{
    const MvPhonemeInfo& info = MvGetPhonemeInfo(static_cast<MvPhoneme>(row + 1));
    switch (m_alphabet)
    {
    case 1: return Utf8(info.sampa);
    case 2: return Utf8(info.ipa);
    default: return Utf8(info.name);
    }
}

std::string MvMappingGridModel::GetPhonemeWord(int row) const
{
    const MvPhonemeInfo& info = MvGetPhonemeInfo(static_cast<MvPhoneme>(row + 1));
    return Utf8(m_alphabet == 1 || m_alphabet == 2 ? info.sampa : info.name);
}

std::string MvMappingGridModel::GetColumnLabel(int column) const
{
    if (column < 0 || column >= GetNumColumns())
        return std::string();
    return m_map->GetTarget(static_cast<uint32_t>(column)).name.GetAsCstr();
}

std::string MvMappingGridModel::GetCellText(int row, int column) const
{
    if (column < 0 || column >= GetNumColumns())
        return std::string();
    return MvFormatPanelNumber(
        m_map->GetMappingAmount(static_cast<MvPhoneme>(row + 1), static_cast<uint32_t>(column)));
}

std::vector<std::string> MvMappingGridModel::GetCellTexts() const
{
    const int columns = GetNumColumns();
    // One flat array, row after row, starting at zero because a phoneme and target pair without an
    // entry shows as amount 0.
    std::vector<float> amounts(static_cast<size_t>(kPhonemeRows * columns), 0.0f);
    if (columns == 0)
        return {};
    // The first target of a name owns its entries, as the map reads them.
    std::unordered_map<std::string, int> columnOf;
    // Runs from the last column to the first so that the lowest column is written last and wins.
    // With the same name in columns 1 and 4, the map ends up holding 1.
    for (int column = columns - 1; column >= 0; --column)
        columnOf[GetColumnLabel(column)] = column;
    for (uint32_t i = 0; i < m_map->GetNumMappingEntries(); ++i)
    {
        const MvPhonemeMappingEntry& entry = m_map->GetMappingEntry(i);
        const auto found = columnOf.find(entry.target.GetAsCstr());
        // Entries whose target has no column, or whose phoneme lies outside 1 to 64, would index
        // outside the array or into a wrong cell.
        if (found == columnOf.end() || entry.phoneme < 1 || entry.phoneme > kPhonemeRows)
            continue;
        // With 3 columns, phoneme 5 in column 1 lands at (5 - 1) * 3 + 1 = 13. Rebuild reads the
        // texts back with the same row * columns + column rule.
        amounts[static_cast<size_t>((entry.phoneme - 1) * columns + found->second)] = entry.amount;
    }
    std::vector<std::string> texts;
    texts.reserve(amounts.size());
    for (float amount : amounts)
        texts.push_back(MvFormatPanelNumber(amount));
    return texts;
}

// The flag stays up while the lines run and also during the sync, so notifications raised by
// either one find it set. The sync is skipped when sending fails, and the flag drops again in both
// cases.
bool MvMappingGridModel::Send(const std::vector<MvPanelCommandLine>& lines, bool sync, bool suppress)
{
    m_suppress = suppress;
    const bool sent = MvSendPanelLines(m_commands, lines);
    if (sent && sync && m_sync)
        m_sync();
    m_suppress = false;
    return sent;
}

MvMappingEditOutcome MvMappingGridModel::OnCellChange(int row, int column, const std::string& text)
{
    MvMappingEditOutcome outcome;
    if (!m_map || row < 0 || row >= kPhonemeRows || column < 0 || column >= GetNumColumns())
        return outcome;
    const MvCellNumber number = MvReadCellNumber(text);
    if (!number.valid || !number.whole)
    {
        // Not a number ("7,5" is not 7, nor 75): the cell shows the stored
        // amount again.
        MvVM::PrintError(MvString("The value typed is not a number; the mapping is left as it was."), true);
        outcome.setText = true;
        outcome.text = GetCellText(row, column);
        return outcome;
    }
    // Zero gets its fixed text before the comparison below, so the cell is normalised even when no
    // line is sent: typing "0" over a stored 0 shows "0.00" and changes nothing else.
    if (number.value == 0.0f)
    {
        outcome.setText = true;
        outcome.text = "0.00";
    }
    const float current = m_map->GetMappingAmount(static_cast<MvPhoneme>(row + 1), static_cast<uint32_t>(column));
    // The threshold is 2 to the power of -23, about 0.00000012. An edit that leaves the amount as
    // it was sends no command and starts no sync.
    if (std::fabs(number.value - current) < 1.0f / 8388608.0f)
        return outcome;
    MvPanelCommandLine line("map -set");
    line.Quoted("-phoneme", GetPhonemeWord(row)).Quoted("-track", GetColumnLabel(column)).Number("-value", number.value);
    // The mapping notification of our own line does not rebuild the grid
    // under the editor.
    Send({line}, true, true);
    return outcome;
}

std::vector<MvMappingMenuItem> MvMappingGridModel::BuildLabelMenu(int column)
{
    std::vector<MvMappingMenuItem> items;
    if (!m_map)
        return items;
    if (column >= 0 && column < GetNumColumns())
    {
        // Only a click on a column replaces the remembered name. A click on a row label (column
        // -1) keeps the earlier one, so the type items below then refer to the last column
        // clicked.
        m_remembered = GetColumnLabel(column);
        items.push_back({MvMappingRemoveTarget, "Remove " + m_remembered + " from mapping"});
    }
    items.push_back({MvMappingAddTarget, "Add new target to mapping..."});
    // The name is looked up anew because the target may have left the map since it was remembered;
    // a negative index then leaves out the type items.
    const int32_t target = m_remembered.empty() ? -1 : m_map->FindTarget(MvName(m_remembered.c_str()));
    if (target >= 0)
    {
        const int type = m_map->GetTargetType(static_cast<uint32_t>(target));
        items.push_back({0, std::string()});
        items.push_back({MvMappingBasicTarget, "Basic target", type == PTT_Basic});
        items.push_back({MvMappingTongueTarget, "Tongue-only target", type == PTT_TongueOnly});
        items.push_back({MvMappingJawTarget, "Jaw-only target", type == PTT_JawOnly});
        items.push_back({0, std::string()});
    }
    items.push_back({MvMappingMakeDefault, "Make default mapping"});
    return items;
}

void MvMappingGridModel::RunCommand(int id)
{
    if (!m_map)
        return;
    switch (id)
    {
    case MvMappingRemoveTarget:
        if (!m_remembered.empty())
            Send({MvPanelCommandLine("map -remove").Quoted("-track", m_remembered)}, true);
        break;
    case MvMappingMakeDefault:
        Send({MvPanelCommandLine("map -default")}, true);
        m_remembered.clear();
        break;
    case MvMappingBasicTarget:
    case MvMappingTongueTarget:
    case MvMappingJawTarget:
    {
        if (m_remembered.empty())
            break;
        const char* type = id == MvMappingBasicTarget ? "basic" : id == MvMappingTongueTarget ? "tongue" : "jaw";
        Send({MvPanelCommandLine("map -edit").Quoted("-track", m_remembered).Quoted("-type", type)}, true);
        break;
    }
    case MvMappingNewMapping:
    {
        // The removals travel as one batch, so the animations are synced once after the whole list
        // and not once per target. Two columns A and B give batch, remove B, remove A, execBatch.
        // With no columns the batch is empty but is still sent.
        std::vector<MvPanelCommandLine> lines{MvPanelCommandLine("batch")};
        for (int column = GetNumColumns() - 1; column >= 0; --column)
            lines.push_back(MvPanelCommandLine("map -remove").Quoted("-track", GetColumnLabel(column)));
        lines.push_back(MvPanelCommandLine("execBatch -changedmapping"));
        Send(lines, true);
        m_remembered.clear();
        break;
    }
    // Adding a target and syncing all end up here and do nothing, since they need an answer from
    // the user first; the widget asks and then calls AddTarget or SyncAll.
    default: break;
    }
}

void MvMappingGridModel::AddTarget(const std::string& name, int type, bool accepted)
{
    if (!m_map || !accepted || name.empty())
        return;
    Send({MvPanelCommandLine("map -create").Quoted("-track", name).Quoted("-type", TypeWord(type))}, true);
}

void MvMappingGridModel::SyncAll(bool yes)
{
    // Sync is passed as false because this line already does the syncing; running m_sync after it
    // would repeat the work.
    if (yes)
        Send({MvPanelCommandLine("map -syncall")}, false);
}

MV_NAMESPACE_END
