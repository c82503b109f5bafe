#include "console/MvConsoleControlBytes.h"

#include <cstdio>

MV_NAMESPACE_BEGIN

char MvConsoleColourLetter(int code)
{
    static constexpr char kLetters[] = {'?', 'w', 'r', 'g', 'b', 'y', 'c', 'm', '!', '*'};
    return code >= 0 && code < static_cast<int>(sizeof(kLetters)) ? kLetters[code] : '?';
}

void MvConsoleSetColour(int code)
{
    const char selection[3] = {0x11, MvConsoleColourLetter(code), 0x12};
    std::fwrite(selection, 1, sizeof(selection), stdout);
    std::fflush(stdout);
}

void MvConsoleBeginProgress() { std::fputc(0x02, stdout); }
void MvConsoleEndProgress() { std::fputc(0x03, stdout); }
void MvConsoleBackspace() { std::fputc(0x08, stdout); }

MV_NAMESPACE_END
