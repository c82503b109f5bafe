/*
 * Tells whether a file may have changed since a token last confirmed it, by watching the file and
 * its folder through inotify. Drain numbers incoming events with the running counter m_events and
 * stamps the watch each belongs to; a token compares those stamps with its own confirmed mark.
 * Tokens share kernel watches, which are counted by users and dropped with the last one.
 */
#include "session/MvFileChangeWatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>

MV_NAMESPACE_BEGIN

namespace {

constexpr uint32_t kFileEvents = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVE_SELF | IN_DELETE_SELF;
// A new, moved or removed entry may stand for the file under its name.
constexpr uint32_t kFolderEvents = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MOVE_SELF | IN_DELETE_SELF;

// "a/b.txt" gives "a", "/b.txt" gives "/", and "b.txt" gives ".".
std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

// Non-blocking, so that Drain returns when the queue is empty instead of waiting.
MvFileChangeWatch::MvFileChangeWatch() : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

MvFileChangeWatch::~MvFileChangeWatch()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

int MvFileChangeWatch::AddWatch(const std::string& path, uint32_t mask)
{
    // IN_MASK_ADD: a second user of the same inode keeps the first one's events.
    const int watch = ::inotify_add_watch(m_fd, path.c_str(), mask | IN_MASK_ADD);
    if (watch < 0)
        return -1;
    WatchState& state = m_watches[watch];
    // A number the kernel gave out again: whoever held it before sees a change.
    if (state.gone)
    {
        state.gone = false;
        // The new number lies above every mark confirmed so far, so earlier holders see a change;
        // the token being made takes its mark afterwards and does not.
        state.changed = ++m_events;
    }
    ++state.users;
    return watch;
}

void MvFileChangeWatch::RemoveWatch(int watch)
{
    // A failed watch of -1 is not in the map, so Watch may pass it here.
    const auto it = m_watches.find(watch);
    if (it == m_watches.end() || --it->second.users > 0)
        return;
    // A watch marked gone was already dropped by the kernel.
    if (!it->second.gone)
        ::inotify_rm_watch(m_fd, watch);
    m_watches.erase(it);
}

int32_t MvFileChangeWatch::Watch(const std::string& path)
{
    if (m_fd < 0)
        return kNoWatch;
    // Events already queued are numbered now and fall under the mark set below; otherwise they
    // would later look like new changes.
    Drain();
    Token token;
    token.fileWatch = AddWatch(path, kFileEvents);
    token.folderWatch = token.fileWatch < 0 ? -1 : AddWatch(FolderOf(path), kFolderEvents);
    if (token.folderWatch < 0)
    {
        RemoveWatch(token.fileWatch);
        return kNoWatch;
    }
    token.confirmed = m_events;
    if (!m_freeTokens.empty())
    {
        // Ids are reused, so a caller must forget its token after Unwatch.
        const int32_t id = m_freeTokens.back();
        m_freeTokens.pop_back();
        m_tokens[static_cast<size_t>(id)] = token;
        return id;
    }
    m_tokens.push_back(token);
    return static_cast<int32_t>(m_tokens.size() - 1);
}

void MvFileChangeWatch::Unwatch(int32_t token)
{
    if (token < 0 || static_cast<size_t>(token) >= m_tokens.size() || m_tokens[static_cast<size_t>(token)].fileWatch < 0)
        return;
    Token& t = m_tokens[static_cast<size_t>(token)];
    RemoveWatch(t.fileWatch);
    RemoveWatch(t.folderWatch);
    t = Token();
    m_freeTokens.push_back(token);
}

void MvFileChangeWatch::Drain()
{
    // Aligned because the bytes are read in place as inotify_event records.
    alignas(inotify_event) char buffer[4096];
    for (;;)
    {
        const ssize_t length = ::read(m_fd, buffer, sizeof buffer);
        if (length <= 0)
        {
            // EAGAIN: nothing more. Any other error: nothing can be trusted.
            if (length < 0 && errno != EAGAIN && errno != EINTR)
                m_overflow = ++m_events;
            if (length < 0 && errno == EINTR)
                continue;
            return;
        }
        for (ssize_t offset = 0; offset < length;)
        {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
            // Records vary in size: len bytes of name follow the fixed header.
            offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            ++m_events;
            if (event->mask & IN_Q_OVERFLOW)
            {
                // Events were lost and it is unknown whose, so this mark counts against every
                // token confirmed earlier.
                m_overflow = m_events;
                continue;
            }
            const auto it = m_watches.find(event->wd);
            if (it == m_watches.end())
                continue;
            it->second.changed = m_events;
            if (event->mask & IN_IGNORED)
                it->second.gone = true;
        }
    }
}

bool MvFileChangeWatch::Changed(int watch, uint64_t since) const
{
    const auto it = m_watches.find(watch);
    // A watch that is gone reports no further events, so it keeps answering yes even after
    // Confirm.
    return it == m_watches.end() || it->second.gone || it->second.changed > since;
}

bool MvFileChangeWatch::MayHaveChanged(int32_t token)
{
    if (token < 0 || static_cast<size_t>(token) >= m_tokens.size())
        return true;
    const Token& t = m_tokens[static_cast<size_t>(token)];
    if (t.fileWatch < 0)
        return true;
    Drain();
    // Strictly greater: with a mark of 7, a stamp of 7 is known and 8 is a change. Folder events
    // are not matched against the file's name, so a neighbour's creation or removal also answers
    // yes.
    return m_overflow > t.confirmed || Changed(t.fileWatch, t.confirmed) || Changed(t.folderWatch, t.confirmed);
}

void MvFileChangeWatch::Confirm(int32_t token)
{
    if (token < 0 || static_cast<size_t>(token) >= m_tokens.size())
        return;
    // Without draining first, events already queued would be numbered above the mark and show up
    // as changes later.
    Drain();
    m_tokens[static_cast<size_t>(token)].confirmed = m_events;
}

MV_NAMESPACE_END
