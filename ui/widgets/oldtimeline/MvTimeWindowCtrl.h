#pragma once
// The time-window bar: the animation range across the track, the visible
// window as a body with a handle at each end; dragging pans or resizes it.
// Its geometry and drags are MvTimeWindowBarModel's; the window paints
// and forwards, and fades the parts under the pointer.

#include <memory>

#include <wx/window.h>

#include "ui/widgets/oldtimeline/MvTimeWindowBarModel.h"

MV_NAMESPACE_BEGIN

class MvColourFaderRedux;
class MvTimeWindowContainer;

class MvTimeWindowCtrl : public wxWindow
{
public:
    static constexpr int kId = 5108;

    // Made by class name: no window until Create.
    MvTimeWindowCtrl();
    explicit MvTimeWindowCtrl(wxWindow* parent);
    ~MvTimeWindowCtrl() override;
    bool Create(wxWindow* parent);

    void SetAnimRange(float min, float max);
    void SetWindowRange(float min, float max);
    // Resize hook of the row; nothing to do.
    void OnResized(int, int) {}

    void PaintTo(wxDC& dc);
    // One mouse event as the toolkit delivers it.
    void HandleMouse(const wxMouseEvent& event);
    MvTimeWindowBarModel& GetModel() { return m_model; }
    MvColourFaderRedux& GetFader() { return *m_fader; }

private:
    void Fade(MvTimeWindowBarModel::Part part, bool entered);
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);

    MvTimeWindowBarModel m_model;
    std::unique_ptr<MvColourFaderRedux> m_fader;

    wxDECLARE_DYNAMIC_CLASS(MvTimeWindowCtrl);
};

MV_NAMESPACE_END
