#pragma once
// The window form of the render widget base; the studio's 3D view derives
// from it and adds the viewports.

#include <wx/window.h>

#include "OgreSupport/Inc/MvRenderWidgetBase.h"

MV_NAMESPACE_BEGIN

class MvRenderWidget : public wxWindow, public MvRenderWidgetBase
{
public:
    MvRenderWidget(wxWindow* parent, MvWidgetMediator* mediator);
    ~MvRenderWidget() override = default;

private:
    wxDECLARE_ABSTRACT_CLASS(MvRenderWidget);
};

MV_NAMESPACE_END
