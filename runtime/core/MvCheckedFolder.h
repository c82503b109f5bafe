#pragma once
// The folder that holds the file a path names, reached one component at a
// time by descriptor, with every symbolic link on the way (in a parent
// folder as much as at the last component) held to MvCheckLinkTrust before
// it is followed. What is then done through the descriptor happens in the
// folder that was checked, even when a name on the path is swapped for a
// link in between.

#include <string>

#include "runtime/core/MvFileTrust.h"
#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvCheckedFolder
{
public:
    MvCheckedFolder() = default;
    ~MvCheckedFolder();
    MvCheckedFolder(const MvCheckedFolder&) = delete;
    MvCheckedFolder& operator=(const MvCheckedFolder&) = delete;

    // Walks to the folder of path's file, links of its last component
    // followed too. False with errno: EACCES for a refused link (then
    // GetRefusedLink names it), ELOOP, ENOENT or ENOTDIR for a folder on the
    // way, EISDIR for a path that names a folder ("x/", "x/..").
    bool Open(const char* path);
    void Close();

    bool IsOpen() const { return m_folder >= 0; }
    // An O_PATH descriptor of the folder, for the *at calls.
    int GetDescriptor() const { return m_folder; }
    // The file's name in the folder (it need not exist; it is no link
    // unless one was put there after the walk).
    const std::string& GetName() const { return m_name; }
    // The folder and the name as text with the links followed, for messages.
    const std::string& GetResolvedPath() const { return m_resolved; }

    // The link that was not followed, as the walk reached it; empty when none.
    const std::string& GetRefusedLink() const { return m_refusedLink; }
    MvLinkTrust GetRefusal() const { return m_refusal; }

private:
    int m_folder = -1;
    std::string m_name;
    std::string m_resolved;
    std::string m_refusedLink;
    MvLinkTrust m_refusal = MvLinkTrust::Trusted;
};

// "not following the symbolic link "<link>": <why>" for the link on path
// that a save refuses; empty when it refuses none.
std::string MvDescribeRefusedLink(const char* path);

// The reason a save of path failed, for a message: the refused link and
// why when the failure was a refused link, else the system's text for
// systemError (empty for 0).
std::string MvSaveFailureReason(int systemError, const char* path);

MV_NAMESPACE_END
