/*
 * Routes the library's messages to the host's redirector, or to a default that drops them, and
 * libsndfile's log to the verbose log. The output objects are shared by the whole process and
 * owned here from Install() to Remove(). A per-thread flag, checked before a message goes out,
 * silences only the thread that set it.
 */
#include "analysis/audio/MvAudioLibOutput.h"

#include <sndfile.h>

#include "runtime/core/MvLog.h"

MV_NAMESPACE_BEGIN

namespace {

MvAudioProgressDisplayFactory* g_progressFactory = nullptr;
MvAudioConsoleOutputRedirector* g_redirector = nullptr;
MvAudioConsoleOutputRedirector* g_defaultRedirector = nullptr;

constexpr uint32_t kSndfileLogSize = 4096;

thread_local bool t_quiet = false;

}  // namespace

MvAudioConsoleOutputRedirector* MvAudioLibGetConsoleOutputRedirector()
{
    return g_redirector ? g_redirector : g_defaultRedirector;
}

// Keeps the earlier flag so that guards can nest: the inner one puts back true, and output returns
// only when the outer one ends.
MvAudioLibQuietThread::MvAudioLibQuietThread() : m_previous(t_quiet) { t_quiet = true; }

MvAudioLibQuietThread::~MvAudioLibQuietThread() { t_quiet = m_previous; }

MvAudioProgressDisplay* MvAudioLibCreateProgressDisplay()
{
    return g_progressFactory ? g_progressFactory->Create() : nullptr;
}

void MvAudioLibMsg(const MvString& text)
{
    if (t_quiet)
        return;
    if (MvAudioConsoleOutputRedirector* out = MvAudioLibGetConsoleOutputRedirector())
        out->Msg(text);
}

void MvAudioLibWarn(const MvString& text)
{
    if (t_quiet)
        return;
    if (MvAudioConsoleOutputRedirector* out = MvAudioLibGetConsoleOutputRedirector())
        out->Warn(text);
}

void MvAudioLibError(const MvString& text)
{
    if (t_quiet)
        return;
    if (MvAudioConsoleOutputRedirector* out = MvAudioLibGetConsoleOutputRedirector())
        out->Error(text);
}

// Cuts the text at each newline and prefixes every piece: "a\nb\n" is logged as "libsndfile: a"
// and "libsndfile: b".
void MvAudioLibForwardLogText(const char* text, uint32_t size)
{
    static const char kPrefix[] = "libsndfile: ";
    if (t_quiet || !Logging::MvLogManager::IsEnabled(Logging::Verbose))
        return;
    MvString line(kPrefix);
    for (uint32_t i = 0; i < size && text[i] != '\0'; ++i)
    {
        const char c = text[i];
        if (c == '\n')
        {
            MV_LOG(Logging::Verbose) << line.GetData();
            line = kPrefix;
        }
        else
            line += c;
    }
}

void MvAudioLibForwardSndfileLog(SNDFILE* file)
{
    char log[kSndfileLogSize] = {};
    sf_command(file, SFC_GET_LOG_INFO, log, kSndfileLogSize);
    // The last byte stays NUL: the walk never runs past the buffer.
    MvAudioLibForwardLogText(log, kSndfileLogSize - 1);
}

namespace MvAudioLibState {

void Install(MvAudioProgressDisplayFactory* factory, MvAudioConsoleOutputRedirector* redirector)
{
    // Frees the objects of an earlier start-up, so the pointers passed in must not be the ones
    // already installed.
    Remove();
    g_progressFactory = factory;
    g_defaultRedirector = new MvDefaultAudioConsoleOutputRedirector();
    g_redirector = redirector;
}

void Remove()
{
    // Each pointer is cleared after its delete, so a repeated call deletes only null and later
    // messages find no redirector and are dropped.
    delete g_progressFactory;
    g_progressFactory = nullptr;
    delete g_redirector;
    g_redirector = nullptr;
    delete g_defaultRedirector;
    g_defaultRedirector = nullptr;
}

}  // namespace MvAudioLibState

MV_NAMESPACE_END
