#pragma once
// "Renderer Options": the four corner colours of the viewports' background
// gradient and three display switches, sent to the studio on Apply and OK
// (its model holds the rules).

#include <wx/dialog.h>

#include "OgreSupport/Inc/MvOgreOptionsModel.h"

class wxButton;
class wxCheckBox;
class wxListBox;
class wxStaticBitmap;

MV_NAMESPACE_BEGIN

class MvOgreOptionsDlg : public wxDialog
{
public:
    // Starts from the defaults, then from the settings the studio reports.
    explicit MvOgreOptionsDlg(wxWindow* parent);

    MvOgreOptionsModel& GetModel() { return m_model; }
    // The whole open-show-send sequence of the tool bar's options button.
    static void ShowModalFor(wxWindow* parent);

private:
    void ToControls();
    void FromControls();
    void ShowSwatch();
    void OnChange();

    MvOgreOptionsModel m_model;
    wxListBox* m_list = nullptr;
    wxStaticBitmap* m_swatch = nullptr;
    wxCheckBox* m_checks[3] = {};
    wxButton* m_apply = nullptr;
};

MV_NAMESPACE_END
