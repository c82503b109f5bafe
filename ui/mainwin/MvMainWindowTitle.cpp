/*
 * Composes the title from plain values: a path wins over the name, and a non-empty undo stack
 * counts as unsaved work.
 */
#include "ui/mainwin/MvMainWindowTitle.h"

MV_NAMESPACE_BEGIN

std::string MvMainWindowTitle(const MvMainWindowTitleInput& input)
{
    std::string text = "[No Actor Loaded]";
    if (!input.actorPath.empty())
    {
        // "faces/head" gives "head"; a path without a slash is used whole.
        const size_t slash = input.actorPath.find_last_of('/');
        text = slash == std::string::npos ? input.actorPath : input.actorPath.substr(slash + 1);
    }
    else if (input.actorLoaded && !input.actorName.empty())
        text = input.actorName;
    if (!input.undoStackEmpty || input.unsavedChanges)
        text += "*";
    return text + " - " + input.productName;
}

MV_NAMESPACE_END
