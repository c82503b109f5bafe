#pragma once
// A button's enabled and disabled icons from the program's icon folder:
// "<name>.ico" and "<name>_disabled.ico". Both files must exist or
// nothing is loaded; missing files are not reported.

#include <string>

#include <wx/icon.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// The file's first icon at the size (width and height); false when it does
// not load.
bool MvLoadIconFile(const std::string& path, int size, wxIcon& icon);

// Loads the pair at the size (width and height); false when a file is
// missing or does not load.
bool MvLoadIconPair(const std::string& iconFolder, const std::string& name, int size, wxIcon& enabled,
                    wxIcon& disabled);

// The program's icon folder ("res/icons" in the program folder).
std::string MvGetIconFolder();

// Any button with SetIcon and SetDisabledIcon (may be null); the icons are
// also copied to the out icons given.
template <typename Button>
void MvLoadButtonIcons(Button* button, const std::string& name, int size, wxIcon* enabledOut = nullptr,
                       wxIcon* disabledOut = nullptr)
{
    wxIcon enabled;
    wxIcon disabled;
    if (!MvLoadIconPair(MvGetIconFolder(), name, size, enabled, disabled))
        return;
    if (button)
    {
        button->SetIcon(enabled);
        button->SetDisabledIcon(disabled);
    }
    if (enabledOut)
        *enabledOut = enabled;
    if (disabledOut)
        *disabledOut = disabled;
}

// A drop button's, always 16 pixels; nothing without a button.
template <typename DropButton>
void MvLoadDropButtonIcons(DropButton* button, const std::string& name)
{
    wxIcon enabled;
    wxIcon disabled;
    if (!button || !MvLoadIconPair(MvGetIconFolder(), name, 16, enabled, disabled))
        return;
    button->SetIcon(enabled);
    button->SetDisabledIcon(disabled);
}

MV_NAMESPACE_END
