#pragma once
// The UI palette: 34 named colours from which every owner-drawn control,
// view and the 3D preview paint. The process-wide palette starts with the
// built-in defaults; the theme loader sets it once at start-up and it does
// not change afterwards.

#include <array>
#include <cstddef>

#include <wx/colour.h>

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

// In palette order: the order of definition and of the Python query.
enum class MvPaletteEntry
{
    BaseColour1,
    BaseColour2,
    BaseColour3,
    BaseColour4,
    BaseColour5,
    BaseColour6,
    BaseColour7,
    BaseColour8,
    BaseColour9,
    PrimaryColourVeryLight,
    PrimaryColourLight,
    PrimaryColourMedium,
    PrimaryColourDark,
    PrimaryColourVeryDark,
    SecondaryColourVeryLight,
    SecondaryColourLight,
    SecondaryColourMedium,
    SecondaryColourDark,
    SecondaryColourVeryDark,
    AccentColourVeryLight,
    AccentColourLight,
    AccentColourMedium,
    AccentColourDark,
    AccentColourVeryDark,
    CurrentTime,
    UIFaceColour,
    UIWorkspaceColour,
    UIHighlightColour,
    UIShadowColour,
    UIBorderColour,
    UIToolbarFaceColour,
    UIToolbarShadowColour,
    UIToolbarHighlightColour,
    UITextHighlightColour,
    Count
};

constexpr size_t kMvPaletteEntryCount = static_cast<size_t>(MvPaletteEntry::Count);

class MvUiPalette
{
public:
    // The built-in defaults.
    MvUiPalette();

    const wxColour& Get(MvPaletteEntry entry) const { return m_colours[Index(entry)]; }
    void Set(MvPaletteEntry entry, const wxColour& colour) { m_colours[Index(entry)] = colour; }

    // The entry's name as scripts see it ("BaseColour1", ...).
    static const char* GetName(MvPaletteEntry entry);

    // The process-wide palette every window paints with.
    static const MvUiPalette& Current() { return Process(); }

private:
    friend bool MvLoadTheme(const MvString& themeName);
    static MvUiPalette& Process();
    static size_t Index(MvPaletteEntry entry) { return static_cast<size_t>(entry); }

    std::array<wxColour, kMvPaletteEntryCount> m_colours;
};

// A colour of the process-wide palette.
inline const wxColour& MvPaletteColour(MvPaletteEntry entry) { return MvUiPalette::Current().Get(entry); }

MV_NAMESPACE_END
