/*
 * Opens the log file once in the constructor and appends each line through the same stream until
 * the destructor closes it; a null stream marks a log that could not be opened.
 */
#include "app/MvPluginLog.h"

#include <ctime>

#include <fcntl.h>
#include <unistd.h>

MV_NAMESPACE_BEGIN

MvPluginLog::MvPluginLog(const std::string& name, const std::string& path, bool timestamps)
    : m_name(name), m_path(path), m_timestamps(timestamps)
{
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    // Once fdopen succeeds the stream owns the descriptor and fclose closes both; only when it
    // fails must the descriptor be closed here.
    if (descriptor >= 0 && !(m_file = ::fdopen(descriptor, "a")))
        ::close(descriptor);
}

MvPluginLog::~MvPluginLog()
{
    if (m_file)
        std::fclose(m_file);
}

void MvPluginLog::Log(const std::string& text) { WriteLine(FormatLine(text)); }

std::string MvPluginLog::FormatLine(const std::string& text) const
{
    std::string line;
    if (m_timestamps)
    {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        ::localtime_r(&now, &local);
        char clock[16];
        std::strftime(clock, sizeof clock, "%H:%M:%S", &local);
        line = std::string(clock) + ": ";
    }
    line += text;
    line += "\n";
    return line;
}

void MvPluginLog::WriteLine(const std::string& line)
{
    if (!m_file)
        return;
    // Writes by length, so a zero byte in the text does not cut the line short.
    std::fwrite(line.data(), 1, line.size(), m_file);
    std::fflush(m_file);
}

MV_NAMESPACE_END
