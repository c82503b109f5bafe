#pragma once
// Messages of the analysis pipeline straight to the host, from narrow text.

#include <cstdint>

#include "analysis/records/MvAnalysisLog.h"
#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

inline void MvAnalysisDeliver(const MvString& text, int32_t level)
{
    MvAnalysisDeliverLog(MvWString(text.GetData()).GetData(), level);
}

inline void MvAnalysisDeliver(const MvWString& text, int32_t level) { MvAnalysisDeliverLog(text.GetData(), level); }

inline void MvAnalysisDeliver(const char* text, int32_t level) { MvAnalysisDeliver(MvString(text), level); }

MV_NAMESPACE_END
