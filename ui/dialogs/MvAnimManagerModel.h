#pragma once
// The animation manager without its window: the two sides' groups, the
// enable rules of its buttons, and the console lines of each action
// (one "batch" ... "execBatch" per action where several lines go out). The
// window shows what this holds and passes in the lists' texts; questions
// and messages go through the studio's boxes.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/dialogs/MvListSortDirection.h"

MV_NAMESPACE_BEGIN

class MvActor;
class MvCommandExecutor;

struct MvAnimManagerButtons
{
    bool deleteGroup = false;
    bool rename = false;
    bool deleteAnimations = false;
    bool curveManager = false;
    bool moveToPrimary = false;
    bool moveToSecondary = false;
    bool copyToPrimary = false;
    bool copyToSecondary = false;
};

// What the window refills after an action.
enum class MvAnimManagerRefresh
{
    None,
    PrimaryList,
    BothLists,
    Everything
};

enum class MvAnimTransfer
{
    MoveToPrimary,
    MoveToSecondary,
    CopyToPrimary,
    CopyToSecondary
};

class MvAnimManagerModel
{
public:
    // Runs the create-animation wizard for a group; true when finished.
    using CreateAnimationRunner = std::function<bool(const std::string& group)>;

    MvAnimManagerModel(MvActor* actor, MvCommandExecutor* commands);

    static MvListSortDirection& PrimarySortDirection();
    static MvListSortDirection& SecondarySortDirection();

    bool HasActor() const { return m_actor != nullptr; }
    std::vector<std::string> GetGroupNames() const;
    // In the group's order; empty for a group the actor does not have.
    std::vector<std::string> GetAnimations(const std::string& group) const;
    // The first entry equal to the name ignoring case, or -1.
    static int32_t FindIgnoringCase(const std::vector<std::string>& entries, const std::string& name);

    // The opening state: the session's selected group on the left (the
    // first group when it is not there), the first group on the right.
    void Start();
    void OnPrimaryGroupSelected(const std::string& group);
    void OnSecondaryGroupSelected(const std::string& group);
    void OnPrimarySelectionChanged(int32_t selectedCount);
    void OnSecondarySelectionChanged(int32_t selectedCount);

    const std::string& GetPrimaryGroup() const { return m_primaryGroup; }
    const std::string& GetSecondaryGroup() const { return m_secondaryGroup; }
    const MvAnimManagerButtons& GetButtons() const { return m_buttons; }

    // The actions; the lists' texts come in, in list order.
    MvAnimManagerRefresh NewGroup();
    MvAnimManagerRefresh DeleteGroup(const std::vector<std::string>& primaryItems);
    MvAnimManagerRefresh RenameAnimation(const std::vector<std::string>& selected,
                                         const std::vector<std::string>& primaryItems);
    MvAnimManagerRefresh DeleteAnimations(const std::vector<std::string>& selected);
    MvAnimManagerRefresh CreateAnimation();
    MvAnimManagerRefresh Transfer(MvAnimTransfer transfer, const std::vector<std::string>& selected);

    void SetCreateAnimationRunner(CreateAnimationRunner runner) { m_createAnimation = std::move(runner); }

private:
    void ApplyTransferRule();
    void ApplyDeleteGroupRule();
    void DisableAnimationButtons();
    // Both lists refilled: no selection on either side.
    void ListsRefilled();

    MvActor* m_actor;
    MvCommandExecutor* m_commands;
    std::string m_primaryGroup;
    std::string m_secondaryGroup;
    bool m_primarySelected = false;
    bool m_secondarySelected = false;
    MvAnimManagerButtons m_buttons;
    CreateAnimationRunner m_createAnimation;
};

MV_NAMESPACE_END
