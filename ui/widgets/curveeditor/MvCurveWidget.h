#pragma once
// The curve editor, the main window's "Curves" tab: the selected curves on
// the shared time axis (time group 0) and a value axis of its own, with
// keys and tangent handles to select, insert, move and edit, a toolbar,
// four key fields and the smoothing panel. Its logic lives in the plain
// models beside it; the window paints them into a back buffer and
// forwards its events. Edits are command lines; moves and tangent drags
// change the keys live and are recorded at the release.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/window.h>

#include "session/MvTimeSubscriber.h"
#include "ui/controls/MvDrawingHelpers.h"
#include "ui/widgets/curveeditor/MvCurveAnimControllerAdapter.h"
#include "ui/widgets/curveeditor/MvCurveAxes.h"
#include "ui/widgets/curveeditor/MvCurveGesture.h"
#include "ui/widgets/curveeditor/MvCurveGestureListener.h"
#include "ui/widgets/curveeditor/MvCurveGrid.h"
#include "ui/widgets/curveeditor/MvCurveGroupTimeAxis.h"
#include "ui/widgets/curveeditor/MvCurveKeyCommands.h"
#include "ui/widgets/curveeditor/MvCurveKeyFields.h"
#include "ui/widgets/curveeditor/MvCurveLayout.h"
#include "ui/widgets/curveeditor/MvCurvePainter.h"
#include "ui/widgets/curveeditor/MvCurveViewOperations.h"
#include "ui/widgets/curveeditor/MvDisplayedCurve.h"
#include "ui/widgets/curveeditor/MvSmoothingPanelModel.h"
#include "ui/widgets/framework/MvWidget.h"
#include "ui/widgets/timeline/MvCachedClipboardFormats.h"

class wxMouseEvent;

MV_NAMESPACE_BEGIN

class MvAnim;
class MvAnimController;
class MvButton;
class MvCommandExecutor;
class MvMenu;
class MvTextSpinCtrl;

class MvCurveWidget : public wxWindow, public MvTimeSubscriber, public MvWidget, private MvCurveGestureListener
{
public:
    // Command and control ids.
    enum : int
    {
        kResetViewId = 6110,
        kSelectAllId = 6111,
        kLockTangentsId = 6112,
        kUnlockTangentsId = 6113,
        kDeleteKeysId = 6114,
        kZeroSlopesId = 6116,
        kInsertModeId = 6117,
        kCopyId = 6118,
        kCutId = 6119,
        kPasteId = 6120,
        kCutButtonId = 6121,
        kCopyButtonId = 6122,
        kPasteButtonId = 6123,
        kLockButtonId = 6124,
        kUnlockButtonId = 6125,
        kSnapValueId = 6126,
        kSnapTimeId = 6127,
        kFitTimeId = 6128,
        kFitValueId = 6129,
        kViewActiveId = 6130,
        kPreviousKeyId = 6131,
        kNextKeyId = 6132,
        kInsertKeyId = 6133,
        kSmoothCurvesId = 6134,
        kPlayStopId = 6041,
    };
    static constexpr const char* kClipboardFormat = "application/vnd.movara.anim";

    MvCurveWidget();
    MvCurveWidget(wxWindow* parent, MvWidgetMediator* mediator);
    ~MvCurveWidget() override;

    void SetAnimController(MvAnimController* controller);
    // Where the editor's command lines go; the bound session's engine
    // until set.
    void SetCommandExecutor(MvCommandExecutor* commands);
    // The controller the models use instead of the session's (tests).
    void SetEditorController(MvCurveEditorController* controller);
    // Answers the zero-slopes question (the message box until set).
    void SetConfirm(MvCurveKeyCommands::Confirm confirm) { m_confirm = std::move(confirm); }

    // The whole client area as the paint shows it, into any DC.
    void Render(wxDC& dc);

    // The session's notifications.
    void OnAppShutdown(MvNotificationSender sender) override;
    void OnActorInternalDataChanged(MvNotificationSender sender, MvActorDataChangedFlag flags) override;
    void OnAnimChanged(MvNotificationSender sender, const MvName& group, MvAnim* anim) override;
    void OnAnimCurveSelChanged(MvNotificationSender sender, const MvArray<MvName>& curves) override;
    void OnRefresh(MvNotificationSender sender) override;
    void OnTimeChanged(MvNotificationSender sender, float time, bool shouldEval) override;
    void OnRecalculateGrid(MvNotificationSender sender) override;

    // Time group 0.
    void OnNotifyTimeChange() override;
    float GetMinimumTime() override;
    float GetMaximumTime() override;
    int32_t GetPriority() override { return 2; }

    void ShowSmoothingPanel(bool shown);
    bool IsSmoothingPanelShown() const { return m_smoothingShown; }
    void UpdateControlStates() override;

    // For tests and the main window.
    const MvCurveLayout& GetLayout() const { return m_layout; }
    const MvCurveAxes& GetAxes() const { return m_axes; }
    MvCurveAxes& GetAxes() { return m_axes; }
    const MvCurveGesture& GetGesture() const { return m_gesture; }
    MvSmoothingPanelModel& GetSmoothing() { return m_smoothing; }
    MvTextSpinCtrl* GetKeyField(int index) const { return m_fields[static_cast<size_t>(index)]; }
    MvButton* GetButton(int id) const;
    bool IsActive() const { return m_active; }
    float GetCurrentTime() const { return m_currentTime; }
    // Full paints of the back buffer so far.
    int GetFullPaintCount() const { return m_fullPaints; }
    const MvSavedColumn& GetTimeColumn() const { return m_timeColumn; }
    int GetClipboardRefreshCount() const { return m_clipboard.GetRefreshCount(); }
    // Runs a menu command as its id would.
    void RunCommand(int id);

private:
    void Construct();
    void BuildToolbar();
    void UpdateLayout();
    void RebuildDisplayedCurves();
    MvCurveEditorController* Controller() const;
    MvCommandExecutor* Commands() const;
    void ApplyToModels();
    MvCurvePaintScene Scene();
    MvCurveMouse Mouse(const wxMouseEvent& event) const;
    bool InToolbar(const wxPoint& point) const;
    bool HandleSmoothingPanelMouse(MvSmoothingMouse kind, const wxMouseEvent& event);
    void ShowKeyFieldValues();
    void UpdateKeyFieldsNow(bool forced);
    void ReadKeyFieldValues(MvCurveKeyFieldValues& values) const;
    void MoveTimeLine();
    void ShowContextMenu(const wxPoint& point);
    void ApplySmoothing();
    void CopyKeys();

    // Events.
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnCommand(wxCommandEvent& event);
    void OnKeyFieldEnter(wxCommandEvent& event);

    // MvCurveGestureListener.
    void Redraw(bool now) override;
    void CaptureMouse() override;
    void ReleaseMouse() override;
    void BroadcastRefresh() override;
    void BroadcastTime(float time, bool fromEditor) override;
    void BroadcastStopAnimation() override;
    void ShowPivotInKeyFields() override;
    void UpdateKeyFields() override;

    MvCurveGroupTimeAxis m_timeAxis;
    MvCurveAxes m_axes;
    MvCurveGrid m_grid;
    MvCurveViewOperations m_view;
    MvCurveGesture m_gesture;
    MvCurveKeyCommands m_keyCommands;
    MvSmoothingPanelModel m_smoothing;
    MvCurveAnimControllerAdapter m_adapter;
    MvCurveEditorController* m_controllerOverride = nullptr;
    MvCommandExecutor* m_commands = nullptr;
    MvCurveKeyCommands::Confirm m_confirm;
    MvDisplayedCurves m_displayed;
    MvCurveLayout m_layout;
    MvCurvePainter m_painter;
    MvCachedClipboardFormats m_clipboard;

    MvAnim* m_anim = nullptr;
    MvName m_group;
    float m_currentTime = -2147483648.0f;
    bool m_active = false;
    uint32_t m_selectedCurves = 0;
    bool m_focus = false;
    bool m_smoothingShown = false;
    int32_t m_lastWidth = -1;

    std::vector<MvButton*> m_buttons;  // toolbar order
    MvButton* m_snapValue = nullptr;
    MvButton* m_snapTime = nullptr;
    MvButton* m_smoothToggle = nullptr;
    std::array<MvTextSpinCtrl*, 4> m_fields{};
    MvCurveKeyFieldValues m_fieldValues;
    std::vector<MvButton*> m_smoothingButtons;  // presets, Only Visible, OK, Cancel
    std::unique_ptr<MvMenu> m_menu;

    wxBitmap m_backBuffer;
    bool m_bufferDirty = true;
    int m_fullPaints = 0;
    MvSavedColumn m_timeColumn;
    bool m_timeColumnSaved = false;

    wxDECLARE_DYNAMIC_CLASS(MvCurveWidget);
};

MV_NAMESPACE_END
