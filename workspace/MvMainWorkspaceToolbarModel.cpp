/*
 * Works out what the workspace toolbar shows in each mode and turns its actions into console
 * command lines. The layout and row functions are static and keep no state; the only data member
 * is the command executor set through SetCommands. DeleteMapping, ApplyToMapping and
 * CreateCombiner build their lines completely before handing them to Send, so a name that cannot
 * be quoted stops the action before any command runs. Modes are 0 Animate, 1 Create Combiner and 2
 * Visual Mapping, and the choice's rows shift by one when Animate is left out.
 */
#include "workspace/MvMainWorkspaceToolbarModel.h"

#include <algorithm>
#include <charconv>

#include "console/MvVM.h"
#include "runtime/animation/MvPhonemeInfo.h"
#include "runtime/core/MvUtf8.h"
#include "session/MvCommandLineValue.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr int kButton = 20;
constexpr int kPhonemeChoice = 160;
// The themed choice's face: its text starts 4 pixels in, and the last 23
// pixels hold the arrow.
constexpr int kFaceTextInset = 4;
constexpr int kFaceArrow = 23;

std::string Utf8(const MvWString& text)
{
    const MvString bytes = MvWideToUtf8(text);
    return std::string(bytes.GetData(), bytes.Length());
}

std::string Fixed(double value)
{
    // 400 characters hold any finite double in this form: at most a sign, 309 digits, the point
    // and six decimals. to_chars ignores the locale, so the decimal mark is a point everywhere;
    // 0.5 gives 0.500000.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, 6);
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string("0.000000");
}

// " "value"", or false for a value a line cannot carry ('"', '|', ';' or a
// control character).
bool AppendQuoted(std::string& line, const std::string& value)
{
    if (value.find('|') != std::string::npos)
        return false;
    // The value is quoted into a scratch string first, so a refused value leaves the line as it
    // was.
    MvString quoted;
    if (!MvAppendQuotedValue(quoted, MvString(value.data(), static_cast<uint32_t>(value.size()))))
        return false;
    line.append(quoted.GetData(), quoted.Length());
    return true;
}

void PrintRefusal(const std::string& value)
{
    MvString message("The name \"");
    message += MvPrintableCommandLineValue(MvString(value.data(), static_cast<uint32_t>(value.size())));
    message += "\" cannot be put into a console command; nothing was changed.";
    MvVM::PrintError(message, true);
}

}  // namespace

std::vector<std::string> MvMainWorkspaceToolbarModel::GetModeNames(bool animateAllowed)
{
    if (animateAllowed)
        return {"Animate", "Create Combiner", "Visual Mapping"};
    return {"Create Combiner", "Visual Mapping"};
}

// Read from the mode 2 layout itself, so it follows any change to the buttons before the choice:
// 156 + 3 * 22 = 222 now.
int MvMainWorkspaceToolbarModel::PhonemeChoiceX()
{
    int width = 0;
    for (const MvToolbarPlacement& placement : LayoutMode(2, width))
        if (placement.id == MvWorkspacePhonemeChoice)
            return placement.x;
    return 0;
}

int MvMainWorkspaceToolbarModel::PhonemeChoiceWidth(int symbolWidth, int room)
{
    // A 30-pixel symbol needs at least 4 + 30 + 23 = 57. A room of 100 then gives min(160, 95) =
    // 95, while a room of 40 gives 35, which is raised to 57.
    const int least = kFaceTextInset + symbolWidth + kFaceArrow;
    return std::max(least, std::min(kPhonemeChoice, room - 5));
}

std::vector<MvToolbarPlacement> MvMainWorkspaceToolbarModel::LayoutMode(int mode, int& width, int phonemeWidth)
{
    std::vector<std::pair<int, int>> controls;
    if (mode == 0)
        controls.push_back({MvWorkspaceAutoKey, kButton});
    else
        controls.push_back({MvWorkspaceResetSliders, kButton});
    if (mode == 1)
        controls.push_back({MvWorkspaceCreateCombiner, kButton});
    if (mode == 2)
    {
        controls.push_back({MvWorkspaceDeleteMapping, kButton});
        controls.push_back({MvWorkspaceApplyToMapping, kButton});
        controls.push_back({MvWorkspacePhonemeChoice, phonemeWidth});
    }
    // From the auto-select toggle's right edge (its last column) + 7.
    int x = kAutoSelectX + kButton - 1 + 7;
    std::vector<MvToolbarPlacement> placements;
    for (const auto& [id, size] : controls)
    {
        placements.push_back({id, x, size});
        x += size + 2;
    }
    // x is already 2 past the last control. Mode 0 has one button at 156, so x ends at 178 and the
    // width is 183; mode 2 with a 160-pixel choice ends at 384 and gives 389.
    width = x + 5;
    return placements;
}

MvWorkspaceModeUpdate MvMainWorkspaceToolbarModel::OnAnimChanged(bool hasAnim, int optionMode, int managerMode)
{
    MvWorkspaceModeUpdate update;
    update.animateAllowed = hasAnim;
    if (hasAnim)
    {
        if (optionMode == 0)
        {
            update.setAnimateMode = true;
            update.selection = 0;
        }
        else
        {
            update.selection = RowOfMode(managerMode, true);
        }
        return update;
    }
    // Without the Animate row manager mode 2 selects row 1. Mode 0 has no row at all, so the
    // selection stays -1 and only the option is remembered.
    if (managerMode != 0)
        update.selection = RowOfMode(managerMode, false);
    else
        update.storeAnimateOption = true;
    return update;
}

std::vector<std::string> MvMainWorkspaceToolbarModel::GetPhonemeRows(int alphabet)
{
    std::vector<std::string> rows;
    for (int id = 1; id <= 64; ++id)
    {
        const MvPhonemeInfo& info = MvGetPhonemeInfo(static_cast<MvPhoneme>(id));
        // Any alphabet other than 1 or 2 falls back to the studio's own name.
        const MvWString& symbol = alphabet == 1 ? info.sampa : alphabet == 2 ? info.ipa : info.name;
        rows.push_back(Utf8(symbol) + "\t[" + Utf8(info.sampleWords) + "]");
    }
    return rows;
}

// The row is not checked here: both callers first make sure it lies in 0 to 63, which maps to
// phonemes 1 to 64.
std::string MvMainWorkspaceToolbarModel::GetPhonemeWord(int row, int alphabet)
{
    const MvPhonemeInfo& info = MvGetPhonemeInfo(static_cast<MvPhoneme>(row + 1));
    return Utf8(alphabet == 1 || alphabet == 2 ? info.sampa : info.name);
}

void MvMainWorkspaceToolbarModel::Send(const std::vector<std::string>& lines)
{
    if (!m_commands)
        return;
    for (const std::string& line : lines)
        m_commands->ExecuteCommand(MvString(line.data(), static_cast<uint32_t>(line.size())));
}

void MvMainWorkspaceToolbarModel::DeleteMapping(int phonemeRow, int alphabet)
{
    std::string line = "map -remove -phoneme";
    // The range tests must stay in front: || stops at the first true one, so GetPhonemeWord never
    // gets a row outside the table.
    if (phonemeRow < 0 || phonemeRow >= 64 || !AppendQuoted(line, GetPhonemeWord(phonemeRow, alphabet)))
        return;
    Send({line});
}

// The remove line comes first and only non-zero sliders get a set line after it. Sliders (A, 0.5)
// and (B, 0) give four lines: batch, the remove, one set for A with 0.500000, and execBatch.
void MvMainWorkspaceToolbarModel::ApplyToMapping(int phonemeRow, int alphabet, const MvSliderValues& sliders)
{
    if (phonemeRow < 0 || phonemeRow >= 64)
        return;
    const std::string word = GetPhonemeWord(phonemeRow, alphabet);
    std::vector<std::string> lines{"batch"};
    std::string remove = "map -remove -phoneme";
    if (!AppendQuoted(remove, word))
        return;
    lines.push_back(remove);
    for (const auto& [node, value] : sliders)
    {
        if (value == 0.0f)
            continue;
        std::string set = "map -set -phoneme";
        // No test is needed, because the same word was already quoted for the remove line.
        AppendQuoted(set, word);
        set += " -track";
        if (!AppendQuoted(set, node))
        {
            // Nothing has been sent yet, not even the batch line, so returning here leaves no
            // batch open.
            PrintRefusal(node);
            return;
        }
        set += " -value " + Fixed(value);
        lines.push_back(set);
    }
    lines.push_back("execBatch -changedmapping");
    Send(lines);
}

MvCombinerOutcome MvMainWorkspaceToolbarModel::CreateCombiner(const std::string& name, bool cancelled,
                                                              bool nodeExists, const MvSliderValues& sliders)
{
    MvCombinerOutcome outcome;
    if (cancelled)
        return outcome;
    if (name.empty())
    {
        outcome.caption = "Invalid Node Name";
        outcome.message = "Please enter a name for the new node.";
        return outcome;
    }
    if (nodeExists)
    {
        outcome.caption = "Invalid Node Name";
        outcome.message = "A node named " + name + " already exists.";
        return outcome;
    }
    std::vector<std::string> lines{"batch"};
    std::string add = "graph -addnode -nodetype \"MvCombinerNode\" -name";
    if (!AppendQuoted(add, name))
    {
        // The refusal goes to the console, so the outcome keeps an empty caption and created stays
        // false.
        PrintRefusal(name);
        return outcome;
    }
    // The node must be added before the link lines, which name it as their source.
    lines.push_back(add);
    for (const auto& [node, value] : sliders)
    {
        if (value == 0.0f)
            continue;
        std::string link = "graph -link -from";
        AppendQuoted(link, name);
        link += " -to";
        if (!AppendQuoted(link, node))
        {
            PrintRefusal(node);
            return outcome;
        }
        // The slider's value becomes the m parameter: 0.5 gives m=0.500000|b=0.0f, with the bar
        // between the two parameters.
        link += " -linkfn \"linear\" -linkfnparams \"m=" + Fixed(value) + "|b=0.0f\"";
        lines.push_back(link);
    }
    lines.push_back("execBatch -editednodes");
    Send(lines);
    outcome.created = true;
    return outcome;
}

MV_NAMESPACE_END
