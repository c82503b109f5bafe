#pragma once
// The Face Graph tab's canvas window: it paints the canvas's state through
// a memory bitmap and forwards the mouse, keys, timers, menus and focus to
// the canvas, which follows the session. The window's boxes, menus and
// timers are its part of the canvas's window interface.

#include <functional>
#include <string>

#include <memory>

#include <wx/timer.h>
#include <wx/window.h>

#include "ui/widgets/facegraph/MvFaceGraphCanvas.h"
#include "ui/widgets/facegraph/MvFaceGraphPainter.h"
#include "ui/widgets/facegraph/MvFaceGraphSliderInput.h"

MV_NAMESPACE_BEGIN

class MvAnimController;
class MvMenu;
class MvStudioSession;

inline constexpr int kMvEdgeScrollTimerId = 154;
inline constexpr int kMvTransitionTimerId = 155;

class MvFaceGraphWidget : public wxWindow, public MvFaceGraphCanvasWindow
{
public:
    // session may be null (tests): no commands, no stored positions.
    MvFaceGraphWidget(wxWindow* parent, MvWidgetMediator* mediator, MvStudioSession* session);
    ~MvFaceGraphWidget() override;

    void SetAnimController(MvAnimController* controller) { m_canvas->SetAnimController(controller); }
    MvFaceGraphCanvas& GetCanvas() { return *m_canvas; }
    MvFaceGraphPainter& GetPainter() { return m_painter; }
    // Everything the window shows, into any DC of this size.
    void PaintTo(wxDC& dc, const wxSize& size);

    // The canvas's window interface.
    MvRect GetClientRect() const override;
    void Repaint() override { Refresh(false); }
    void RepaintNow() override
    {
        Refresh(false);
        Update();
    }
    void TakeFocus() override { SetFocus(); }
    bool HasCapture() const override { return wxWindow::HasCapture(); }
    void CaptureMouse() override { wxWindow::CaptureMouse(); }
    void ReleaseMouse() override { wxWindow::ReleaseMouse(); }
    bool IsEdgeTimerRunning() const override { return m_edgeTimer.IsRunning(); }
    void StartEdgeTimer() override { m_edgeTimer.Start(1); }
    void StopEdgeTimer() override { m_edgeTimer.Stop(); }
    void WarpPointer(int32_t x, int32_t y) override { wxWindow::WarpPointer(x, y); }
    bool GetPointerInClient(MvPoint& at) const override;
    void ShowMessage(const MvString& text, const MvString& caption, bool warning) override;
    bool AskNewNodeName(MvString& name) override;
    void ShowMenu(const MvFaceGraphMenu& menu, MvPoint at) override;
    void StopTransition() override { m_canvas->StopTransition(); }
    void EditLink(const MvName& destination, const MvName& source) override;
    // Who edits a link's function (the link dialog, above this library);
    // without one Ctrl+E opens nothing.
    void SetLinkEditor(std::function<void(const std::string& destination, const std::string& source)> editor)
    {
        m_linkEditor = std::move(editor);
    }
    void OpenOptions() override;
    void ShowHelp() override;
    bool BuildLinkPreview(const MvFaceGraphLinkPreviewRequest& request) override;
    bool IsShownOnScreen() const override { return wxWindow::IsShownOnScreen(); }
    void StartTransitionTimer() override;
    void StopTransitionTimer() override { m_transitionTimer.Stop(); }
    void BeginLayoutProgress() override;
    void EndLayoutProgress() override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnSizeEvent(wxSizeEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnMenu(wxCommandEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnFocus(wxFocusEvent& event);

    std::unique_ptr<MvFaceGraphCanvas> m_canvas;
    std::unique_ptr<MvFaceGraphSliderInput> m_sliderInput;
    MvFaceGraphPainter m_painter;
    wxTimer m_edgeTimer;
    wxTimer m_transitionTimer;
    std::unique_ptr<MvMenu> m_menu;
    wxStockCursor m_cursor = wxCURSOR_ARROW;
    std::function<void(const std::string&, const std::string&)> m_linkEditor;
};

MV_NAMESPACE_END
