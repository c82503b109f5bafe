#pragma once
// The audio library's way out: its message redirector, its progress
// displays and the forwarding of libsndfile's per-file log.

#include <cstdint>

#include "analysis/audio/MvAudioConsoleOutputRedirector.h"
#include "analysis/audio/MvAudioProgressDisplay.h"

struct sf_private_tag;

MV_NAMESPACE_BEGIN

// The host's redirector when it gave one, else the default one; null while
// the library is stopped (messages then go nowhere).
MvAudioConsoleOutputRedirector* MvAudioLibGetConsoleOutputRedirector();

// A new display from the host's factory (the caller destroys it); null when
// there is no factory.
MvAudioProgressDisplay* MvAudioLibCreateProgressDisplay();

// Sends libsndfile's log for an open file to the runtime log at its verbose
// level, one line per line, prefixed "libsndfile: ": the header comes at every
// load, so it is debugging detail, kept out of the studio's console.
void MvAudioLibForwardSndfileLog(sf_private_tag* file);

// The line splitting of the above over a log buffer of size bytes: each line
// ended by a newline is sent; text after the last newline and everything
// after a NUL are dropped.
void MvAudioLibForwardLogText(const char* text, uint32_t size);

// One message at a level, dropped while the library is stopped.
// While one exists on a thread, the library's messages from that thread go
// nowhere: a second read of a file, made on a worker thread, says nothing
// the first did not.
class MvAudioLibQuietThread
{
public:
    MvAudioLibQuietThread();
    ~MvAudioLibQuietThread();
    MvAudioLibQuietThread(const MvAudioLibQuietThread&) = delete;
    MvAudioLibQuietThread& operator=(const MvAudioLibQuietThread&) = delete;

private:
    bool m_previous;
};

void MvAudioLibMsg(const MvString& text);
void MvAudioLibWarn(const MvString& text);
void MvAudioLibError(const MvString& text);

// Start-up and shut-down install and remove the host's objects (owned).
namespace MvAudioLibState {
void Install(MvAudioProgressDisplayFactory* factory, MvAudioConsoleOutputRedirector* redirector);
void Remove();
}  // namespace MvAudioLibState

MV_NAMESPACE_END
