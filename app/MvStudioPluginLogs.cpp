// The plug-in logs: one per name, each with an id that is never reused, so
// holders can tell a destroyed log.

#include "app/MvStudioApp.h"

#include "runtime/core/MvFileNamePart.h"

MV_NAMESPACE_BEGIN

MvPluginLog* MvStudioApp::CreatePluginLog(const std::string& name, bool timestamps)
{
    // A name that already has a log gets that same log back, and the timestamps argument is then
    // ignored.
    AppState& state = State();
    for (const AppState::PluginLogEntry& entry : state.pluginLogs)
        if (entry.log->GetName() == name)
            return entry.log.get();
    MvPluginLogViews* views = state.pluginLogViews;
    MvPluginLog* log = views ? views->CreatePluginLog(name, timestamps) : nullptr;
    if (!log)
    {
        // Clearing views records that this log came from new, so its release deletes it and does
        // not hand it to views that did not make it.
        views = nullptr;
        log = new MvPluginLog(name, GetPluginLogPath(name), timestamps);
    }
    state.pluginLogs.push_back({++state.lastPluginLogId, {log, AppState::PluginLogRelease{views}}});
    return log;
}

// Each log goes back to whichever side created it, as remembered at creation and not as currently
// set.
void MvStudioApp::AppState::PluginLogRelease::operator()(MvPluginLog* log) const
{
    if (views)
        views->DestroyPluginLog(log);
    else
        delete log;
}

void MvStudioApp::SetPluginLogViews(MvPluginLogViews* views)
{
    AppState& state = State();
    // Logs made by the old views are let go without being destroyed, so the deleter never calls
    // those views later. Their entries go too, and their ids no longer find anything. Logs created
    // here with new stay.
    if (MvPluginLogViews* old = state.pluginLogViews)
    {
        std::vector<AppState::PluginLogEntry>& logs = state.pluginLogs;
        for (AppState::PluginLogEntry& entry : logs)
            if (entry.log.get_deleter().views == old)
                entry.log.release();
        std::erase_if(logs, [](const AppState::PluginLogEntry& entry) { return !entry.log; });
    }
    state.pluginLogViews = views;
}

std::string MvStudioApp::GetPluginLogPath(const std::string& name)
{
    // The plug-in's name is one part of the file name: it stays in Logs.
    std::string part = MvFileNamePart(MvString(name.c_str())).GetData();
    // The cast matters where char is signed: the UTF-8 byte 0xC3 would be -61, count as below 0x20
    // and be replaced.
    for (char& c : part)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '_';
    return GetLogsDirectory() + GetSessionFileName(part + "-log.txt");
}

bool MvStudioApp::DestroyPluginLog(MvPluginLog* log)
{
    std::vector<AppState::PluginLogEntry>& logs = State().pluginLogs;
    for (auto it = logs.begin(); it != logs.end(); ++it)
        if (it->log.get() == log)
        {
            // Erasing the entry runs its release. The iterator is invalid afterwards, hence the
            // immediate return.
            logs.erase(it);
            return true;
        }
    return false;
}

// The pointer is only compared, never followed. Null or an unlisted log gives 0.
uint64_t MvStudioApp::GetPluginLogId(const MvPluginLog* log)
{
    for (const AppState::PluginLogEntry& entry : State().pluginLogs)
        if (entry.log.get() == log)
            return entry.id;
    return 0;
}

MvPluginLog* MvStudioApp::FindPluginLog(uint64_t id)
{
    for (const AppState::PluginLogEntry& entry : State().pluginLogs)
        if (entry.id == id)
            return entry.log.get();
    return nullptr;
}

MV_NAMESPACE_END
