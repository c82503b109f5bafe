#pragma once
// The channel between the launcher and the GUI program it started: two FIFOs
// in the private folder, named after the GUI program's process id.
// "<pid>cout" carries the GUI program's console output; one byte written to
// "launcher_die_event<pid>" releases the launcher.
//
// The launcher holds the read ends open (non-blocking) from before the GUI
// program runs, so the GUI program's opening for writing never blocks.

#include <string>

#include <sys/types.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvLauncherChannel
{
public:
    MvLauncherChannel() = default;
    ~MvLauncherChannel();
    MvLauncherChannel(const MvLauncherChannel&) = delete;
    MvLauncherChannel& operator=(const MvLauncherChannel&) = delete;

    static std::string PipeName(pid_t pid);
    static std::string EventName(pid_t pid);

    // Makes both FIFOs in the folder (replacing what an earlier process of
    // the same id left there) and opens their read ends. false, with Error()
    // saying why, when either fails; nothing is left behind then.
    bool Create(int folder, pid_t pid);

    // Closes both ends and removes the FIFOs.
    void Close();

    int Pipe() const { return m_pipe; }
    int Event() const { return m_event; }
    const std::string& Error() const { return m_error; }

private:
    int MakeFifo(const std::string& name);

    int m_folder = -1;
    int m_pipe = -1;
    int m_event = -1;
    std::string m_pipeName;
    std::string m_eventName;
    std::string m_error;
};

MV_NAMESPACE_END
