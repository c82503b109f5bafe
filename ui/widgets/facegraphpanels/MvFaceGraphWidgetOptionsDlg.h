#pragma once
// "Face Graph Options": the colour of every link function and four display
// switches of the canvas, applied to the colour map and the canvas on
// Apply or OK (its model holds the rules).

#include <wx/wx.h>

#include "ui/widgets/facegraphpanels/MvFaceGraphOptionsModel.h"

class wxStaticBitmap;

MV_NAMESPACE_BEGIN

class MvFaceGraphWidgetOptionsDlg : public wxDialog
{
public:
    MvFaceGraphWidgetOptionsDlg(wxWindow* canvas, MvFaceGraphCanvasFlags& flags);

    MvFaceGraphOptionsModel& GetModel() { return m_model; }

private:
    void ShowSwatch();
    void OnChange();
    void ApplyAndRepaint();

    wxWindow* m_canvas;
    MvFaceGraphOptionsModel m_model;
    wxListBox* m_list = nullptr;
    wxStaticBitmap* m_swatch = nullptr;
    wxCheckBox* m_checks[4] = {};
    wxButton* m_apply = nullptr;
};

MV_NAMESPACE_END
