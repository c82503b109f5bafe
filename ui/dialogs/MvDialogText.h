#pragma once
// The one conversion between the actor's narrow names (UTF-8 bytes) and the
// toolkit's texts. Every dialog crosses with it in both directions, so a
// name with characters outside ASCII comes back exactly as it went in.

#include <string>

#include <wx/string.h>

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

inline wxString MvToDialogText(const std::string& narrow)
{
    return wxString::FromUTF8(narrow.data(), narrow.size());
}

inline wxString MvToDialogText(const MvString& narrow)
{
    return wxString::FromUTF8(narrow.GetData(), narrow.Length());
}

inline std::string MvFromDialogText(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return std::string(utf8.data(), utf8.length());
}

MV_NAMESPACE_END
