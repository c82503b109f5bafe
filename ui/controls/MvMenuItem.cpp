#include "ui/controls/MvMenuItem.h"

#include <wx/bitmap.h>
#include <wx/image.h>

#include "app/MvFileUtilities.h"
#include "app/MvStudioApp.h"
#include "ui/controls/MvMenu.h"

MV_NAMESPACE_BEGIN

namespace
{

wxIcon& CheckIcon()
{
    static wxIcon icon;
    return icon;
}

}  // namespace

MvMenuItem::MvMenuItem()
{
    wxIcon& check = CheckIcon();
    if (check.IsOk())
        return;
    const std::string path = MvStudioApp::GetIconPath(kCheckIconFile);
    if (!MvFileExists(path))
        return;
    wxImage image;
    if (!image.LoadFile(wxString::FromUTF8(path.c_str()), wxBITMAP_TYPE_ICO) || !image.IsOk())
        return;
    if (image.GetWidth() != kCheckIconSize || image.GetHeight() != kCheckIconSize)
        image.Rescale(kCheckIconSize, kCheckIconSize, wxIMAGE_QUALITY_HIGH);
    check.CopyFromBitmap(wxBitmap(image));
}

MvMenuItem::~MvMenuItem()
{
    delete m_submenu;
}

MvMenu* MvMenuItem::ReleaseSubmenu()
{
    MvMenu* submenu = m_submenu;
    m_submenu = nullptr;
    return submenu;
}

const wxIcon& MvMenuItem::GetCheckIcon()
{
    return CheckIcon();
}

void MvMenuItem::ResetCheckIcon()
{
    CheckIcon() = wxIcon();
}

MV_NAMESPACE_END
