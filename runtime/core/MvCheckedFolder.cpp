/*
 * Resolves a path by hand, holding one descriptor for the folder reached so far and a queue of
 * names still to visit. Each name is opened without following links; a link that passes the trust
 * check is replaced in the queue by its target's components, which then go through the same steps.
 * A text form of the folder is kept in parallel for messages. The message helpers at the end
 * repeat the walk to learn whether a refused link explains a failure.
 */
#include "runtime/core/MvCheckedFolder.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <deque>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

MV_NAMESPACE_BEGIN

namespace {

constexpr int kMaxLinkHops = 40;  // the kernel's own limit (ELOOP)

// Puts text's components in front of the pending ones, in order.
void PushComponents(std::deque<std::string>& pending, const std::string& text)
{
    std::vector<std::string> parts;
    size_t start = 0;
    // Empty parts from leading or doubled slashes are skipped. With "c" pending, "a//b" yields a
    // and b, and pushing them in reverse leaves a, b, c.
    while (start <= text.size())
    {
        size_t slash = text.find('/', start);
        if (slash == std::string::npos)
            slash = text.size();
        if (slash > start)
            parts.push_back(text.substr(start, slash - start));
        start = slash + 1;
    }
    for (auto part = parts.rbegin(); part != parts.rend(); ++part)
        pending.push_front(*part);
}

std::string Join(const std::string& folder, const std::string& name)
{
    std::string joined = folder;
    if (!joined.empty() && joined.back() != '/')
        joined += '/';
    joined += name;
    return joined;
}

// The folder's text one level up. The text holds no links (each is
// replaced by what it points to), so taking off its last name is what the
// system's ".." does, except above the working folder.
void GoUp(std::string& folder)
{
    if (folder == "/")
        return;
    // With no name left to take off, another ".." is added: "a/b" goes to "a", then to empty, then
    // "..", then "../..". "/a" goes to "/", which stays put.
    if (folder.empty() || folder == ".." || (folder.size() > 2 && folder.compare(folder.size() - 3, 3, "/..") == 0))
    {
        folder = Join(folder, "..");
        return;
    }
    const size_t slash = folder.rfind('/');
    folder = slash == std::string::npos ? std::string() : slash == 0 ? std::string("/") : folder.substr(0, slash);
}

int OpenStart(bool absolute)
{
    // O_PATH gives a handle for the *at calls without needing read permission on the folder.
    return ::open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// Closes the descriptors without losing the errno of the failure.
bool FailWith(int error, int first, int second = -1)
{
    // The caller's errno arrives by value before these closes, which may overwrite it; it is put
    // back last. Negative descriptors are skipped.
    if (first >= 0)
        ::close(first);
    if (second >= 0)
        ::close(second);
    errno = error;
    return false;
}

}  // namespace

MvCheckedFolder::~MvCheckedFolder()
{
    Close();
}

void MvCheckedFolder::Close()
{
    if (m_folder >= 0)
        ::close(m_folder);
    m_folder = -1;
}

bool MvCheckedFolder::Open(const char* path)
{
    Close();
    m_name.clear();
    m_resolved.clear();
    m_refusedLink.clear();
    m_refusal = MvLinkTrust::Trusted;
    if (!path || !*path)
        return FailWith(ENOENT, -1);
    const std::string given(path);
    // Checked on the text as given, because splitting into components loses a trailing slash.
    if (given.back() == '/')
        return FailWith(EISDIR, -1);

    std::deque<std::string> pending;
    PushComponents(pending, given);
    std::string folderText = given[0] == '/' ? "/" : "";
    int folder = OpenStart(given[0] == '/');
    if (folder < 0)
        return false;
    int hops = 0;
    while (!pending.empty())
    {
        const std::string part = pending.front();
        pending.pop_front();
        const bool last = pending.empty();
        if (part == "." && !last)
            continue;
        if (last && (part == "." || part == ".."))
            return FailWith(EISDIR, folder);
        // The entry itself, never what a link in its place points to: a
        // link is looked at through this descriptor, so what is checked is
        // what is followed.
        const int entry = ::openat(folder, part.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (entry < 0)
        {
            // A missing last name is accepted so that a new file can be created there; a missing
            // folder on the way is an error.
            if (last && errno == ENOENT)
            {
                m_name = part;
                break;
            }
            return FailWith(errno, folder);
        }
        struct stat info;
        if (::fstat(entry, &info) != 0)
            return FailWith(errno, entry, folder);
        if (S_ISLNK(info.st_mode))
        {
            struct stat folderInfo;
            if (::fstat(folder, &folderInfo) != 0)
                return FailWith(errno, entry, folder);
            // Judged from the link's owner, the mode and owner of the folder holding it, and the
            // effective user, before the target is read.
            m_refusal = MvCheckLinkTrust(info.st_uid, folderInfo.st_mode, folderInfo.st_uid, ::geteuid());
            if (m_refusal != MvLinkTrust::Trusted)
            {
                m_refusedLink = Join(folderText, part);
                return FailWith(EACCES, entry, folder);
            }
            // Counts links over the whole walk, so links that point at each other end with ELOOP
            // instead of looping forever.
            if (++hops > kMaxLinkHops)
                return FailWith(ELOOP, entry, folder);
            std::string text(PATH_MAX, '\0');
            // The empty name makes readlinkat read the link that entry already refers to, not
            // whatever the name means by now.
            const ssize_t length = ::readlinkat(entry, "", text.data(), text.size());
            if (length < 0)
                return FailWith(errno, entry, folder);
            ::close(entry);
            // readlinkat cuts a long target without an error, so a completely filled buffer is
            // treated as too long.
            if (static_cast<size_t>(length) >= text.size())
                return FailWith(ENAMETOOLONG, folder);
            if (length == 0)
                return FailWith(ENOENT, folder);
            text.resize(static_cast<size_t>(length));
            // An absolute target restarts at the root. A relative one continues from the current
            // folder, the one that holds the link.
            if (text[0] == '/')
            {
                ::close(folder);
                folder = OpenStart(true);
                if (folder < 0)
                    return false;
                folderText.assign(1, '/');
            }
            PushComponents(pending, text);
            continue;
        }
        if (last)
        {
            ::close(entry);
            m_name = part;
            break;
        }
        if (!S_ISDIR(info.st_mode))
            return FailWith(ENOTDIR, entry, folder);
        ::close(folder);
        // folder takes over entry's descriptor, so entry must not be closed after this.
        folder = entry;
        if (part == "..")
            GoUp(folderText);
        else
            folderText = Join(folderText, part);
    }
    // Reached when the names run out without a file, for example when the last component is a link
    // to "/".
    if (m_name.empty())
        return FailWith(EISDIR, folder);
    // From here the object owns the descriptor; Close or the destructor releases it.
    m_folder = folder;
    m_resolved = Join(folderText, m_name);
    return true;
}

std::string MvDescribeRefusedLink(const char* path)
{
    MvCheckedFolder folder;
    // An empty result covers both a walk that succeeds and one that fails for another reason.
    if (folder.Open(path) || folder.GetRefusedLink().empty())
        return std::string();
    return "not following the symbolic link \"" + folder.GetRefusedLink() + "\": " +
           MvLinkTrustReason(folder.GetRefusal());
}

std::string MvSaveFailureReason(int systemError, const char* path)
{
    if (systemError == 0)
        return std::string();
    // EACCES is also the ordinary permission error, so the walk decides which it was. systemError
    // is a copy and survives the errno changes that walk makes.
    if (systemError == EACCES)
    {
        const std::string refused = MvDescribeRefusedLink(path);
        if (!refused.empty())
            return refused;
    }
    return std::strerror(systemError);
}

MV_NAMESPACE_END
