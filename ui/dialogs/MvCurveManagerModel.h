#pragma once
// The curve manager without its window: what its choices and lists hold,
// the enable rule of its buttons and the console lines of removing curves
// and of the three add buttons (face-graph names added as curves owned by
// "analysis" for phoneme-mapping targets and "user" otherwise, or curves
// copied from another animation). The window passes in what its controls
// show; a side without a chosen group and animation sends nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/dialogs/MvListSortDirection.h"

MV_NAMESPACE_BEGIN

class MvActor;
class MvCommandExecutor;

// The target side: its two choices' texts, empty when nothing is chosen.
struct MvCurveTarget
{
    std::string group;
    std::string anim;
    bool IsChosen() const { return !group.empty() && !anim.empty(); }
};

// The source side: the top-level filter's index and text and the second
// level's text (empty when nothing is chosen).
struct MvCurveSource
{
    int32_t topIndex = -1;
    std::string topText;
    std::string second;
};

struct MvCurveManagerButtons
{
    bool remove = false;
    bool add = false;  // the three add buttons
};

class MvCurveManagerModel
{
public:
    static constexpr const char* kFaceGraph = "Face Graph";
    static constexpr const char* kAllNodes = "All Nodes";
    static constexpr const char* kRootNodes = "All Nodes (Root only)";

    MvCurveManagerModel(MvActor* actor, MvCommandExecutor* commands);

    static MvListSortDirection& TargetSortDirection();
    static MvListSortDirection& SourceSortDirection();

    bool HasActor() const { return m_actor != nullptr; }
    std::vector<std::string> GetGroupNames() const;
    // By character code; false (leave the choice as it is) for an unknown group.
    bool GetSortedAnimations(const std::string& group, std::vector<std::string>& animations) const;
    // False (leave the list as it is) unless the group holds the animation.
    bool GetTargetCurves(const MvCurveTarget& target, std::vector<std::string>& curves) const;

    std::vector<std::string> GetTopFilterEntries() const;
    std::vector<std::string> GetSecondFilterEntries(const MvCurveSource& source) const;
    std::vector<std::string> GetSourceNames(const MvCurveSource& source) const;
    // The group of an "Anim Group: " entry.
    static std::string GroupOfTopEntry(const std::string& entry);

    static MvCurveManagerButtons GetButtons(int32_t targetSelected, int32_t sourceSelected);

    // Each returns whether lines were sent.
    bool RemoveCurves(const MvCurveTarget& target, const std::vector<std::string>& names);
    bool AddToCurrentAnim(const MvCurveTarget& target, const MvCurveSource& source,
                          const std::vector<std::string>& names);
    bool AddToCurrentGroup(const MvCurveTarget& target, const MvCurveSource& source,
                           const std::vector<std::string>& names);
    bool AddToAllGroups(const MvCurveTarget& target, const MvCurveSource& source,
                        const std::vector<std::string>& names);

private:
    struct Destination
    {
        std::string group;
        std::string anim;
    };
    bool Add(const std::vector<Destination>& destinations, const MvCurveSource& source,
             const std::vector<std::string>& names, bool alwaysBatch);
    std::vector<Destination> AnimationsOf(const std::string& group) const;

    MvActor* m_actor;
    MvCommandExecutor* m_commands;
};

MV_NAMESPACE_END
