#pragma once
// A named panel of sliders that the animator lays out freely to drive face
// graph nodes by hand and key them. It holds the elements, the settings its
// copies carry, and the state of the view that shows it (rectangle,
// bindings, references to its own elements). Stored in the actor file
// through the workspace manager's block.

#include <cstdint>

#include "runtime/core/MvList.h"
#include "runtime/core/MvNamedObject.h"
#include "session/MvRect.h"
#include "session/MvRgbaColour.h"
#include "workspace/MvWorkspaceCursor.h"
#include "workspace/MvWorkspaceElementBackground.h"
#include "workspace/MvWorkspaceElementSlider.h"
#include "workspace/MvWorkspaceElementViewport.h"

class wxDC;

MV_NAMESPACE_BEGIN

class MvActor;
class MvAnim;
class MvAnimController;

class MvWorkspace : public MvNamedObject
{
    MV_DECLARE_CLASS(MvWorkspace)

public:
    MvWorkspace();
    explicit MvWorkspace(const MvName& name);
    // Contents and settings; no rectangle, bindings, references or flags.
    MvWorkspace(const MvWorkspace& other);
    // As the copy, plus the bindings and the geometry-changed flag; keeps
    // its own rectangle and time.
    MvWorkspace& operator=(const MvWorkspace& other);
    ~MvWorkspace() override = default;

    // Contents and settings; resets the bindings, references and flags.
    void SetContents(const MvWorkspace& other);

    void SetWorkspaceRect(const MvRect& rect);
    const MvRect& GetWorkspaceRect() const { return m_rect; }
    void SetActor(MvActor* actor);
    // After nodes were removed: bound to an actor, binds to this one; else
    // the sliders that hold nodes look them up in its graph.
    void RefindNodes(MvActor* actor);
    void SetAnim(MvAnim* anim);
    void SetAnimController(MvAnimController* controller);
    void SetCurrentTime(float time);
    void SetMode(int32_t mode);
    void SetOptions(bool autoKey, bool autoSelectCurves);
    void UpdateSliderValues();
    MvActor* GetActor() const { return m_actor; }
    MvAnim* GetAnim() const { return m_anim; }
    MvAnimController* GetAnimController() const { return m_controller; }
    float GetCurrentTime() const { return m_time; }
    int32_t GetMode() const { return m_mode; }
    bool GetAutoKey() const { return m_autoKey; }
    bool GetAutoSelectCurves() const { return m_autoSelectCurves; }

    // Appends a copy and binds it.
    void AddSlider(const MvWorkspaceElementSlider& slider);
    // False when this workspace does not hold the element.
    bool RemoveElement(const MvWorkspaceElement* element);
    void ClearElements();
    uint32_t GetNumSliders() const { return m_sliders.GetCount(); }
    // Null past the end.
    MvWorkspaceElementSlider* GetSlider(uint32_t index);
    const MvWorkspaceElementSlider* GetSlider(uint32_t index) const;
    MvWorkspaceElementSlider* GetSelectedSlider();
    bool RenameNode(const MvString& oldName, const MvString& newName);

    const MvName& GetCameraName() const { return m_cameraName; }
    void SetCameraName(const MvName& name) { m_cameraName = name; }
    const MvRgbaColour& GetColour() const { return m_colour; }
    void SetColour(const MvRgbaColour& colour) { m_colour = colour; }
    bool HasGeometryChanged() const { return m_geometryChanged; }
    void ClearGeometryChanged() { m_geometryChanged = false; }
    void SetGeometryChanged() { m_geometryChanged = true; }

    // References the view keeps into this workspace's own lists.
    MvWorkspaceElement* GetSelectedElement() const { return m_selected; }
    MvWorkspaceElement* GetHoveredElement() const { return m_hovered; }
    MvWorkspaceElement* GetCapturedElement() const { return m_captured; }
    MvWorkspaceElementSlider* GetKeyboardEntrySlider() const { return m_keyboardEntry; }
    void SetSelectedElement(MvWorkspaceElement* element);
    void SetHoveredElement(MvWorkspaceElement* element);
    void SetCapturedElement(MvWorkspaceElement* element) { m_captured = element; }
    void SetKeyboardEntrySlider(MvWorkspaceElementSlider* slider) { m_keyboardEntry = slider; }
    void DeselectAll();
    // No hovered, captured or keyboard-entry element, nothing highlighted.
    void ClearHighlights();

    // Every slider in list order, in the workspace colour.
    void Draw(wxDC& dc, bool editMode) const;
    // The view's mouse and keys: true when an element took the mouse, or
    // the key was consumed; flags tell the view what to refresh.
    bool OnMouse(const MvWorkspaceMouseEvent& event, MvWorkspaceRefreshFlags& flags, bool editMode);
    bool OnKey(const MvWorkspaceKeyEvent& event, MvWorkspaceRefreshFlags& flags, bool editMode);
    void SelectNextSlider();
    void SelectPreviousSlider();
    // The resize cursor for a handle of an element turned by angle degrees.
    void SetHandleCursor(int32_t code, float angle, const MvWorkspaceFraction& size);
    MvWorkspaceCursor GetCursor() const { return m_cursor; }
    // Puts the slider's curves into the curve selection when they are not.
    void AutoSelectCurves(const MvWorkspaceElementSlider& slider);
    // Moves the session time to the nearest key before or after this
    // workspace's time on the curves its sliders drive.
    void PreviousKey();
    void NextKey();
    // Keys every slider in one batch, each node once.
    void KeyAllSliders();

    // The fewest bytes a stored record takes: a name and three list counts.
    static constexpr uint32_t kMinRecordBytes = 4 + 3 * 4;

    // One record of the workspace list (version 2 written).
    void Serialize(MvArchive& archive) override;

    // The colour a new workspace takes: the UI palette's BaseColour9.
    static MvRgbaColour DefaultColour();

private:
    void CopyContents(const MvWorkspace& other);
    void ResetReferences();
    void BindSlider(MvWorkspaceElementSlider& slider);
    void StepToKey(bool forward);
    void SetKeyboardEntry(MvWorkspaceElementSlider* slider);

    MvList<MvWorkspaceElementBackground> m_backgrounds;
    MvList<MvWorkspaceElementSlider> m_sliders;
    MvList<MvWorkspaceElementViewport> m_viewports;
    MvName m_cameraName;
    MvRgbaColour m_colour;
    int32_t m_mode = 0;
    bool m_autoKey = false;
    bool m_autoSelectCurves = false;

    MvRect m_rect;
    MvActor* m_actor = nullptr;
    MvAnim* m_anim = nullptr;
    MvAnimController* m_controller = nullptr;
    float m_time = 0.0f;
    MvWorkspaceElement* m_hovered = nullptr;
    MvWorkspaceElement* m_captured = nullptr;
    MvWorkspaceElement* m_selected = nullptr;
    MvWorkspaceElementSlider* m_keyboardEntry = nullptr;
    bool m_geometryChanged = false;
    MvWorkspaceCursor m_cursor = MvWorkspaceCursor::Arrow;
};

MV_NAMESPACE_END
