#pragma once
// The face graph select widget without its window: the node groups offered,
// the current group and its nodes in the chosen sort order, which buttons
// are enabled, the list's context menu, and the console lines of every
// action (select, nodeGroup, graph, setName). Typed group and node names are
// refused when a line could not carry them.

#include <string>
#include <vector>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"
#include "session/MvCommandExecutor.h"

MV_NAMESPACE_BEGIN

class MvActor;

enum MvFaceGraphSelectCommand
{
    MvFaceGraphSelectRenameNode = 6552,
    MvFaceGraphSelectAddToGroup = 6553,
    MvFaceGraphSelectRemoveNodes = 6554,
    MvFaceGraphSelectRemoveGroup = 6555,
    MvFaceGraphSelectPlayStop = 6041
};

struct MvFaceGraphSelectMenuItem
{
    int id = 0;  // 0: a separator
    std::string text;
};

// What a prompt's answer led to.
struct MvFaceGraphSelectOutcome
{
    std::string caption;  // a message to show, when not empty
    std::string message;
};

class MvFaceGraphSelectModel
{
public:
    enum SortMode
    {
        GraphOrder = 0,
        Ascending = 1,
        Descending = 2
    };

    void SetCommands(MvCommandExecutor* commands) { m_commands = commands; }

    // The translator's signals.
    void OnActorChanged(MvActor* actor);
    // True when the flags (face graph 0x1, node groups 0x40) changed what
    // the widget shows.
    bool OnActorDataChanged(uint32_t flags);
    void OnGroupSelectionChanged(const MvName& group);
    void OnNodeSelectionChanged(const MvArray<MvName>& nodes);

    MvActor* GetActor() const { return m_actor; }
    std::vector<std::string> GetGroupNames() const;
    // The group the choice shows: the current one, or "<All Nodes>" when it
    // is gone.
    const std::string& GetCurrentGroup() const { return m_group; }
    bool IsUserGroup() const;
    // The list rows in display order.
    std::vector<std::string> GetNodeNames() const;
    const std::vector<std::string>& GetSelectedNodes() const { return m_selected; }

    int GetSortMode() const { return m_sort; }
    void CycleSortMode() { m_sort = (m_sort + 1) % 3; }

    bool IsListEnabled() const { return m_actor != nullptr; }
    bool IsAddEnabled() const { return m_actor && !m_selected.empty(); }
    bool IsRemoveEnabled() const { return IsAddEnabled(); }
    bool IsRemoveGroupEnabled() const { return m_actor && IsUserGroup(); }
    const char* GetRemoveTooltip() const;

    std::vector<MvFaceGraphSelectMenuItem> BuildMenu() const;

    void ChooseGroup(const std::string& group);
    // The names of the list's selected rows, in row order.
    void ReportListSelection(const std::vector<std::string>& names);
    // The group dialog's answer; cancelled sends nothing.
    void AddToGroup(const std::string& group, bool cancelled);
    void RemoveNodes();
    void RemoveGroup();
    // The rename prompt's answer; Cancel or an empty answer sends nothing.
    MvFaceGraphSelectOutcome RenameNode(const std::string& answer, bool cancelled);

private:
    // Keeps the current group when the manager still has it.
    void ValidateGroup();
    bool Send(const std::vector<class MvPanelCommandLine>& lines);

    MvCommandExecutor* m_commands = nullptr;
    MvActor* m_actor = nullptr;
    std::string m_group;
    std::vector<std::string> m_selected;
    int m_sort = GraphOrder;
};

MV_NAMESPACE_END
