#include "runtime/core/MvFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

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

MV_NAMESPACE_END
