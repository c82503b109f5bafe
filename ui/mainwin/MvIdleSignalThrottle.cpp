/*
 * Decides from the caller's clock whether an idle signal is due, and reads its spacing from text.
 */
#include "ui/mainwin/MvIdleSignalThrottle.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

MV_NAMESPACE_BEGIN

bool MvIdleSignalThrottle::ShouldEmit(double nowSeconds, bool active)
{
    // With a spacing of 6, a first call at 10.0 emits nothing and the signal is due from 16.0.
    if (!m_last)
        m_last = nowSeconds;
    // Inactive calls leave the clock alone, so a long pause in the background makes the next
    // active call emit at once.
    if (!active || nowSeconds - *m_last < m_spacing)
        return false;
    m_last = nowSeconds;
    return true;
}

std::optional<int32_t> MvIdleSignalThrottle::ParseSpacing(const std::string& text)
{
    const char* begin = text.c_str();
    while (*begin == ' ' || *begin == '\t')
        ++begin;
    if (!*begin)
        return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(begin, &end, 10);
    // Rejects text without digits and values outside 32 bits, which a wider long could hold.
    if (end == begin || errno == ERANGE || value > INT32_MAX || value < INT32_MIN)
        return std::nullopt;
    while (*end == ' ' || *end == '\t')
        ++end;
    if (*end)
        return std::nullopt;
    return static_cast<int32_t>(value);
}

bool MvIdleSignalThrottle::SetSpacingText(const std::string& text)
{
    const std::optional<int32_t> seconds = ParseSpacing(text);
    if (!seconds)
        return false;
    SetSpacing(*seconds);
    return true;
}

MV_NAMESPACE_END
