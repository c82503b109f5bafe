#pragma once
// The private per-user folder that holds the launcher's channel:
// ${XDG_RUNTIME_DIR:-/tmp}/movara-studio-<uid>. It is made with mode 0700
// when missing; an existing one is used only when it is a real folder (no
// symbolic link), owned by this user and closed to everyone else, since
// whoever can reach it could read or forge the GUI program's output.

#include <string>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvLauncherFolder
{
public:
    MvLauncherFolder() = default;
    ~MvLauncherFolder();
    MvLauncherFolder(const MvLauncherFolder&) = delete;
    MvLauncherFolder& operator=(const MvLauncherFolder&) = delete;

    // The folder's path for this user and environment.
    static std::string DefaultPath();

    // Creates the folder if it is missing and checks it; false (with
    // Error() saying why) when it cannot be made or is refused.
    bool Open(const std::string& path);

    // The open folder, for the *at() calls that make and open its files.
    int Descriptor() const { return m_descriptor; }
    const std::string& Path() const { return m_path; }
    const std::string& Error() const { return m_error; }

private:
    bool Fail(const std::string& reason);

    int m_descriptor = -1;
    std::string m_path;
    std::string m_error;
};

MV_NAMESPACE_END
