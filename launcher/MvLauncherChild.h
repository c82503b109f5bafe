#pragma once
// The GUI program as the launcher's child. Create forks a child that waits
// before it runs the program, so the channel named after its process id can
// be made first; Start lets it run and reports whether the program could be
// started at all.
//
// The child gets the launcher's standard files, environment and current
// folder, and the default signal dispositions; no other descriptor of the
// launcher reaches it.

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvLauncherChild
{
public:
    MvLauncherChild() = default;
    // A child that was created and not started is terminated.
    ~MvLauncherChild();
    MvLauncherChild(const MvLauncherChild&) = delete;
    MvLauncherChild& operator=(const MvLauncherChild&) = delete;

    // Forks the waiting child that will run program with arguments (its
    // argument 0 is the program's path). false when no process could be made.
    bool Create(const std::string& program, const std::vector<std::string>& arguments);
    // Lets the child run the program; false, with Error() saying why, when
    // the program could not be run (the child is reaped then).
    bool Start();
    // Kills the child and reaps it.
    void Terminate();

    pid_t Pid() const { return m_pid; }
    // Readable once the child has ended (a process descriptor).
    int EndedDescriptor() const { return m_ended; }
    const std::string& Error() const { return m_error; }

    // The child's status as the launcher returns it: its exit code, 128 plus
    // the signal that ended it, or -1 when it cannot be read. Empty while
    // the child runs and wait is false.
    std::optional<int> Status(bool wait);

private:
    void Release();

    pid_t m_pid = -1;
    int m_ended = -1;
    int m_go = -1;          // one byte lets the child run the program
    int m_execFailure = -1; // the child's error number when running it failed
    bool m_started = false;
    std::string m_program;
    std::string m_error;
};

MV_NAMESPACE_END
