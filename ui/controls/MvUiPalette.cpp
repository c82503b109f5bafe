/*
 * Supplies the built-in colours and the script names from one table, whose rows are found by the
 * numeric value of the palette entry. A new palette copies its colours from there, and the name
 * lookup reads the same rows, so the table and the enumeration must keep the same order. The
 * shared instance is created on first use and lives until the program ends.
 */
#include "ui/controls/MvUiPalette.h"

MV_NAMESPACE_BEGIN

namespace
{

struct DefaultEntry
{
    const char* name;
    unsigned char red, green, blue;
};

// Index by MvPaletteEntry. The last nine already hold the copies the theme
// loader derives (face = base 2, workspace = base 1, ...).
constexpr DefaultEntry kDefaults[kMvPaletteEntryCount] = {
    {"BaseColour1", 30, 30, 30},
    {"BaseColour2", 56, 56, 56},
    {"BaseColour3", 91, 91, 91},
    {"BaseColour4", 120, 120, 120},
    {"BaseColour5", 133, 133, 133},
    {"BaseColour6", 160, 160, 160},
    {"BaseColour7", 190, 190, 190},
    {"BaseColour8", 210, 210, 210},
    {"BaseColour9", 240, 240, 240},
    {"PrimaryColourVeryLight", 197, 215, 229},
    {"PrimaryColourLight", 142, 155, 165},
    {"PrimaryColourMedium", 87, 95, 102},
    {"PrimaryColourDark", 65, 71, 76},
    {"PrimaryColourVeryDark", 21, 23, 25},
    {"SecondaryColourVeryLight", 229, 229, 229},
    {"SecondaryColourLight", 165, 165, 165},
    {"SecondaryColourMedium", 102, 102, 102},
    {"SecondaryColourDark", 76, 76, 76},
    {"SecondaryColourVeryDark", 25, 25, 25},
    {"AccentColourVeryLight", 142, 157, 255},
    {"AccentColourLight", 114, 126, 204},
    {"AccentColourMedium", 85, 94, 153},
    {"AccentColourDark", 42, 47, 76},
    {"AccentColourVeryDark", 14, 15, 25},
    {"CurrentTime", 255, 126, 0},
    {"UIFaceColour", 56, 56, 56},
    {"UIWorkspaceColour", 30, 30, 30},
    {"UIHighlightColour", 91, 91, 91},
    {"UIShadowColour", 30, 30, 30},
    {"UIBorderColour", 91, 91, 91},
    {"UIToolbarFaceColour", 56, 56, 56},
    {"UIToolbarShadowColour", 30, 30, 30},
    {"UIToolbarHighlightColour", 91, 91, 91},
    {"UITextHighlightColour", 85, 94, 153},
};

}  // namespace

MvUiPalette::MvUiPalette()
{
    // A row left out of the table would still compile: the rows after it would shift by one entry
    // and the last would be black with a null name. Row 9, for example, must be
    // PrimaryColourVeryLight.
    for (size_t i = 0; i < kMvPaletteEntryCount; ++i)
        m_colours[i] = wxColour(kDefaults[i].red, kDefaults[i].green, kDefaults[i].blue);
}

const char* MvUiPalette::GetName(MvPaletteEntry entry)
{
    // Count and larger values give an empty name. Get and Set make no such test, so they need a
    // real entry.
    const size_t index = Index(entry);
    return index < kMvPaletteEntryCount ? kDefaults[index].name : "";
}

MvUiPalette& MvUiPalette::Process()
{
    // Built on the first call, so code that runs during static initialisation can already use it.
    static MvUiPalette palette;
    return palette;
}

MV_NAMESPACE_END
