/*
 * Builds the phoneme bar's accelerator table on the first call and returns the same constant
 * vector by reference ever after.
 */
#include "ui/widgets/phonemebar/MvPhonemeBarCommandIds.h"

#include <wx/defs.h>

MV_NAMESPACE_BEGIN

const std::vector<MvPhonemeBarAccelerator>& MvPhonemeBarAccelerators()
{
    // Two rows share the space key and differ just in their modifiers, so a lookup has to compare
    // modifiers and key together.
    static const std::vector<MvPhonemeBarAccelerator> keys = {
        {PBK_Control, 'R', PBC_ResetView},
        {PBK_None, WXK_DELETE, PBC_DeleteSelection},
        {PBK_None, WXK_INSERT, PBC_InsertPhoneme},
        {PBK_Control, 'G', PBC_GroupToWord},
        {PBK_Control, 'U', PBC_UngroupWord},
        {PBK_Control, 'P', PBC_Options},
        {PBK_Control, 'W', PBC_ZoomSelection},
        {PBK_Control, 'Q', PBC_ReanalyzeSelection},
        {PBK_Control, 'X', PBC_Cut},
        {PBK_Control, 'C', PBC_Copy},
        {PBK_Control, 'V', PBC_Paste},
        {PBK_Control, 'D', PBC_QuickChangePhoneme},
        {PBK_None, WXK_SPACE, PBC_PlayToggle},
        {PBK_Shift, WXK_SPACE, PBC_PlaySelection},
    };
    return keys;
}

MV_NAMESPACE_END
