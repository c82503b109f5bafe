#pragma once
// The theme selection file "movara_theme.ini" in the user folder: its first
// line, lower-cased, names the theme. A missing file is created holding
// "default"; a CR of a CR LF line end is no part of the name.

#include <string>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

enum class MvThemeFileResult
{
    Read,        // name holds the file's theme
    Created,     // the file was missing and now holds "default"
    Unreadable,  // it exists but cannot be opened: keep the built-in palette
    Uncreatable  // it could not be created: use "default"
};

constexpr const char* kMvThemeFileName = "movara_theme.ini";

MvThemeFileResult MvReadThemeFile(const std::string& userFolder, std::string& name);

MV_NAMESPACE_END
