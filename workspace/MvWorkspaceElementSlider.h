#pragma once
// The element that drives face graph nodes by hand: its horizontal axis
// drives one node and its vertical axis another (either may be empty).
// Moving it writes the wanted values into the user (slider) registers of
// the session's actor instance; keying turns the shown values into keys on
// the curves named after the nodes through `key` console commands, so it
// is undoable. In the create-combiner and visual-mapping modes the slider
// only poses the face. It takes the mouse and keys its workspace routes to
// it; painting belongs to the views.

#include <cstdint>
#include <string>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"
#include "runtime/core/MvString.h"
#include "workspace/MvWorkspaceElement.h"
#include "workspace/MvWorkspaceKeyEvent.h"
#include "workspace/MvWorkspaceSliderDrawInfo.h"

class wxDC;

MV_NAMESPACE_BEGIN

class MvAnim;
class MvAnimController;
class MvAnimCurve;
class MvFaceGraph;
class MvFaceGraphNode;

class MvWorkspaceElementSlider final : public MvWorkspaceElement
{
public:
    MvWorkspaceElementSlider()
    {
        SetRotatable(true);
        m_x.fraction = 0.75f;
        m_y.fraction = 0.25f;
    }
    MvWorkspaceElementSlider(const MvWorkspaceElementSlider&) = default;
    MvWorkspaceElementSlider& operator=(const MvWorkspaceElementSlider&) = default;
    ~MvWorkspaceElementSlider() = default;

    // Setting a name does not re-bind.
    void SetXNodeName(const MvString& name) { m_x.nodeName = name; }
    void SetYNodeName(const MvString& name) { m_y.nodeName = name; }
    const MvString& GetXNodeName() const { return m_x.nodeName; }
    const MvString& GetYNodeName() const { return m_y.nodeName; }

    // Borrowed; null unbinds.
    void SetFaceGraph(MvFaceGraph* graph);
    // Each bound axis looks its node up again by name (a copy keeps the
    // pointers of its source); an axis left unbound stays so.
    void RefindNodes(MvFaceGraph* graph);
    void SetAnim(MvAnim* anim);
    void SetAnimController(MvAnimController* controller) { m_controller = controller; }
    void SetCurrentTime(float time);
    void SetMode(int32_t mode);
    void SetAutoKey(bool autoKey) { m_autoKey = autoKey; }
    bool GetAutoKey() const { return m_autoKey; }
    int32_t GetMode() const { return m_mode; }
    float GetCurrentTime() const { return m_time; }

    // Each axis of the old name takes the new one; bindings stay.
    bool RenameNode(const MvString& oldName, const MvString& newName);

    // Reads the fractions back from the actor instance.
    void UpdateValue();
    // Moves the slider and drives the nodes.
    void SetValue(float xFraction, float yFraction);
    // Keys the shown values; curves named in skip (when given) are left.
    void CommitKeys(bool insideBatch, const MvArray<MvName>* skip = nullptr);
    // Creates the bound animation's missing curves of the bound nodes.
    void EnsureCurves();

    float GetXFraction() const { return m_x.fraction; }
    float GetYFraction() const { return m_y.fraction; }
    MvFaceGraphNode* GetXNode() const { return m_x.node; }
    MvFaceGraphNode* GetYNode() const { return m_y.node; }
    MvAnimCurve* GetXCurve() const { return m_x.curve; }
    MvAnimCurve* GetYCurve() const { return m_y.curve; }
    int32_t GetXCurveIndex() const { return m_x.curveIndex; }
    int32_t GetYCurveIndex() const { return m_y.curveIndex; }
    bool IsXKeyed() const { return m_x.keyed; }
    bool IsYKeyed() const { return m_y.keyed; }
    // Moved since the last time change or commit, and not keyed.
    bool IsMovedAndNotKeyed() const { return m_x.cached || m_y.cached; }

    // Outside edit mode the mouse plays the slider and keys step, zero, key
    // it or take a typed number; in edit mode the mouse edits geometry.
    bool OnMouse(const MvWorkspaceMouseEvent& event, MvWorkspaceRefreshFlags& flags, bool editMode) override;
    bool OnKey(const MvWorkspaceKeyEvent& event, MvWorkspaceRefreshFlags& flags, bool editMode);
    // Losing the focus ends numeric entry.
    void SetFocus(bool focus);
    bool HasFocus() const { return m_focus; }
    bool IsDragging() const { return m_dragging; }
    bool IsEntryActive() const { return m_entryActive; }
    // True: the entry is for the x axis.
    bool GetEntryAxis() const { return m_entryAxis; }
    const std::string& GetEntryText() const { return m_entryText; }
    int32_t GetCaret() const { return m_caret; }
    // Reads the entry text as a number and moves the entry axis there.
    void ApplyEntry();

    MvWorkspaceSliderDrawInfo GetDrawInfo(bool editMode) const;
    // The flat bar of the face graph canvas: the x axis only.
    void Draw(wxDC& dc, bool editMode) const;

    // The fraction of the node's value 0 clamped into its range.
    static float ZeroFraction(const MvFaceGraphNode& node);

private:
    struct Axis
    {
        MvString nodeName;
        MvFaceGraphNode* node = nullptr;
        MvAnimCurve* curve = nullptr;
        int32_t curveIndex = -1;
        float curveValue = 0.0f;
        bool cached = false;
        float base = 0.0f;
        bool keyed = false;
        float fraction = 0.0f;
    };

    void BindCurve(Axis& axis);
    void ReadAxis(Axis& axis);
    bool BuildKeyLine(Axis& axis, MvString& line);
    static bool ExecuteLine(const MvString& line);
    void DragTo(int32_t x, int32_t y, MvWorkspaceRefreshFlags& flags);
    MvWorkspaceSliderLine XLine(float fraction, bool editMode) const;
    MvWorkspaceSliderLine YLine(float fraction, bool editMode) const;
    std::string Label(const Axis& axis, bool isX, bool editMode) const;
    MvRgbaColour KeyColour(const Axis& axis) const;
    void ZeroFractions(float& x, float& y) const;
    bool OnEntryKey(const MvWorkspaceKeyEvent& event);
    bool OnArrowKey(const MvWorkspaceKeyEvent& event);

    Axis m_x;
    Axis m_y;
    MvFaceGraph* m_faceGraph = nullptr;
    MvAnim* m_anim = nullptr;
    MvAnimController* m_controller = nullptr;
    float m_time = 0.0f;
    int32_t m_mode = 0;
    bool m_autoKey = false;

    bool m_dragging = false;
    bool m_focus = false;
    bool m_entryActive = false;
    bool m_entryAxis = true;
    std::string m_entryText;
    int32_t m_caret = 0;
};

MV_NAMESPACE_END
