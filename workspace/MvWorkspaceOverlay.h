#pragma once
// One workspace shown over a 3D viewport as an engine overlay: its own copy
// of the workspace, the four panels (fills lowest, then edit handles,
// slider frames, labels on top) and per slider three drawing elements and
// two labels, all named after the workspace. Every build tears the previous
// engine objects down first; the copy drives the mouse and keys.

#include <string>

#include "runtime/core/MvArray.h"
#include "session/MvRect.h"
#include "workspace/MvWorkspace.h"
#include "workspace/MvWorkspaceKeyEvent.h"
#include "workspace/MvWorkspaceMouseEvent.h"
#include "workspace/MvWorkspaceSliderOverlayElementBase.h"

class wxWindow;

namespace Ogre {
class Overlay;
class OverlayContainer;
}

MV_NAMESPACE_BEGIN

class MvWorkspaceSliderOverlayElement;
class MvWorkspaceSliderFillOverlayElement;
class MvWorkspaceSliderEditControlsOverlayElement;

class MvWorkspaceOverlay
{
public:
    MvWorkspaceOverlay() = default;
    // Only the arrays and the copy go; engine objects stay until Teardown.
    ~MvWorkspaceOverlay() = default;
    MvWorkspaceOverlay(const MvWorkspaceOverlay&) = default;
    MvWorkspaceOverlay& operator=(const MvWorkspaceOverlay&) = default;

    // False, after one console line and with nothing left behind, when the
    // engine refused an object.
    bool Build(const MvName& workspaceName);
    void Teardown();
    bool IsBuilt() const { return m_overlay != nullptr; }

    void Show();
    void Hide();
    void SetWorkspaceRect(const MvRect& rect);
    bool OnMouse(const MvWorkspaceMouseEvent& event, MvWorkspaceRefreshFlags& flags, bool editMode);
    bool OnKey(const MvWorkspaceKeyEvent& event, MvWorkspaceRefreshFlags& flags, bool editMode);

    void SetActor(MvActor* actor) { m_workspace.SetActor(actor); }
    void SetAnim(MvAnim* anim) { m_workspace.SetAnim(anim); }
    void SetAnimController(MvAnimController* controller) { m_workspace.SetAnimController(controller); }
    void SetCurrentTime(float time) { m_workspace.SetCurrentTime(time); }
    void SetMode(int32_t mode) { m_workspace.SetMode(mode); }
    void SetOptions(bool autoKey, bool autoSelectCurves) { m_workspace.SetOptions(autoKey, autoSelectCurves); }
    void UpdateSliderValues() { m_workspace.UpdateSliderValues(); }
    // Outside the animate mode the actor is evaluated again first.
    void RefreshAfterEdit();

    const MvName& GetName() const { return m_workspace.GetName(); }
    MvWorkspace* GetWorkspace() { return &m_workspace; }
    bool IsEditMode() const { return m_editMode; }
    void SetEditMode(bool editMode) { m_editMode = editMode; }
    wxWindow* GetOwnerWindow() const { return m_ownerWindow; }
    void SetOwnerWindow(wxWindow* window) { m_ownerWindow = window; }

    Ogre::Overlay* GetEngineOverlay() const { return m_overlay; }
    uint32_t GetNumSliderElements() const { return m_sliderElements.Length(); }
    MvWorkspaceSliderOverlayElement* GetSliderElement(uint32_t i) const { return m_sliderElements[i]; }
    MvWorkspaceSliderFillOverlayElement* GetFillElement(uint32_t i) const { return m_fillElements[i]; }
    MvWorkspaceSliderEditControlsOverlayElement* GetEditControlsElement(uint32_t i) const
    {
        return m_editControlsElements[i];
    }
    const MvSliderLabelPair& GetLabels(uint32_t i) const { return m_labels[i]; }

    // The engine names of a workspace's objects.
    static std::string ContainerName(const char* prefix, const MvName& workspace);
    static std::string ElementName(const char* prefix, const MvName& workspace, uint32_t index);

private:
    void BuildEngineObjects();
    void AddSlider(uint32_t index);

    Ogre::Overlay* m_overlay = nullptr;
    Ogre::OverlayContainer* m_sliderContainer = nullptr;
    Ogre::OverlayContainer* m_fillContainer = nullptr;
    Ogre::OverlayContainer* m_editControlsContainer = nullptr;
    Ogre::OverlayContainer* m_labelContainer = nullptr;
    MvArray<MvWorkspaceSliderOverlayElement*> m_sliderElements;
    MvArray<MvWorkspaceSliderFillOverlayElement*> m_fillElements;
    MvArray<MvWorkspaceSliderEditControlsOverlayElement*> m_editControlsElements;
    MvArray<MvSliderLabelPair> m_labels;
    MvWorkspace m_workspace;
    bool m_editMode = false;
    wxWindow* m_ownerWindow = nullptr;
};

MV_NAMESPACE_END
