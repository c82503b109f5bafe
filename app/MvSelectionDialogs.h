#pragma once
// The studio's dialogs that scripts and views below the dialogs' layer
// open: the animation chooser, the node (curve-name) chooser and the
// animation manager. The dialogs live above these layers and are installed
// by the windowed program; until they are, the choosers answer as
// cancelled and the manager is not there.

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
    // The Animation Manager on the current actor; false when there is none to show.
    virtual bool ShowAnimationManager() { return false; }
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
