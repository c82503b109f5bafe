/*
 * Combines three roles in one object: a wx window, a listener registered with the mediator, and
 * the host that the controller queries. Notifications and control events take the same path, first
 * into m_controller and then through ShowView. The controller calls back through the private host
 * overrides, so this object can be entered again before a controller call returns.
 */
#pragma once
// The tool-row strip that picks the animation to edit: back and forward
// through the selection history, the group chooser and the animation
// chooser. It is a view: the session's notifications bring the selection
// in, and every pick leaves as a console command.

#include <memory>
#include <string>
#include <vector>

#include <wx/window.h>

#include "ui/widgets/framework/MvSessionCommandExecutor.h"
#include "ui/widgets/framework/MvWidget.h"
#include "ui/widgets/selectors/MvAnimSelectController.h"

MV_NAMESPACE_BEGIN

class MvActor;
class MvChoice;
class MvDropButton;
class MvMenu;

// The host base is private: the widget can hand itself to its controller, while other code cannot
// use it as a host.
class MvAnimSelectWidget : public wxWindow, public MvWidget, private MvAnimSelectHost
{
public:
    // Ids of the child controls, used to bind their events. kPlayStopId belongs to no control
    // here; the Space accelerator sends it.
    enum Ids
    {
        kGroupChoiceId = 6073,
        kAnimChoiceId = 6074,
        kBackId = 6075,
        kForwardId = 6076,
        kPlayStopId = 6041,
    };

    MvAnimSelectWidget(wxWindow* parent, MvWidgetMediator* mediator);
    ~MvAnimSelectWidget() override;

    void OnActorChanged(MvNotificationSender sender, MvActor* actor) override;
    void OnActorInternalDataChanged(MvNotificationSender sender, MvActorDataChangedFlag flags) override;
    void OnDeleteAnim(MvNotificationSender sender, const MvName& group, const MvName& anim) override;
    void OnPreAnimChanged(MvNotificationSender sender, const MvName& group, MvAnim* anim) override;
    void OnAnimChanged(MvNotificationSender sender, const MvName& group, MvAnim* anim) override;

    // The controls' handlers (tests call them as the events would).
    void OnGroupChoice(int index) { m_controller.PickGroup(index); ShowView(); }
    void OnAnimChoice(int index) { m_controller.PickAnimation(index); ShowView(); }
    void OnBack() { m_controller.GoBack(); ShowView(); }
    void OnForward() { m_controller.GoForward(); ShowView(); }
    // Takes the menu id as the event carries it, counted from kBackMenuFirstId, and not a row
    // number.
    void OnBackMenu(int id) { m_controller.ChooseBackMenuItem(id); ShowView(); }
    void OnForwardMenu(int id) { m_controller.ChooseForwardMenuItem(id); ShowView(); }
    void ShowBackMenu();
    void ShowForwardMenu();

    // Takes any DC, so the strip can be drawn without a paint event.
    void PaintTo(wxDC& dc);
    const MvAnimSelectController& GetController() const { return m_controller; }
    MvChoice* GetGroupChoice() const { return m_groupChoice; }
    MvChoice* GetAnimChoice() const { return m_animChoice; }
    MvDropButton* GetBackButton() const { return m_back; }
    MvDropButton* GetForwardButton() const { return m_forward; }

private:
    // The host's answers over the session.
    std::vector<std::string> GetGroupNames() const override;
    bool GetGroupAnimations(const std::string& group, std::vector<std::string>& animations) const override;
    bool AnimationExists(const std::string& group, const std::string& animation) const override;
    void CaptureViewState(MvAnimSelectHistoryEntry& entry) const override;
    void RestoreViewState(const MvAnimSelectHistoryEntry& entry) override;
    bool AskNewGroupName(std::string& name) override;
    void RunCreateAnimationWizard() override;
    void ShowAnimationManager() override;
    void ReportRefusedName(const std::string& name) override;

    // Must run once before the first ShowView, which uses the four control pointers without
    // testing them.
    void BuildControls();
    // The controller's view into the controls.
    void ShowView();
    void ShowMenu(MvDropButton* button, std::unique_ptr<MvMenu>& menu,
                  const std::vector<std::pair<int32_t, std::string>>& items);

    MvChoice* m_groupChoice = nullptr;
    MvChoice* m_animChoice = nullptr;
    MvDropButton* m_back = nullptr;
    MvDropButton* m_forward = nullptr;
    // Null until the first drop-down, then reused for later ones.
    std::unique_ptr<MvMenu> m_backMenu;
    std::unique_ptr<MvMenu> m_forwardMenu;
    // Not owned. Null when there is no actor, in which case the group queries answer with nothing.
    MvActor* m_actor = nullptr;
    // Must stay declared before m_controller. Members are built in this order and the controller
    // receives the executor in its constructor; destruction runs in reverse, so the controller
    // goes first.
    MvSessionCommandExecutor m_commands;
    MvAnimSelectController m_controller;
};

MV_NAMESPACE_END
