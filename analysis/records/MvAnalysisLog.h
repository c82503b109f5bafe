#pragma once
// The analysis library's log: the host's callback and the library-internal
// log through which its components report.
//
// Formats follow ICU's printf rules: %S takes a UTF-16 text, %s a narrow
// one, %d an int. Numbers print the same whatever the process locale.

#include <cstdint>

#include "analysis/records/MvAnalysisError.h"
#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// Receives each message (NUL-terminated, every '%' doubled) and its level.
using MvAnalysisLogCallback = void (*)(const char16_t* text, int32_t level);

// Levels as the host sees them.
enum MvAnalysisLogLevel : int32_t
{
    MALL_Error = 1,
    MALL_Warning = 2,
    MALL_Information = 4,
    MALL_DeveloperError = 8,
    MALL_DeveloperWarning = 16,
    MALL_DeveloperTrace = 32
};

// Levels of the library-internal log.
enum MvAnalysisInternalLogLevel : int32_t
{
    MAIL_Trace = 1,
    MAIL_Warning = 2,
    MAIL_Error = 4,
    MAIL_Info = 8
};

// Characters an internal message keeps; longer ones are cut.
inline constexpr uint32_t kMvAnalysisLogMaxLength = 4094;

// Registers (or, with null, removes) the host callback. A registered
// callback is greeted with "Log callback registered." at level 4.
MvAnalysisError MvAnalysisSetLogCallback(MvAnalysisLogCallback callback);

// Hands a text straight to the host at a host level (nothing without a callback).
void MvAnalysisDeliverLog(const char16_t* text, int32_t level);

void MvAnalysisLogTrace(const char16_t* format, ...);
void MvAnalysisLogWarning(const char16_t* format, ...);
void MvAnalysisLogError(const char16_t* format, ...);
void MvAnalysisLogInfo(const char16_t* format, ...);

// Sets the function that receives internal messages with their internal level.
bool MvAnalysisSetLogFunction(MvAnalysisLogCallback function);
// The internal log function while a callback is registered: maps the level
// (2 to 16, 4 to 8, 8 to 4, any other to 32) and delivers once.
void MvAnalysisForwardLog(const char16_t* text, int32_t level);

MV_NAMESPACE_END
