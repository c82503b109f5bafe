#pragma once
// What the animation selector's logic asks of the studio: the actor's
// groups and animations, the view state a history entry keeps, and the
// dialogs. The window answers over the session; tests answer from tables.

#include <string>
#include <vector>

#include "ui/widgets/selectors/MvAnimSelectHistoryEntry.h"

MV_NAMESPACE_BEGIN

class MvAnimSelectHost
{
public:
    virtual ~MvAnimSelectHost() = default;

    // The groups in the actor's order (default group, own groups, groups
    // of mounted sets).
    virtual std::vector<std::string> GetGroupNames() const = 0;
    // False when the actor has no such group.
    virtual bool GetGroupAnimations(const std::string& group, std::vector<std::string>& animations) const = 0;
    virtual bool AnimationExists(const std::string& group, const std::string& animation) const = 0;

    // Curves, keys, visible range and current time into the entry, and
    // back out of it once its animation is selected again.
    virtual void CaptureViewState(MvAnimSelectHistoryEntry& entry) const = 0;
    virtual void RestoreViewState(const MvAnimSelectHistoryEntry& entry) = 0;

    // "New animation group name"; false when cancelled.
    virtual bool AskNewGroupName(std::string& name) = 0;
    virtual void RunCreateAnimationWizard() = 0;
    virtual void ShowAnimationManager() = 0;
    // A name the command grammar cannot hold.
    virtual void ReportRefusedName(const std::string& name) = 0;
};

MV_NAMESPACE_END
