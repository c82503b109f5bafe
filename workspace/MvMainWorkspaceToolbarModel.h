#pragma once
// The main workspace toolbar without its window: the mode list (with or
// without "Animate"), the mode of a choice row and back, which controls a
// mode lays out and where, the phoneme rows, what an animation change does
// to the mode, and the console lines of the mapping and combiner actions.
// Slider values come in as (node, value) pairs in the compiled graph's order.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "session/MvCommandExecutor.h"

MV_NAMESPACE_BEGIN

enum MvMainWorkspaceToolbarId
{
    MvWorkspaceModeChoice = 6315,
    MvWorkspaceAutoSelectCurves = 6316,
    MvWorkspaceAutoKey = 6318,
    MvWorkspaceResetSliders = 6322,
    MvWorkspaceCreateCombiner = 6324,
    MvWorkspacePhonemeChoice = 6325,
    MvWorkspaceApplyToMapping = 6326,
    MvWorkspaceDeleteMapping = 6327
};

struct MvToolbarPlacement
{
    int id = 0;
    int x = 0;
    int width = 0;
};

// What an animation change asks of the toolbar.
struct MvWorkspaceModeUpdate
{
    bool animateAllowed = true;
    int selection = -1;   // the mode choice's row, -1 for none
    bool setAnimateMode = false;  // set the manager's mode to 0
    bool storeAnimateOption = false;  // remember 0 as the option mode
};

// What the create-combiner prompt's answer leads to.
struct MvCombinerOutcome
{
    std::string caption;  // a message to show, when not empty
    std::string message;
    bool created = false;  // the lines were sent
};

using MvSliderValues = std::vector<std::pair<std::string, float>>;

class MvMainWorkspaceToolbarModel
{
public:
    static constexpr int kHeight = 27;
    static constexpr int kModeChoiceX = 5;
    static constexpr int kTop = 3;
    static constexpr int kAutoSelectX = kModeChoiceX + 125;

    static std::vector<std::string> GetModeNames(bool animateAllowed);
    static int ModeOfRow(int row, bool animateAllowed) { return animateAllowed ? row : row + 1; }
    static int RowOfMode(int mode, bool animateAllowed) { return animateAllowed ? mode : mode - 1; }
    // The controls after the fixed part, placed from the left, the phoneme
    // choice at the given width; the toolbar's width is the last x + 5.
    static std::vector<MvToolbarPlacement> LayoutMode(int mode, int& width, int phonemeWidth = 160);
    // Where the phoneme choice starts in Visual Mapping mode.
    static int PhonemeChoiceX();
    // The phoneme choice's width: 160, narrower only where the window
    // leaves less room right of the choice's left edge (less the toolbar's
    // 5-pixel margin); never so narrow that the widest symbol (measured in
    // the face's font) and the arrow do not show.
    static int PhonemeChoiceWidth(int symbolWidth, int room);
    static MvWorkspaceModeUpdate OnAnimChanged(bool hasAnim, int optionMode, int managerMode);

    // "symbol\t[words]" for phonemes 1 to 64 in the alphabet (0 the
    // studio's, 1 SAMPA, 2 IPA).
    static std::vector<std::string> GetPhonemeRows(int alphabet);
    // The symbol map lines carry: the studio's, or SAMPA for 1 and 2.
    static std::string GetPhonemeWord(int row, int alphabet);

    void SetCommands(MvCommandExecutor* commands) { m_commands = commands; }
    void DeleteMapping(int phonemeRow, int alphabet);
    void ApplyToMapping(int phonemeRow, int alphabet, const MvSliderValues& sliders);
    // nodeExists tells whether the graph already has a node of that name.
    MvCombinerOutcome CreateCombiner(const std::string& name, bool cancelled, bool nodeExists,
                                     const MvSliderValues& sliders);

private:
    void Send(const std::vector<std::string>& lines);

    MvCommandExecutor* m_commands = nullptr;
};

MV_NAMESPACE_END
