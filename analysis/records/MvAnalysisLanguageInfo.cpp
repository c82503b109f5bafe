/*
 * Stores the constructor's arguments unchanged, except that an empty filter pattern is replaced by
 * kMvDefaultTextFilterPattern, so a newly built entry has a pattern to apply.
 */
#include "analysis/records/MvAnalysisLanguageInfo.h"

MV_NAMESPACE_BEGIN

MvAnalysisLanguageInfo::MvAnalysisLanguageInfo(int32_t id_, const MvString& name_, const MvWString& displayName_,
                                               const MvString& textFilterPattern_, bool isDefault_, bool isNative_,
                                               bool isCustom_)
    : id(id_), name(name_), displayName(displayName_),
      textFilterPattern(textFilterPattern_.IsEmpty() ? MvString(kMvDefaultTextFilterPattern) : textFilterPattern_),
      isDefault(isDefault_), isNative(isNative_), isCustom(isCustom_)
{
}

MV_NAMESPACE_END
