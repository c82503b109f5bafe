/*
 * Narrow text is decoded to wide text first, so both kinds reach wxString through the same
 * wide-to-UTF-8 step.
 */
#include "ui/widgets/console/MvConsoleText.h"

#include "runtime/core/MvUtf8.h"

MV_NAMESPACE_BEGIN

wxString MvConsoleTextFromNarrow(const MvString& text)
{
    return MvConsoleTextFromWide(MvUtf8ToWide(text));
}

wxString MvConsoleTextFromWide(const MvWString& text)
{
    const MvString utf8 = MvWideToUtf8(text);
    return wxString::FromUTF8(utf8.GetData(), utf8.Length());
}

MV_NAMESPACE_END
