#pragma once
// The enable and check rules of the main window's menu items and tool
// buttons over a small picture of the session, and which commands the
// frame can carry out at all: a command without a handler is greyed, so
// nothing looks enabled and does nothing.

#include <optional>
#include <set>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvMainWindowUiState
{
    bool closing = false;
    bool actorLoaded = false;
    bool animSelected = false;
    bool canUndo = false;
    bool canRedo = false;
    // The selected animation group is in the actor and is a mounted set.
    bool selectedGroupIsMountedSet = false;
    bool curveSelectShown = false;
    bool faceGraphSelectShown = false;
};

struct MvUpdateUIDecision
{
    // Nothing at all is changed when false.
    bool touch = false;
    std::optional<bool> enable;
    std::optional<bool> check;
};

// The ids the frame has a command handler for (the update-UI, menu-open
// and view-forwarding handlers are not commands).
const std::set<int>& MvMainWindowHandledCommands();
// The forwarding ids whose view exists decide themselves (see the frame).
bool MvIsMainWindowCommandHandled(int id);

// The decision for one id. hasHandler false greys any id; otherwise the
// rules of the command ranges apply.
MvUpdateUIDecision MvDecideUpdateUI(int id, const MvMainWindowUiState& state, bool hasHandler);

MV_NAMESPACE_END
