#include "ui/controls/MvLeastScrolledSide.h"

#include <wx/scrolbar.h>

MV_NAMESPACE_BEGIN

int MvLeastScrolledSide(wxWindow& scrolled)
{
    wxWindow* parent = scrolled.GetParent() ? scrolled.GetParent() : &scrolled;
    wxScrollBar* bar = new wxScrollBar(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSB_HORIZONTAL);
    const wxSize best = bar->GetBestSize();
    bar->Destroy();
    return best.x + best.y + scrolled.GetWindowBorderSize().x;
}

MV_NAMESPACE_END
