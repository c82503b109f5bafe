#pragma once
// The toolkit's application object of the windowed studio: it has no state
// of its own (the application's state is process-wide) and answers the
// toolkit's assertion failures with a console warning, so the program goes
// on.

#include <wx/app.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvStudioWxApp : public wxApp
{
public:
    bool OnInit() override { return true; }
    void OnAssertFailure(const wxChar* file, int line, const wxChar* function, const wxChar* condition,
                         const wxChar* message) override;
};

MV_NAMESPACE_END
