#pragma once
// The theme loader: reads 25 palette colours at fixed pixels of a theme
// image ("<theme>.png" in the first theme folder that has it, else
// "default.png") and derives the other nine. The theme "undefined" only
// marks the current time and highlights with loud colours.

#include <string>
#include <vector>

#include "runtime/core/MvString.h"
#include "ui/controls/MvUiPalette.h"

MV_NAMESPACE_BEGIN

// Sets the process-wide palette from the theme folders of the clientspec.
// False when no image could be loaded; the palette then keeps its
// defaults. Called once at start-up, after the PNG handler is registered.
bool MvLoadTheme(const MvString& themeName);

// The same over a given palette and folder list.
bool MvLoadThemeInto(MvUiPalette& palette, const std::string& themeName, const std::vector<std::string>& folders);

// The image's file to load: the theme's in the first folder that has it,
// else the first "default.png"; empty when neither exists.
std::string MvFindThemeImage(const std::string& themeName, const std::vector<std::string>& folders);

MV_NAMESPACE_END
