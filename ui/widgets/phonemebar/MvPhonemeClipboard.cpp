/*
 * Creates the shared clipboard at the first call and answers that same object afterwards.
 */
#include "ui/widgets/phonemebar/MvPhonemeClipboard.h"

MV_NAMESPACE_BEGIN

MvPhonemeClipboard& MvPhonemeClipboard::Get()
{
    static MvPhonemeClipboard clipboard;
    return clipboard;
}

MV_NAMESPACE_END
