#pragma once
// The log of the language manager, custom languages and dictionaries. Each
// formats with ICU's printf rules (%S a UTF-16 text, %s a narrow one, %d an
// int) into at most 4095 units and hands the finished text, as text, to the
// analysis log of the same level.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

void MvLanguageLogError(const char16_t* format, ...);    // internal level 4
void MvLanguageLogWarning(const char16_t* format, ...);  // internal level 2
void MvLanguageLogTrace(const char16_t* format, ...);    // internal level 1
void MvLanguageLogInfo(const char16_t* format, ...);     // internal level 8

MV_NAMESPACE_END
