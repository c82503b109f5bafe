#include "runtime/core/MvFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <climits>
#include <clocale>
#include <locale.h>

MV_NAMESPACE_BEGIN

int MvFormatInt(char* buffer, int32_t value)
{
    auto result = std::to_chars(buffer, buffer + kMvFormatBufferSize - 1, value);
    *result.ptr = '\0';
    return static_cast<int>(result.ptr - buffer);
}

int MvFormatFloat(char* buffer, double value)
{
    if (std::isnan(value) || std::isinf(value))
    {
        const char* text = std::isnan(value) ? (std::signbit(value) ? "-nan" : "nan")
                                             : (value < 0 ? "-inf" : "inf");
        std::strcpy(buffer, text);
        return static_cast<int>(std::strlen(text));
    }
    // "%f" of the largest floats needs more than the scratch text; like the
    // fixed scratch buffer of the log, the text is cut to fit.
    char wide[400];
    auto result = std::to_chars(wide, wide + sizeof(wide), value, std::chars_format::fixed, 6);
    size_t length = static_cast<size_t>(result.ptr - wide);
    if (length > static_cast<size_t>(kMvFormatBufferSize - 1))
        length = kMvFormatBufferSize - 1;
    std::memcpy(buffer, wide, length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

int MvFormatPointer(char* buffer, const void* p)
{
    // "%p" has no locale-dependent part.
    return std::snprintf(buffer, kMvFormatBufferSize, "%p", p);
}

int32_t MvReadInt(const char* text)
{
    if (!text)
        return 0;
    const long long value = std::strtoll(text, nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

double MvReadDouble(const char* text)
{
    if (!text)
        return 0.0;
    // Made once and kept: the C locale object lives for the whole run.
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
    return strtod_l(text, nullptr, cLocale);
}

MV_NAMESPACE_END
