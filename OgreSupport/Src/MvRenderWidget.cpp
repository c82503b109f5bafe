/*
 * Joins a child-clipping wxWindow with the MvRenderWidgetBase state, which alone receives the
 * mediator.
 */
#include "OgreSupport/Inc/MvRenderWidget.h"

MV_NAMESPACE_BEGIN

wxIMPLEMENT_ABSTRACT_CLASS(MvRenderWidget, wxWindow);

MvRenderWidget::MvRenderWidget(wxWindow* parent, MvWidgetMediator* mediator)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN, wxPanelNameStr),
      MvRenderWidgetBase(mediator)
{
}

MV_NAMESPACE_END
