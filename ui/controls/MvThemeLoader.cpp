/*
 * Fills a palette from a theme picture by reading single pixels and then copying some of the
 * results to further entries. A theme name is first resolved to a file, with a fallback image as
 * second choice; the picture is decoded before the palette is touched, so a failed load leaves it
 * as it was. Samples must be written before the copies, because the copies read their source back
 * out of the same palette. The entry point that takes only a name supplies the shared palette and
 * the configured folders to the one that does the work.
 */
#include "ui/controls/MvThemeLoader.h"

#include <wx/image.h>
#include <wx/log.h>

#include "app/MvFileUtilities.h"
#include "app/MvMessageBox.h"
#include "app/MvStudioApp.h"
#include "console/MvConsoleLog.h"

MV_NAMESPACE_BEGIN

namespace
{

constexpr const char* kNoThemeMessage = "The default theme could not be found. Please reinstall Movara Studio.";
constexpr const char* kUndefinedTheme = "undefined";

// Coordinates are absolute pixels and are not scaled to the image. The largest are x 900 and y
// 600, so an image needs at least 901 by 601 pixels for all points to fall inside it.
struct SamplePoint
{
    MvPaletteEntry entry;
    int x, y;
};

// In the order they are read: the base block row by row, the three ramps
// from very dark (x 500) to very light (x 900), then the current time.
constexpr SamplePoint kSamplePoints[] = {
    {MvPaletteEntry::BaseColour1, 100, 100},
    {MvPaletteEntry::BaseColour2, 200, 100},
    {MvPaletteEntry::BaseColour3, 300, 100},
    {MvPaletteEntry::BaseColour4, 100, 250},
    {MvPaletteEntry::BaseColour5, 200, 250},
    {MvPaletteEntry::BaseColour6, 300, 250},
    {MvPaletteEntry::BaseColour7, 100, 450},
    {MvPaletteEntry::BaseColour8, 200, 450},
    {MvPaletteEntry::BaseColour9, 300, 450},
    {MvPaletteEntry::PrimaryColourVeryDark, 500, 100},
    {MvPaletteEntry::PrimaryColourDark, 600, 100},
    {MvPaletteEntry::PrimaryColourMedium, 700, 100},
    {MvPaletteEntry::PrimaryColourLight, 800, 100},
    {MvPaletteEntry::PrimaryColourVeryLight, 900, 100},
    {MvPaletteEntry::SecondaryColourVeryDark, 500, 250},
    {MvPaletteEntry::SecondaryColourDark, 600, 250},
    {MvPaletteEntry::SecondaryColourMedium, 700, 250},
    {MvPaletteEntry::SecondaryColourLight, 800, 250},
    {MvPaletteEntry::SecondaryColourVeryLight, 900, 250},
    {MvPaletteEntry::AccentColourVeryDark, 500, 450},
    {MvPaletteEntry::AccentColourDark, 600, 450},
    {MvPaletteEntry::AccentColourMedium, 700, 450},
    {MvPaletteEntry::AccentColourLight, 800, 450},
    {MvPaletteEntry::AccentColourVeryLight, 900, 450},
    {MvPaletteEntry::CurrentTime, 100, 600},
};

// The copies, each from the value just set, in this order.
constexpr std::pair<MvPaletteEntry, MvPaletteEntry> kDerivedEntries[] = {
    {MvPaletteEntry::UIFaceColour, MvPaletteEntry::BaseColour2},
    {MvPaletteEntry::UIWorkspaceColour, MvPaletteEntry::BaseColour1},
    {MvPaletteEntry::UIHighlightColour, MvPaletteEntry::BaseColour3},
    {MvPaletteEntry::UIShadowColour, MvPaletteEntry::BaseColour1},
    {MvPaletteEntry::UIBorderColour, MvPaletteEntry::BaseColour3},
    {MvPaletteEntry::UIToolbarFaceColour, MvPaletteEntry::UIFaceColour},
    {MvPaletteEntry::UIToolbarShadowColour, MvPaletteEntry::UIShadowColour},
    {MvPaletteEntry::UIToolbarHighlightColour, MvPaletteEntry::UIHighlightColour},
    {MvPaletteEntry::UITextHighlightColour, MvPaletteEntry::AccentColourMedium},
};

std::string JoinFolder(const std::string& folder, const std::string& file)
{
    // An empty folder yields the bare file name, which is then looked up relative to the working
    // directory. "Themes" and "Themes/" both give "Themes/default.png".
    if (folder.empty() || folder.back() == '/')
        return folder + file;
    return folder + "/" + file;
}

std::string FindFirst(const std::string& file, const std::vector<std::string>& folders)
{
    // The order of the folders is their priority: the first hit ends the search, and an empty
    // result means that none had the file.
    for (const std::string& folder : folders)
    {
        const std::string path = JoinFolder(folder, file);
        if (MvFileExists(path))
            return path;
    }
    return std::string();
}

// A pixel outside the image reads as black; alpha is ignored.
wxColour Sample(const wxImage& image, int x, int y)
{
    // Only the upper bounds need a test, as the table holds no negative coordinates. In an image
    // 800 wide, x 800 is already outside, so the light and very light end of all three ramps turns
    // black.
    if (x >= image.GetWidth() || y >= image.GetHeight())
        return wxColour(0, 0, 0);
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

}  // namespace

std::string MvFindThemeImage(const std::string& themeName, const std::vector<std::string>& folders)
{
    // The whole list is searched for the theme before the fallback is considered: a theme in the
    // last folder wins over a default.png in the first.
    std::string path = FindFirst(themeName + ".png", folders);
    if (path.empty())
        path = FindFirst("default.png", folders);
    return path;
}

bool MvLoadThemeInto(MvUiPalette& palette, const std::string& themeName, const std::vector<std::string>& folders)
{
    // This name is handled before any file is looked up, so it works without theme folders. Three
    // entries change and the rest keep their present values; with the built-in defaults the loud
    // colour is (142, 157, 255).
    if (themeName == kUndefinedTheme)
    {
        const wxColour loud = palette.Get(MvPaletteEntry::AccentColourVeryLight);
        palette.Set(MvPaletteEntry::CurrentTime, wxColour(255, 0, 0));
        palette.Set(MvPaletteEntry::BaseColour8, loud);
        palette.Set(MvPaletteEntry::UITextHighlightColour, loud);
        return true;
    }

    const std::string path = MvFindThemeImage(themeName, folders);
    if (path.empty())
    {
        MvConsoleError("%s", kNoThemeMessage);
        MvMessageBox(kNoThemeMessage, "Critical Error", MBS_OK | MBS_Centre);
        return false;
    }

    // Quiet: an image that does not decode keeps the defaults, without a
    // box of the toolkit's own.
    wxLogNull quiet;
    wxImage image;
    // Nothing has been set yet at this point, so returning here keeps the whole palette.
    if (!image.LoadFile(wxString::FromUTF8(path.c_str()), wxBITMAP_TYPE_ANY))
        return false;

    for (const SamplePoint& point : kSamplePoints)
        palette.Set(point.entry, Sample(image, point.x, point.y));
    // The order of the rows matters: the toolbar rows read UI entries that earlier rows have just
    // set. BaseColour2 goes to UIFaceColour first and from there to UIToolbarFaceColour; with the
    // rows swapped, the toolbar would take the previous face colour.
    for (const auto& [entry, source] : kDerivedEntries)
        palette.Set(entry, palette.Get(source));
    return true;
}

bool MvLoadTheme(const MvString& themeName)
{
    // Process() is private to the palette and this function is its friend, so the writable
    // reference is obtained here and passed on.
    return MvLoadThemeInto(MvUiPalette::Process(), themeName.GetData(),
                           MvStudioApp::GetClientspecSettings().themeDirectories);
}

MV_NAMESPACE_END
