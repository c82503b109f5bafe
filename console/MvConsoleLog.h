#pragma once
// The console's level functions, through which the whole studio reports.
// Each formats printf-style (at most 102398 characters survive) and writes
// the result at its level (MvConsole::WriteLine). Outside text goes through
// a "%s" format, or through MvConsolePrintText, never as the format itself.
//
//   MvConsoleWarn("Unable to open %s", path.GetData());
//
// Narrow formats and arguments are UTF-8. Wide formats are wchar_t, read by
// vswprintf: pass wide text with "%ls".

#include <cstdint>

#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

namespace MvConsoleLevel {
enum Value : int
{
    Info = 0,
    Command = 1,  // command echo and developer trace
    Warning = 2,
    Error = 3,
    Critical = 4
};
}  // namespace MvConsoleLevel

// The longest message text; longer ones are cut to it.
constexpr uint32_t kMvConsoleMaxMessageLength = 102398;

#define MV_CONSOLE_PRINTF_FORMAT __attribute__((format(printf, 1, 2)))

void MvConsoleMsg(const char* format, ...) MV_CONSOLE_PRINTF_FORMAT;
void MvConsoleDev(const char* format, ...) MV_CONSOLE_PRINTF_FORMAT;
void MvConsoleWarn(const char* format, ...) MV_CONSOLE_PRINTF_FORMAT;
void MvConsoleError(const char* format, ...) MV_CONSOLE_PRINTF_FORMAT;
void MvConsoleCritical(const char* format, ...) MV_CONSOLE_PRINTF_FORMAT;

void MvConsoleMsg(const wchar_t* format, ...);
void MvConsoleDev(const wchar_t* format, ...);
void MvConsoleWarn(const wchar_t* format, ...);
void MvConsoleError(const wchar_t* format, ...);
void MvConsoleCritical(const wchar_t* format, ...);

#undef MV_CONSOLE_PRINTF_FORMAT

// The text at a level, verbatim: what the level function writes for "%s"
// and the text (cut to the same length).
void MvConsolePrintText(int level, const MvString& text);
void MvConsolePrintText(int level, const MvWString& text);

MV_NAMESPACE_END
