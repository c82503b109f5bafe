#pragma once
// The studio's two choosers as scripts reach them: the animation chooser
// and the node (curve-name) chooser. The dialogs live above this layer and
// are installed by the windowed program; until they are, both answer as
// cancelled.

#include <string>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvSelectionDialogs
{
public:
    virtual ~MvSelectionDialogs() = default;
    // The chosen group and animation; false when cancelled.
    virtual bool SelectAnimation(std::string& /*group*/, std::string& /*anim*/) { return false; }
    // The chosen node names, or the one typed name; false when cancelled.
    virtual bool SelectNodes(std::vector<std::string>& /*names*/) { return false; }
};

inline MvSelectionDialogs*& MvInstalledSelectionDialogs()
{
    static MvSelectionDialogs* installed = nullptr;
    return installed;
}

inline MvSelectionDialogs& MvGetSelectionDialogs()
{
    static MvSelectionDialogs none;
    MvSelectionDialogs* installed = MvInstalledSelectionDialogs();
    return installed ? *installed : none;
}

// Null uninstalls; not owned.
inline void MvInstallSelectionDialogs(MvSelectionDialogs* dialogs)
{
    MvInstalledSelectionDialogs() = dialogs;
}

MV_NAMESPACE_END
