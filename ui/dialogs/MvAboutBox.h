#pragma once
// "About Movara Studio ...": the side picture when installed, the product
// and version, the notices, the information link and the build id.

#include <wx/dialog.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvAboutBox : public wxDialog
{
public:
    explicit MvAboutBox(wxWindow* parent);
};

MV_NAMESPACE_END
