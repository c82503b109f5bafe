#pragma once
// The command engine's status line shown in a toolkit text control: the
// engine's colours and text reach the control as they come.

#include <wx/textctrl.h>

#include "console/MvStatusTextCtrl.h"

MV_NAMESPACE_BEGIN

class MvStatusLineAdapter : public MvStatusTextCtrl
{
public:
    explicit MvStatusLineAdapter(wxTextCtrl* control) : m_control(control) {}

    void SetForegroundColour(const MvStatusColour& colour) override;
    void SetBackgroundColour(const MvStatusColour& colour) override;
    void SetValue(const MvWString& text) override;

private:
    wxTextCtrl* m_control;
};

MV_NAMESPACE_END
