#pragma once
// The main workspace toolbar of the main window's tool row: the studio-wide
// workspace mode, the slider options, and the mode's actions (reset the
// sliders, create a combiner from them, or write them into the phoneme
// mapping). Mode and options go to the workspace manager; actor data
// changes only through its model's console lines.

#include <functional>
#include <string>
#include <vector>

#include <boost/signals2/connection.hpp>
#include <wx/window.h>

#include "ui/widgets/framework/MvSessionCommandExecutor.h"
#include "workspace/MvMainWorkspaceToolbarModel.h"
#include "workspace/MvWorkspaceContainer.h"

MV_NAMESPACE_BEGIN

class MvActor;
class MvAnim;
class MvButton;
class MvChoice;
class MvFaceGraphNode;

class MvMainWorkspaceToolbar : public wxWindow, public MvWorkspaceContainer
{
public:
    MvMainWorkspaceToolbar(wxWindow* parent, wxWindowID id = wxID_ANY);
    ~MvMainWorkspaceToolbar() override;

    // What opens the create-node dialog on a new combiner (the dialogs are
    // above this library); without it the node simply stays.
    void SetCreateNodeDialog(std::function<void(MvActor*, MvFaceGraphNode*)> dialog) { m_createNode = std::move(dialog); }
    void SetCommands(MvCommandExecutor* commands) { m_model.SetCommands(commands); }

    void OnActorChanged(MvActor* actor);
    void OnAnimChanged(MvAnim* anim);
    void OnModeChoice();
    void OnToggle();
    void OnPhonemeChoice();
    void OnReset();
    void OnDeleteMapping();
    void OnApplyToMapping();
    void OnCreateCombiner();

    MvChoice* GetModeChoice() const { return m_mode; }
    MvChoice* GetPhonemeChoice() const { return m_phoneme; }
    wxWindow* GetControl(int id) const;
    void PaintTo(wxDC& dc);

    void OnWorkspaceAdded(const MvName&) override {}
    void OnWorkspacePreRemove(const MvName&) override {}
    void OnWorkspacePostRemove(const MvName&) override {}
    void OnWorkspaceRenamed(const MvName&, const MvName&) override {}
    void OnWorkspaceModified(const MvName&, bool) override {}
    void OnWorkspaceValuesChanged() override {}
    void OnWorkspaceUpdate() override {}
    void OnWorkspaceModeChanged(int32_t mode) override;
    void OnWorkspaceOptionsChanged(bool autoKey, bool autoSelectCurves) override;
    void OnWorkspacesCleared() override {}

    // The phoneme choice's width in Visual Mapping mode, measured from its
    // rows and fitted into the room the main window leaves.
    int GetPhonemeChoiceWidth() const;

private:
    void LayoutMode();
    // Places the mode's controls; in Visual Mapping mode again whenever the
    // room changes (the toolbar moved, the main window was resized).
    void PlaceControls(int mode);
    void FitToRoom();
    void OnParentSize(wxSizeEvent& event);
    void UpdateControls();
    void FillModes();
    void FillPhonemes();
    void ApplyModeFromChoice();
    void ReevaluateAndRefresh();
    MvSliderValues SliderValues() const;

    MvMainWorkspaceToolbarModel m_model;
    MvSessionCommandExecutor m_commands;
    MvActor* m_actor = nullptr;
    bool m_animateAllowed = true;
    MvChoice* m_mode = nullptr;
    MvButton* m_autoSelect = nullptr;
    MvButton* m_autoKey = nullptr;
    MvChoice* m_phoneme = nullptr;
    MvButton* m_delete = nullptr;
    MvButton* m_apply = nullptr;
    MvButton* m_create = nullptr;
    MvButton* m_reset = nullptr;
    std::vector<wxWindow*> m_laidOut;
    // The widest symbol of the phoneme rows, in the face's font.
    int m_symbolWidth = 0;
    std::function<void(MvActor*, MvFaceGraphNode*)> m_createNode;
    std::vector<boost::signals2::scoped_connection> m_connections;
};

MV_NAMESPACE_END
