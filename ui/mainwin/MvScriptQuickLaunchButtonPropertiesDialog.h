#pragma once
// "Edit Script Quick Launch Button Properties": a quick-launch button's
// icon, tool tip and command, with pickers for the icon and for a script.
// OK stores the values in the button and rewrites quicklaunch.cfg; when the
// file cannot be written the dialog stays open.

#include <wx/dialog.h>

#include "runtime/core/MvNamespace.h"

class wxTextCtrl;

MV_NAMESPACE_BEGIN

class MvScriptQuickLaunchButton;

class MvScriptQuickLaunchButtonPropertiesDialog : public wxDialog
{
public:
    static constexpr int ID_BrowseIcon = 6080;
    static constexpr int ID_BrowseCommand = 6081;
    static constexpr int ID_Clear = 6082;
    static constexpr int ID_OK = 6083;
    static constexpr int ID_Cancel = 6084;
    static constexpr int ID_Field = 5108;  // every label and text box

    // The button is not owned.
    explicit MvScriptQuickLaunchButtonPropertiesDialog(MvScriptQuickLaunchButton* button);

    wxTextCtrl* GetIconBox() const { return m_icon; }
    wxTextCtrl* GetToolTipBox() const { return m_toolTip; }
    wxTextCtrl* GetCommandBox() const { return m_command; }

private:
    void OnBrowseIcon(wxCommandEvent& event);
    void OnBrowseCommand(wxCommandEvent& event);
    void OnClear(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    // Ends a modal run; a dialog shown without one hides with the code.
    void Finish(int code);

    MvScriptQuickLaunchButton* m_button;
    wxTextCtrl* m_icon = nullptr;
    wxTextCtrl* m_toolTip = nullptr;
    wxTextCtrl* m_command = nullptr;

    wxDECLARE_CLASS(MvScriptQuickLaunchButtonPropertiesDialog);
};

MV_NAMESPACE_END
