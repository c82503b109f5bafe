#pragma once
// The studio's main timeline, docked under the editors: the time axis of
// the selected animation with its grid, the keys of the selected curves,
// the current time and the preview animation, the range bar that pans and
// zooms the visible range, and the transport, speed, grid-unit, snap,
// frame-rate and preview controls. It owns time group 0's visible range,
// hears the session through the message translator's signals and sends
// every undoable change as a command line.
//
// Drawing: the whole window is kept in a back buffer. A moving current
// time only restores its old columns there from the picture under it and
// draws the new ones, and only those columns are refreshed; nothing is
// drawn on the client DC and nothing is read back from the screen.

#include <memory>
#include <vector>

#include <boost/signals2/connection.hpp>
#include <wx/bitmap.h>
#include <wx/font.h>
#include <wx/icon.h>
#include <wx/window.h>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"
#include "session/MvCommandExecutor.h"
#include "session/MvPlaybackTimeline.h"
#include "session/MvTimeGridLine.h"
#include "session/MvTimeSubscriber.h"
#include "ui/widgets/timeline/MvCachedClipboardFormats.h"
#include "ui/widgets/timeline/MvLiveKeyMove.h"
#include "ui/widgets/timeline/MvNewTimelineKeyMarks.h"
#include "ui/widgets/timeline/MvNewTimelineLayout.h"
#include "ui/widgets/timeline/MvNewTimelineModel.h"
#include "ui/widgets/timeline/MvNewTimelineMouse.h"
#include "ui/widgets/timeline/MvNewTimelineMouseHost.h"

class wxChoice;

MV_NAMESPACE_BEGIN

class MvActor;
class MvAnim;
class MvAnimController;
class MvButton;
class MvChoice;
class MvColourFaderRedux;
class MvPreviewAnimationSettings;
class MvTextSpinCtrl;
class MvTickClock;

class MvNewTimelineWidget : public wxWindow,
                            public MvTimeSubscriber,
                            public MvPlaybackTimeline,
                            private MvNewTimelineMouseHost
{
public:
    enum Id
    {
        ID_MinimumExtent = 6257,
        ID_MinimumVisible = 6258,
        ID_MaximumVisible = 6259,
        ID_MaximumExtent = 6260,
        ID_CurrentTime = 6269,
        ID_GridUnits = 6270,
        ID_PlaybackSpeed = 6271,
        ID_PreviewAnimation = 6272,
        ID_FrameRate = 6273,
        ID_LoopFromCursor = 6274,
        ID_Rewind = 6275,
        ID_PreviousFrame = 6276,
        ID_Stop = 6277,
        ID_PlayPause = 6278,
        ID_NextFrame = 6279,
        ID_FastForward = 6280,
        ID_SnapToFrame = 6281,
        ID_LoopPreview = 6282,
        ID_ResetRanges = 6254,
        ID_RemoveKeys = 6256,
        // Sent up to the main window.
        ID_PlayStop = 6041,
        ID_StepBack = 6039,
        ID_StepForward = 6040,
        ID_Cut = 5031,
        ID_Copy = 5032,
        ID_Paste = 5033,
    };

    // The controller is the session's, kept for key queries and live key
    // moves. Without a command engine the bound session's runs the lines.
    MvNewTimelineWidget(wxWindow* parent, MvAnimController* controller, MvCommandExecutor* commands = nullptr,
                        const MvTickClock* clock = nullptr);
    ~MvNewTimelineWidget() override;

    // What the player and the main window ask.
    float GetVisibleMin() const { return m_model.GetVisible().min; }
    float GetVisibleMax() const { return m_model.GetVisible().max; }
    float GetCurrentTime() const override { return m_model.GetCurrentTime(); }
    bool GetLoopFromCursor() const;
    void ShowPauseIcon();
    void ShowPlayIcon();
    void SetCurrentTime(float time, bool scrubAudio, bool broadcast) override;
    bool IsPlaying() const;
    void Play();
    void Pause();
    void Stop();

    void ResetRanges();
    void SetExtent(float min, float max, bool keepFields);
    void SetVisibleRange(float min, float max, bool keepFields);

    // The player's view of it.
    float GetVisibleRangeStart() const override { return GetVisibleMin(); }
    float GetVisibleRangeEnd() const override { return GetVisibleMax(); }
    void SetPlaying(bool playing) override;

    // Time group 0.
    void OnNotifyTimeChange() override;
    float GetMinimumTime() override;
    float GetMaximumTime() override;
    int32_t GetPriority() override { return 1; }
    void VerifyPendingTimeChange(float& min, float& max) override;

    // Paints the whole window as it looks (child controls aside).
    void PaintTo(wxDC& dc);
    // Feeds one mouse event as the toolkit's handler does.
    void HandleMouse(const MvTimelineMouseEvent& event);
    void HandleCaptureLost();
    // Brings the back buffer up to date and gives the rectangles a paint
    // would copy to the screen now (the refreshed area), then forgets them.
    void FlushBackBuffer(std::vector<wxRect>* refreshed = nullptr);
    const wxBitmap& GetBackBuffer() const { return m_back; }

    const MvNewTimelineModel& GetModel() const { return m_model; }
    const MvNewTimelineLayout& GetLayout() const { return m_layout; }
    const MvNewTimelineMouse& GetMouse() const { return m_mouse; }
    const MvCachedClipboardFormats& GetClipboardFormats() const { return m_clipboard; }
    MvChoice* GetPreviewChoice() const { return m_previewChoice; }
    MvChoice* GetSpeedChoice() const { return m_speedChoice; }
    MvChoice* GetGridChoice() const { return m_gridChoice; }
    MvButton* GetButton(int id) const;
    MvTextSpinCtrl* GetField(int id) const;
    int GetGridRebuildCount() const { return m_gridRebuilds; }
    int GetFullRenderCount() const { return m_fullRenders; }
    const wxRect& GetCurrentTimeRect() const { return m_markerRect; }

    // Signal handlers (the translator's; public so tests can announce).
    void OnActorChanged(MvActor* actor);
    void OnActorInternalDataChanged(int32_t flags);
    void OnAnimChanged(MvAnim* anim);
    void OnAnimCurveSelChanged(const MvArray<MvName>& curves);
    void OnTimeChanged(float time);
    void OnRefresh();
    void OnRecalculateGrid();
    void OnRenderAssetLoaded();
    void OnRenderAssetLoadFailed();
    void OnPreviewAnimationSettingsChanged(const MvPreviewAnimationSettings& settings);
    void OnAppShutdown();

protected:
    wxSize DoGetBestSize() const override;

private:
    // The mouse's host.
    bool HasPointerCapture() const override;
    void CapturePointer() override;
    void ReleasePointer() override;
    void TakeFocus() override;
    void StopPlayback() override { Stop(); }
    void SetVisibleRange(float min, float max) override { SetVisibleRange(min, max, false); }
    void ApplyVisibleRangeToGroup() override;
    void UpdateFields() override;
    bool GetPivotKeyTime(float& time) const override;
    void BeginKeyMove() override;
    void MoveKeysFromStart(float deltaTime) override;
    void HandOverKeyMove() override;
    void EndKeyMove() override;
    void RefreshSession() override;
    void ShowMessage(const MvString& caption, const MvString& text) override;
    void RepaintAll() override;
    void RepaintMain() override;
    void UpdateNow() override;
    void FadeColour(const char* name, bool hover, int32_t milliseconds) override;

    // Runs lines through the given engine or the bound session's.
    class Commands : public MvCommandExecutor
    {
    public:
        explicit Commands(MvCommandExecutor* given) : m_given(given) {}
        bool ExecuteCommand(const MvString& line) override;
        bool LastCommandSucceeded() const override;
        bool CanUndo() const override;
        void FlushUndoRedo() override;

    private:
        MvCommandExecutor* Target() const;
        MvCommandExecutor* m_given;
    };

    void ConnectSignals();
    void CreateControls();
    void LayOut();
    void UpdateEnabledStates();
    void SyncOptionControls();
    void FillPreviewChoice();
    void ApplyPreviewSettings(const MvPreviewAnimationSettings& settings);
    void FitRanges();
    // The range bar and the grid after a range change.
    void RangesChanged();
    void RebuildGrid();
    float NextFrameTime(float time) const;
    void ScrubAudio(float time);

    // Drawing.
    wxRect CurrentTimeRect() const;
    void PaintScene(wxDC& dc);
    void PaintCurrentTime(wxDC& dc, const wxRect& marker);
    void PaintKeyHandle(wxDC& dc);
    void PaintRangeRow(wxDC& dc);
    void RenderBackBuffer();
    void MoveCurrentTime();
    void Invalidate(const wxRect& rect);

    // Events.
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnMouseCaptureLost(wxMouseCaptureLostEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnMenuOpen(wxMenuEvent& event);
    void OnResetRanges(wxCommandEvent& event);
    void OnRemoveKeys(wxCommandEvent& event);
    void OnHelp(wxHelpEvent& event);
    void OnFieldEnter(wxCommandEvent& event);
    void OnGridUnits(wxCommandEvent& event);
    void OnPlaybackSpeed(wxCommandEvent& event);
    void OnPreviewAnimation(wxCommandEvent& event);
    void OnCut(wxCommandEvent& event);
    void OnCopy(wxCommandEvent& event);
    void OnPaste(wxCommandEvent& event);
    void OnButton(wxCommandEvent& event);

    MvActor* m_actor = nullptr;
    MvAnim* m_anim = nullptr;
    MvAnimController* m_controller;
    MvArray<MvName> m_curves;
    Commands m_commands;
    MvNewTimelineModel m_model;
    MvNewTimelineLayout m_layout;
    MvNewTimelineMouse m_mouse;
    MvNewTimelineKeyMarks m_marks;
    MvArray<MvTimeGridLine> m_grid;
    MvCachedClipboardFormats m_clipboard;
    MvLiveKeyMove m_keyMove;
    bool m_registered = false;
    std::vector<boost::signals2::scoped_connection> m_connections;

    MvTextSpinCtrl* m_minExtent = nullptr;
    MvTextSpinCtrl* m_maxExtent = nullptr;
    MvTextSpinCtrl* m_minVisible = nullptr;
    MvTextSpinCtrl* m_maxVisible = nullptr;
    MvTextSpinCtrl* m_currentTime = nullptr;
    MvTextSpinCtrl* m_frameRate = nullptr;
    MvChoice* m_gridChoice = nullptr;
    MvChoice* m_speedChoice = nullptr;
    MvChoice* m_previewChoice = nullptr;
    std::vector<MvButton*> m_buttons;  // 6274 to 6282
    wxFont m_labelFont;
    std::unique_ptr<MvColourFaderRedux> m_fader;
    wxIcon m_playIcon;
    wxIcon m_playDisabledIcon;
    wxIcon m_pauseIcon;
    wxIcon m_pauseDisabledIcon;
    int32_t m_bestHeight = MvNewTimelineModel::kMainHeight + MvNewTimelineModel::kRowsHeight;

    // The picture without the current time, and the back buffer: that
    // picture with the current time on it.
    wxBitmap m_scene;
    wxBitmap m_back;
    bool m_sceneDirty = true;
    wxRect m_markerRect;
    std::vector<wxRect> m_pendingRefresh;
    int m_gridRebuilds = 0;
    int m_fullRenders = 0;
};

MV_NAMESPACE_END
