#pragma once
// The phoneme mapping grid without its grid window: 64 phoneme rows by one
// column per mapping target, the row labels in the display alphabet, the
// cell texts, the label menu, and the map lines of every edit, each
// followed by the animations' sync with the mapping (except "map -syncall"
// itself). The grid never changes the map: the command does, and its
// notification rebuilds the grid.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/MvName.h"
#include "session/MvCommandExecutor.h"

MV_NAMESPACE_BEGIN

class MvFaceGraph;
class MvPhonemeMap;

enum MvMappingCommand
{
    MvMappingRemoveTarget = 6183,
    MvMappingMakeDefault = 6184,
    MvMappingAddTarget = 6185,
    MvMappingBasicTarget = 6186,
    MvMappingTongueTarget = 6187,
    MvMappingJawTarget = 6188,
    MvMappingNewMapping = 6189,
    MvMappingSyncAll = 6190
};

struct MvMappingMenuItem
{
    int id = 0;  // 0: a separator
    std::string text;
    bool checked = false;
};

// What a finished cell edit leads to.
struct MvMappingEditOutcome
{
    bool setText = false;  // show text instead of what was typed
    std::string text;
};

class MvMappingGridModel
{
public:
    static constexpr int kPhonemeRows = 64;
    static constexpr const char* kSyncQuestion =
        "Syncing all animations to the current mapping is not undoable. Continue?";
    static constexpr const char* kSyncCaption = "Sync all animations?";

    MvMappingGridModel();

    void SetCommands(MvCommandExecutor* commands) { m_commands = commands; }
    // What runs after each map line (the studio's animation sync).
    void SetSync(std::function<void()> sync) { m_sync = std::move(sync); }
    void SetMap(const MvPhonemeMap* map) { m_map = map; }
    const MvPhonemeMap* GetMap() const { return m_map; }
    // 0 the studio's alphabet, 1 SAMPA, 2 IPA (others as 0).
    void SetAlphabet(int alphabet) { m_alphabet = alphabet; }
    bool IsSuppressed() const { return m_suppress; }

    int GetNumColumns() const;
    std::string GetRowLabel(int row) const;
    std::string GetColumnLabel(int column) const;
    // The amount with "%f".
    std::string GetCellText(int row, int column) const;
    // Every cell's text, row by row, read in one pass over the map's entries.
    std::vector<std::string> GetCellTexts() const;
    // The symbol a map line carries for row r: the studio's own, or SAMPA
    // when IPA or SAMPA is shown.
    std::string GetPhonemeWord(int row) const;

    MvMappingEditOutcome OnCellChange(int row, int column, const std::string& text);

    // The label menu for a right click on a column (-1: a row label).
    std::vector<MvMappingMenuItem> BuildLabelMenu(int column);
    const std::string& GetRememberedTarget() const { return m_remembered; }
    void ForgetTarget() { m_remembered.clear(); }

    // Menu and toolbar commands other than adding a target and syncing all.
    void RunCommand(int id);
    // The target dialog's answer (type 0 basic, 1 jaw, 2 tongue).
    void AddTarget(const std::string& name, int type, bool accepted);
    // The sync question's answer.
    void SyncAll(bool yes);

private:
    bool Send(const std::vector<class MvPanelCommandLine>& lines, bool sync, bool suppress = false);

    MvCommandExecutor* m_commands = nullptr;
    std::function<void()> m_sync;
    const MvPhonemeMap* m_map = nullptr;
    int m_alphabet = 0;
    bool m_suppress = false;
    std::string m_remembered;
};

MV_NAMESPACE_END
