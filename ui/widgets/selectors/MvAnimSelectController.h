#pragma once
// The animation selector without its window: the choosers' items and
// selection, the back and forward histories, and the commands a pick
// issues. It never selects anything itself; the session's notifications
// (fed in by the window) bring the selection back.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/MvString.h"
#include "ui/widgets/selectors/MvAnimSelectHistory.h"
#include "ui/widgets/selectors/MvAnimSelectHost.h"

MV_NAMESPACE_BEGIN

class MvCommandExecutor;

struct MvAnimSelectView
{
    std::vector<std::string> groupItems;
    int32_t groupSelection = -1;
    std::vector<std::string> animItems;
    int32_t animSelection = -1;
    bool choosersEnabled = false;
    bool backEnabled = false;
    bool forwardEnabled = false;
    std::string groupToolTip;
    std::string animToolTip;
};

class MvAnimSelectController
{
public:
    // Neither is owned; both outlive the controller.
    MvAnimSelectController(MvAnimSelectHost& host, MvCommandExecutor& commands);

    // Notifications. A null actor or animation is hasActor false or an
    // empty name.
    void OnActorChanged(bool hasActor);
    // animationsOrGroups: the Animations or AnimGroups flag was set.
    void OnActorInternalDataChanged(bool animationsOrGroups);
    void OnDeleteAnim(const std::string& group, const std::string& animation);
    void OnPreAnimChanged(const std::string& group, const std::string& animation);
    void OnAnimChanged(const std::string& group, const std::string& animation);

    // The user's picks (chooser item index, button, menu id).
    void PickGroup(int32_t index);
    void PickAnimation(int32_t index);
    void GoBack();
    void GoForward();
    void ChooseBackMenuItem(int32_t id);
    void ChooseForwardMenuItem(int32_t id);

    const MvAnimSelectView& GetView() const { return m_view; }
    const MvAnimSelectHistory& GetHistory() const { return m_history; }
    const std::string& GetCurrentGroup() const { return m_group; }
    const std::string& GetCurrentAnimation() const { return m_animation; }
    bool IsRestoring() const { return m_restoring; }

private:
    MvAnimSelectHistoryEntry Capture() const;
    void Restore(const MvAnimSelectHistoryEntry& entry);
    void Prune(const std::string& deletedGroup = std::string(), const std::string& deletedAnimation = std::string());
    bool Run(const MvString& line);
    void FillGroups();
    void FillAnimations();
    void ShowSelection();
    void UpdateControls();

    MvAnimSelectHost& m_host;
    MvCommandExecutor& m_commands;
    MvAnimSelectHistory m_history;
    MvAnimSelectView m_view;
    bool m_hasActor = false;
    std::string m_group;
    std::string m_animation;
    bool m_restoring = false;
};

MV_NAMESPACE_END
