#pragma once
// The node-group manager without its window: the node-type filter, the
// nodes it lets through, the groups of the node-group manager ("<No
// Groups>" when there are none), the enable rules, the nodeGroup lines
// ("|"-joined node lists; a name holding "|" is refused) and the NodeGroups
// notification sent when the dialog closes.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/dialogs/MvListSortDirection.h"

MV_NAMESPACE_BEGIN

class MvActor;
class MvCommandExecutor;
class MvWidgetMediator;

struct MvNodeGroupButtons
{
    bool add = false;
    bool remove = false;
    bool deleteGroup = false;
};

class MvNodeGroupManagerModel
{
public:
    static constexpr const char* kAll = "All";
    static constexpr const char* kNoGroups = "<No Groups>";

    MvNodeGroupManagerModel(MvActor* actor, MvCommandExecutor* commands, MvWidgetMediator* mediator);

    static MvListSortDirection& NodeSortDirection();
    static MvListSortDirection& GroupSortDirection();

    bool HasActor() const { return m_actor != nullptr; }
    // "All", then the class of every per-class node list of the graph.
    std::vector<std::string> GetFilterEntries() const;
    std::vector<std::string> GetNodes(const std::string& filter) const;
    std::vector<std::string> GetGroupEntries() const;
    // Empty for "<No Groups>" or a group that is gone.
    std::vector<std::string> GetGroupNodes(const std::string& group) const;
    static MvNodeGroupButtons GetButtons(const std::string& group, int32_t nodesSelected, int32_t groupSelected);

    // Asks for the name; the created name, empty when nothing was created.
    std::string CreateGroup();
    bool DeleteGroup(const std::string& group);
    bool AddNodes(const std::string& group, const std::vector<std::string>& nodes);
    bool RemoveNodes(const std::string& group, const std::vector<std::string>& nodes);
    // The NodeGroups notification to every widget.
    void Closing();

private:
    bool IsGroup(const std::string& group) const;

    MvActor* m_actor;
    MvCommandExecutor* m_commands;
    MvWidgetMediator* m_mediator;
};

MV_NAMESPACE_END
