#pragma once
// Console messages as the log views' text: narrow messages are UTF-8
// (decoded, not widened byte by byte), wide ones UTF-16.

#include <wx/string.h>

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

wxString MvConsoleTextFromNarrow(const MvString& text);
wxString MvConsoleTextFromWide(const MvWString& text);

MV_NAMESPACE_END
