#pragma once
// The render system's error notice: the message and one button (6248)
// that closes it with OK. Here it reports GL render-system failures.

#include <wx/dialog.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvOgreDirect3DErrorDialog : public wxDialog
{
public:
    static constexpr int kOkButtonId = 6248;

    MvOgreDirect3DErrorDialog(wxWindow* parent, const wxString& message, const wxString& caption = "Error");
};

MV_NAMESPACE_END
