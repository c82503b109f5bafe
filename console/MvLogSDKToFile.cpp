#include "console/MvLogSDKToFile.h"

#include <cstring>
#include <ctime>

#include "console/MvConsoleControlBytes.h"
#include "console/MvRunLogFile.h"

MV_NAMESPACE_BEGIN

MvLogSDKToFile::MvLogSDKToFile(const std::string& path)
{
    std::string note;
    m_file = MvCreateRunLogFile(path, m_path, note);
    if (m_path.empty())
        m_path = path;
    // The runtime log is not listened to yet: the note goes in the file.
    if (!note.empty())
        Log(note.c_str(), Logging::Warning);
}

MvLogSDKToFile::~MvLogSDKToFile()
{
    if (m_file)
        std::fclose(m_file);
}

const char* MvLogSDKToFile::LevelPrefix(int level)
{
    switch (level)
    {
    case Logging::Warning: return "[WARNING] ";
    case Logging::Error: return "[ERROR] ";
    case Logging::Panic: return "[PANIC] ";
    default: return "";
    }
}

void MvLogSDKToFile::Log(const char* text, int level)
{
    if (!m_file)
        return;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[16];
    std::strftime(stamp, sizeof(stamp), "%H:%M:%S", &local);
    // A name's escape sequence must not replay when the log is printed.
    const std::string escaped = MvEscapeTextControlBytes(text, text ? std::strlen(text) : 0);
    std::fprintf(m_file, "%s: %s%s\n", stamp, LevelPrefix(level), escaped.c_str());
    std::fflush(m_file);
}

MV_NAMESPACE_END
