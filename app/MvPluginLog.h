#pragma once
// A named log that plug-ins and scripts write to: every line goes to its own
// file, appended and flushed at once, so the file is complete at any moment.
// The file is never opened through a symbolic link: its name in the Logs
// folder is known beforehand, and another user's link there would make the
// log append to whatever file it points to. A new file is private (0600).

#include <cstdio>
#include <string>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvPluginLog
{
public:
    // A file that cannot be opened (or is a link) loses the lines without a
    // message.
    MvPluginLog(const std::string& name, const std::string& path, bool timestamps);
    MvPluginLog(const MvPluginLog&) = delete;
    MvPluginLog& operator=(const MvPluginLog&) = delete;
    virtual ~MvPluginLog();

    // The line, after the time of day ("hh:mm:ss: ") with timestamps.
    virtual void Log(const std::string& text);

    const std::string& GetName() const { return m_name; }
    const std::string& GetPath() const { return m_path; }

protected:
    // What Log writes for the text, and the writing itself (flushed).
    std::string FormatLine(const std::string& text) const;
    void WriteLine(const std::string& line);

private:
    std::string m_name;
    std::string m_path;
    bool m_timestamps;
    std::FILE* m_file = nullptr;
};

// Where the windowed studio shows plug-in logs (the console widget's tabs).
// The logs it makes are its windows: it destroys them, and they go with it.
class MvPluginLogViews
{
public:
    virtual ~MvPluginLogViews() = default;
    // Null when it cannot show a log of that name.
    virtual MvPluginLog* CreatePluginLog(const std::string& name, bool timestamps) = 0;
    virtual void DestroyPluginLog(MvPluginLog* log) = 0;
};

MV_NAMESPACE_END
