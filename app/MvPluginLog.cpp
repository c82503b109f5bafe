#include "app/MvPluginLog.h"

#include <ctime>

MV_NAMESPACE_BEGIN

MvPluginLog::MvPluginLog(const std::string& name, const std::string& path, bool timestamps)
    : m_name(name), m_path(path), m_timestamps(timestamps), m_file(path, std::ios::app)
{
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
    m_file << line;
    m_file.flush();
}

MV_NAMESPACE_END
