#pragma once
// The main window's title: the actor's file name (the part of its path
// after the last "/"), or its name while it has no file, or
// "[No Actor Loaded]"; "*" while there is something to save; then " - "
// and the product name.

#include <string>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvMainWindowTitleInput
{
    std::string actorPath;
    bool actorLoaded = false;
    std::string actorName;
    bool undoStackEmpty = true;
    bool unsavedChanges = false;
    std::string productName;
};

std::string MvMainWindowTitle(const MvMainWindowTitleInput& input);

MV_NAMESPACE_END
