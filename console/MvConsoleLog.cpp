#include "console/MvConsoleLog.h"

#include <cstdarg>
#include <cstdio>
#include <cwchar>
#include <vector>

#include "console/MvConsole.h"

MV_NAMESPACE_BEGIN

namespace {

// Most messages fit here; longer ones get a buffer of the full size for the
// length of the call, so a message logged while another is written (from
// the messagelogged hook or a view) never overwrites it.
constexpr size_t kSmallBuffer = 1024;
constexpr size_t kFullBuffer = kMvConsoleMaxMessageLength + 1;

// The length of a cut text without a character that the cut split: a
// UTF-8 sequence whose lead byte promises more bytes than are left goes.
uint32_t WithoutSplitCharacter(const char* text, uint32_t length)
{
    if (length == 0)
        return 0;
    uint32_t lead = length - 1;
    while (lead > 0 && (static_cast<unsigned char>(text[lead]) & 0xC0) == 0x80)
        --lead;
    const unsigned char byte = static_cast<unsigned char>(text[lead]);
    const uint32_t expected = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    return length - lead < expected ? lead : length;
}

void WriteNarrow(int level, const char* format, va_list args)
{
    char small[kSmallBuffer];
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(small, sizeof(small), format, copy);
    va_end(copy);
    if (needed < 0)
        return;
    if (static_cast<size_t>(needed) < sizeof(small))
    {
        MvConsole::Instance()->WriteLine(level, small, static_cast<uint32_t>(needed));
        return;
    }
    std::vector<char> full(static_cast<size_t>(needed) + 1 < kFullBuffer ? static_cast<size_t>(needed) + 1 : kFullBuffer);
    std::vsnprintf(full.data(), full.size(), format, args);
    uint32_t length = static_cast<uint32_t>(full.size() - 1);
    if (static_cast<uint32_t>(needed) > length)
        length = WithoutSplitCharacter(full.data(), length);
    MvConsole::Instance()->WriteLine(level, full.data(), length);
}

// wchar_t holds code points here; the console's wide text is UTF-16.
MvWString ToUtf16(const wchar_t* text, size_t length)
{
    std::u16string units;
    units.reserve(length);
    for (size_t i = 0; i < length; ++i)
    {
        const uint32_t c = static_cast<uint32_t>(text[i]);
        if (c >= 0x10000 && c <= 0x10FFFF)
        {
            units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
        else if (c > 0x10FFFF)
            units += static_cast<char16_t>(0xFFFD);
        else
            units += static_cast<char16_t>(c);
    }
    return MvWString(units.data(), static_cast<uint32_t>(units.size()));
}

void WriteWide(int level, const wchar_t* format, va_list args)
{
    wchar_t small[kSmallBuffer];
    va_list copy;
    va_copy(copy, args);
    const int written = std::vswprintf(small, kSmallBuffer, format, copy);
    va_end(copy);
    if (written >= 0)
    {
        MvConsole::Instance()->WriteLine(level, ToUtf16(small, static_cast<size_t>(written)));
        return;
    }
    // vswprintf tells neither the needed size nor truncation from an error:
    // format into the full size (zeroed, so whatever was written before a
    // failure ends at the first zero) and keep what fits.
    std::vector<wchar_t> full(kFullBuffer, L'\0');
    std::vswprintf(full.data(), full.size(), format, args);
    const size_t length = ::wcsnlen(full.data(), kMvConsoleMaxMessageLength);
    MvConsole::Instance()->WriteLine(level, ToUtf16(full.data(), length));
}

}  // namespace

#define MV_DEFINE_CONSOLE_LEVEL_FUNCTION(Name, Level) \
    void Name(const char* format, ...)                \
    {                                                 \
        va_list args;                                 \
        va_start(args, format);                       \
        WriteNarrow(Level, format, args);             \
        va_end(args);                                 \
    }                                                 \
    void Name(const wchar_t* format, ...)             \
    {                                                 \
        va_list args;                                 \
        va_start(args, format);                       \
        WriteWide(Level, format, args);               \
        va_end(args);                                 \
    }

MV_DEFINE_CONSOLE_LEVEL_FUNCTION(MvConsoleMsg, MvConsoleLevel::Info)
MV_DEFINE_CONSOLE_LEVEL_FUNCTION(MvConsoleDev, MvConsoleLevel::Command)
MV_DEFINE_CONSOLE_LEVEL_FUNCTION(MvConsoleWarn, MvConsoleLevel::Warning)
MV_DEFINE_CONSOLE_LEVEL_FUNCTION(MvConsoleError, MvConsoleLevel::Error)
MV_DEFINE_CONSOLE_LEVEL_FUNCTION(MvConsoleCritical, MvConsoleLevel::Critical)

#undef MV_DEFINE_CONSOLE_LEVEL_FUNCTION

void MvConsolePrintText(int level, const MvString& text)
{
    if (text.Length() <= kMvConsoleMaxMessageLength)
        MvConsole::Instance()->WriteLine(level, text);
    else
        MvConsole::Instance()->WriteLine(level, text.GetData(),
                                         WithoutSplitCharacter(text.GetData(), kMvConsoleMaxMessageLength));
}

void MvConsolePrintText(int level, const MvWString& text)
{
    if (text.Length() <= kMvConsoleMaxMessageLength)
        MvConsole::Instance()->WriteLine(level, text);
    else
    {
        // Never half of a surrogate pair.
        uint32_t cut = kMvConsoleMaxMessageLength;
        if (text[cut - 1] >= 0xD800 && text[cut - 1] <= 0xDBFF)
            --cut;
        MvConsole::Instance()->WriteLine(level, text.Substring(0, cut));
    }
}

MV_NAMESPACE_END
