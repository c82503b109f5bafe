#pragma once
// The event track editor of the Events tab: the window over the editor's
// core. It forwards the session's notifications, the time manager's range
// changes, the pointer and the keys to the core, runs the tools from its
// title-bar buttons and paints what the core holds (MvPaintEventEditor).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/window.h>

#include "session/MvTimeSubscriber.h"
#include "ui/widgets/eventeditor/MvEventEditorCore.h"
#include "ui/widgets/eventeditor/MvEventPanelControls.h"
#include "ui/widgets/framework/MvWidget.h"
#include "ui/widgets/timeline/MvCachedClipboardFormats.h"

MV_NAMESPACE_BEGIN

class MvButton;
class MvDropButton;
class MvScrollBar;

// Command ids of the editor's tools and keys.
enum MvEventWidgetIds
{
    ID_EventSelectAll = 6461,
    ID_EventAdd = 6466,
    ID_EventPickOne = 6467,
    ID_EventSwitchView = 6468,
    ID_EventNewTake = 6469,
    ID_EventPartialTake = 6470,
    ID_EventShowIds = 6471,
    ID_EventBake = 6472,
    ID_EventCut = 6473,
    ID_EventCopy = 6474,
    ID_EventPaste = 6475,
    ID_EventRemove = 6476,
    ID_EventScrollBar = 6477,
    ID_EventTogglePlayback = 6041  // handled by the main window
};

class MvEventWidget : public wxWindow, public MvWidget, public MvTimeSubscriber
{
public:
    MvEventWidget(wxWindow* parent, MvWidgetMediator* mediator);
    ~MvEventWidget() override;

    void OnActorChanged(MvNotificationSender sender, MvActor* actor) override;
    void OnAnimChanged(MvNotificationSender sender, const MvName& group, MvAnim* anim) override;
    void OnActorInternalDataChanged(MvNotificationSender sender, MvActorDataChangedFlag flags) override;
    void OnTimeChanged(MvNotificationSender sender, float time, bool shouldEval) override;
    void OnRecalculateGrid(MvNotificationSender sender) override;

    void OnNotifyTimeChange() override;
    float GetMinimumTime() override { return 0.0f; }
    float GetMaximumTime() override { return 1.0f; }
    int32_t GetPriority() override { return 10; }

    MvEventEditorCore& GetCore() { return *m_core; }
    // Paints the whole editor into a DC of the client size.
    // The update region's parts only, when given.
    void PaintTo(wxDC& dc, const wxRegion* update = nullptr);
    // The line height of the default GUI font, shared by every editor.
    static int MeasureLineHeight();

private:
    class Services;

    void CreateTools();
    void LayoutTools();
    void UpdateControlStates();
    void UpdateScrollBar();
    void RefreshRows();
    bool IsOnScreen() const;
    // The properties panel: shown from the selection, committed from its fields.
    void LoadSelectionIntoPanel();
    std::vector<const MvGenericEvent*> SelectedEvents() const;
    void RunLines(const std::vector<std::string>& lines);
    void OnPanelValue(wxCommandEvent& event);
    void OnPanelCommand(wxCommandEvent& event);

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnFocus(wxFocusEvent& event);
    void OnScroll(wxScrollEvent& event);
    void OnTool(wxCommandEvent& event);

    std::unique_ptr<Services> m_services;
    std::unique_ptr<MvEventEditorCore> m_core;
    MvCachedClipboardFormats m_clipboard;
    bool m_focused = false;
    // A scroll-bar update waits for the end of the draw that asked for it.
    bool m_scrollBarUpdatePosted = false;
    bool m_subscribed = false;
    MvDropButton* m_add = nullptr;
    MvButton* m_remove = nullptr;
    MvButton* m_cut = nullptr;
    MvButton* m_copy = nullptr;
    MvButton* m_paste = nullptr;
    MvButton* m_pickOne = nullptr;
    MvButton* m_showIds = nullptr;
    MvButton* m_bake = nullptr;
    MvButton* m_switchView = nullptr;
    MvButton* m_partialTake = nullptr;
    MvButton* m_newTake = nullptr;
    MvScrollBar* m_scrollBar = nullptr;
    MvEventPanelControls m_panel;
    MvEventPanelState m_panelState;
};

// The painter's steps over a DC: title bar, ruler, properties strip,
// tracks with their bars, group names, current-time line and focus frame.
struct MvEventPaintInput
{
    const MvEventEditorCore* core = nullptr;
    wxRect client;
    bool focused = false;
    // The title's centre lies between these two tools' edges when both exist.
    int bakeRight = -1;
    int switchLeft = -1;
    // The ruler's grid lines (x, label) and the current time's x (-1: unset).
    std::vector<std::pair<int, std::string>> grid;
    int currentTimeX = -1;
    // The time at an x of the track area, for the blend envelopes.
    std::function<float(int)> timeAtX;
    // Zoomed out, runs of bars shorter than a pixel drawn as one picture.
    bool thinCrowdedBars = true;
    // The parts to paint (the toolkit's update region: a time change shows
    // only the playhead's columns); empty for the whole client.
    std::vector<wxRect> update;
};
void MvPaintEventEditor(wxDC& dc, const MvEventPaintInput& input);

MV_NAMESPACE_END
