#pragma once
// SIGTERM, SIGINT and SIGHUP (a kill, Ctrl+C, a logout): unsaved changes of
// the actor are not lost to them. The handler only notes the signal and
// writes a byte to a pipe; the studio's loop serves it (after every
// command, and in the windowed studio as soon as the byte wakes the
// toolkit's event loop): an actor with unsaved changes is written to a
// recovery file in the user folder, never over its own file, and the
// process then ends by the signal as before, with the same status. Without
// unsaved changes, or while nothing serves it (start-up, shut-down), a
// signal ends the process at once. A repeat within a few seconds (the
// terminal's signal to the process group and the launcher's relay of it)
// leaves the first one to be served; a later one ends the process at once.
// A script running when the signal comes gets KeyboardInterrupt at its next
// line; one that runs on all the same is served from its next line a second
// later. A batch analysis stops between files.

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/MvNamespace.h"

class wxEventLoopSource;

MV_NAMESPACE_BEGIN

// Once, at start-up.
void MvInstallTerminationSignals();
// Whether the loop is there to serve a signal; off, a signal ends the
// process at once.
void MvSetTerminationSignalsServed(bool served);
// From the loop: with a signal noted, the recovery copy (when the actor has
// unsaved changes), then the end by that signal. Nothing otherwise.
void MvServeTerminationSignal();
// A signal waits to be served: long work (a batch) stops early.
bool MvTerminationSignalNoted();
// The read end of the pipe the handler writes a byte to when it notes a
// signal (non-blocking); -1 before MvInstallTerminationSignals.
int MvTerminationSignalPipe();

// While it lives, the toolkit's event loop (any, nested ones too) serves a
// noted signal as soon as its byte arrives; no timer polls for it.
class MvTerminationSignalWatch
{
public:
    MvTerminationSignalWatch();
    ~MvTerminationSignalWatch();
    MvTerminationSignalWatch(const MvTerminationSignalWatch&) = delete;
    MvTerminationSignalWatch& operator=(const MvTerminationSignalWatch&) = delete;

    // False when the toolkit could not watch the pipe: nothing would wake
    // an idle loop, so the signal should not be served then.
    bool IsWatching() const { return m_source != nullptr; }

private:
    class Handler;
    std::unique_ptr<Handler> m_handler;
    wxEventLoopSource* m_source = nullptr;
};

// The recovery folder below the user folder, and the Settings marker that
// lists the files written there until the next start names them.
std::string MvRecoveryDirectory();
constexpr const char* kMvRecoveredWorkMarker = "recovered-work";
// At start: names on the console the recovery files earlier runs wrote,
// then forgets them; returns them, oldest first.
std::vector<std::string> MvReportRecoveredWork();
// Once the start-up actions are done: a box for each file that is still
// there, newest first, offers to open it, until one is opened. (Without a
// window the text is logged and the answer is No.)
void MvOfferRecoveredWork(const std::vector<std::string>& files);

MV_NAMESPACE_END
