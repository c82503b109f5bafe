/*
 * Loads .ico files, scales them to a square size and returns them one at a time or as an enabled
 * and disabled pair. A pair goes into local icons first and is handed over when both loads
 * succeed, so a failure leaves the caller's two icons as they were.
 */
#include "ui/controls/MvButtonIcons.h"

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/log.h>

#include "app/MvFileUtilities.h"
#include "app/MvStudioApp.h"

MV_NAMESPACE_BEGIN

bool MvLoadIconFile(const std::string& path, int size, wxIcon& icon)
{
    // Holds back the toolkit's own load messages until the function returns.
    wxLogNull quiet;
    wxImage image;
    if (!image.LoadFile(wxString::FromUTF8(path.c_str()), wxBITMAP_TYPE_ICO) || size <= 0)
        return false;
    if (image.GetWidth() != size || image.GetHeight() != size)
        image.Rescale(size, size, wxIMAGE_QUALITY_HIGH);
    icon.CopyFromBitmap(wxBitmap(image));
    return icon.IsOk();
}

std::string MvGetIconFolder() { return MvStudioApp::GetIconsDirectory(); }

bool MvLoadIconPair(const std::string& iconFolder, const std::string& name, int size, wxIcon& enabled,
                    wxIcon& disabled)
{
    // The folder is joined as it stands, so it has to end with a separator.
    const std::string enabledPath = iconFolder + name + ".ico";
    const std::string disabledPath = iconFolder + name + "_disabled.ico";
    if (!MvFileExists(enabledPath) || !MvFileExists(disabledPath))
        return false;
    wxIcon first;
    wxIcon second;
    if (!MvLoadIconFile(enabledPath, size, first) || !MvLoadIconFile(disabledPath, size, second))
        return false;
    enabled = first;
    disabled = second;
    return true;
}

MV_NAMESPACE_END
