#include "analysis/records/MvAnalysisLog.h"

#include <cstdarg>
#include <string>

#include <unicode/ustdio.h>

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

namespace {

struct AnalysisLogState
{
    MvAnalysisLogCallback callback = nullptr;
    MvAnalysisLogCallback logFunction = nullptr;
};
constinit AnalysisLogState g_log;

// ICU's string printf formats in a fixed POSIX locale, so digits never
// follow LC_NUMERIC.
// The text is formatted on the caller's stack: analyses on several threads
// log at once.
void LogFormatted(int32_t level, const char16_t* format, va_list args)
{
    char16_t buffer[kMvAnalysisLogMaxLength + 2] = {};
    u_vsnprintf_u(buffer, static_cast<int32_t>(kMvAnalysisLogMaxLength), format, args);
    buffer[kMvAnalysisLogMaxLength] = 0;
    if (g_log.logFunction)
        g_log.logFunction(buffer, level);
}

}  // namespace

void MvAnalysisDeliverLog(const char16_t* text, int32_t level)
{
    if (!g_log.callback || !text)
        return;
    // The host uses the text inside a printf format. Built in a buffer that
    // grows by doubling: a line can hold a whole transcript, and growing a
    // string by one character at a time copied it once per character.
    std::u16string escaped;
    for (const char16_t* c = text; *c; ++c)
    {
        escaped += *c;
        if (*c == u'%')
            escaped += u'%';
    }
    g_log.callback(escaped.c_str(), level);
}

MvAnalysisError MvAnalysisSetLogCallback(MvAnalysisLogCallback callback)
{
    g_log.callback = callback;
    if (callback)
        MvAnalysisDeliverLog(u"Log callback registered.", MALL_Information);
    MvAnalysisSetLogFunction(callback ? &MvAnalysisForwardLog : nullptr);
    return MAE_NoError;
}

void MvAnalysisLogTrace(const char16_t* format, ...)
{
    va_list args;
    va_start(args, format);
    LogFormatted(MAIL_Trace, format, args);
    va_end(args);
}

void MvAnalysisLogWarning(const char16_t* format, ...)
{
    va_list args;
    va_start(args, format);
    LogFormatted(MAIL_Warning, format, args);
    va_end(args);
}

void MvAnalysisLogError(const char16_t* format, ...)
{
    va_list args;
    va_start(args, format);
    LogFormatted(MAIL_Error, format, args);
    va_end(args);
}

void MvAnalysisLogInfo(const char16_t* format, ...)
{
    va_list args;
    va_start(args, format);
    LogFormatted(MAIL_Info, format, args);
    va_end(args);
}

bool MvAnalysisSetLogFunction(MvAnalysisLogCallback function)
{
    g_log.logFunction = function;
    return true;
}

void MvAnalysisForwardLog(const char16_t* text, int32_t level)
{
    int32_t hostLevel = MALL_DeveloperTrace;
    if (level == MAIL_Warning)
        hostLevel = MALL_DeveloperWarning;
    else if (level == MAIL_Error)
        hostLevel = MALL_DeveloperError;
    else if (level == MAIL_Info)
        hostLevel = MALL_Information;
    MvAnalysisDeliverLog(text, hostLevel);
}

MV_NAMESPACE_END
