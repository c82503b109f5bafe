#include "analysis/records/MvAnalysisLog.h"

#include <cstdarg>

#include <unicode/ustdio.h>

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

namespace {

struct AnalysisLogState
{
    MvAnalysisLogCallback callback = nullptr;
    MvAnalysisLogCallback logFunction = nullptr;
    char16_t buffer[kMvAnalysisLogMaxLength + 2] = {};
};
constinit AnalysisLogState g_log;

// ICU's string printf formats in a fixed POSIX locale, so digits never
// follow LC_NUMERIC.
void LogFormatted(int32_t level, const char16_t* format, va_list args)
{
    for (char16_t& unit : g_log.buffer)
        unit = 0;
    u_vsnprintf_u(g_log.buffer, static_cast<int32_t>(kMvAnalysisLogMaxLength), format, args);
    g_log.buffer[kMvAnalysisLogMaxLength] = 0;
    if (g_log.logFunction)
        g_log.logFunction(g_log.buffer, level);
}

}  // namespace

void MvAnalysisDeliverLog(const char16_t* text, int32_t level)
{
    if (!g_log.callback || !text)
        return;
    // The host uses the text inside a printf format.
    MvWString escaped;
    for (const char16_t* c = text; *c; ++c)
    {
        escaped += *c;
        if (*c == u'%')
            escaped += u'%';
    }
    g_log.callback(escaped.GetData(), level);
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
