/*
 * Formats a message with ICU and forwards the finished text to the analysis log function of the
 * same level. The public functions differ only in the function pointer they pass to the shared
 * formatter, and each opens and closes its own argument list around that call.
 */
#include "analysis/languages/MvLanguageLog.h"

#include <cstdarg>

#include <unicode/ustdio.h>

#include "analysis/records/MvAnalysisLog.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr int32_t kMaxMessageLength = 4095;

using AnalysisLogFn = void (*)(const char16_t* format, ...);

void LogFormatted(AnalysisLogFn log, const char16_t* format, va_list args)
{
    // ICU writes no terminator when the text fills the whole count, so the buffer has one unit
    // more than the limit to hold it.
    char16_t message[kMaxMessageLength + 1] = {};
    u_vsnprintf_u(message, kMaxMessageLength, format, args);
    message[kMaxMessageLength] = 0;
    // Passed on as an argument: nothing inside the message is a directive again.
    log(u"%S", message);
}

}  // namespace

void MvLanguageLogError(const char16_t* format, ...)
{
    va_list args;
    va_start(args, format);
    LogFormatted(&MvAnalysisLogError, format, args);
    va_end(args);
}

void MvLanguageLogWarning(const char16_t* format, ...)
{
    va_list args;
    va_start(args, format);
    LogFormatted(&MvAnalysisLogWarning, format, args);
    va_end(args);
}

void MvLanguageLogTrace(const char16_t* format, ...)
{
    va_list args;
    va_start(args, format);
    LogFormatted(&MvAnalysisLogTrace, format, args);
    va_end(args);
}

void MvLanguageLogInfo(const char16_t* format, ...)
{
    va_list args;
    va_start(args, format);
    LogFormatted(&MvAnalysisLogInfo, format, args);
    va_end(args);
}

MV_NAMESPACE_END
