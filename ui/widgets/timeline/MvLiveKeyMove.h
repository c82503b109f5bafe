#pragma once
// A drag's live move of the selected keys over the animation controller:
// Begin holds the keys as they stand, each MoveBy puts exactly those back
// moved by the drag's whole offset (moved step upon step they would drift
// by rounding, also back onto the start), and HandOver gives them to the
// key command that records the drag, so that its undo puts them back bit
// for bit.

#include "commands/MvKeyCommand.h"

MV_NAMESPACE_BEGIN

class MvAnimController;

class MvLiveKeyMove
{
public:
    // The selected keys of the shown curves the user owns: the keys the
    // controller's moves and removal of the selection take.
    void Begin(const MvAnimController& controller);
    bool IsHeld() const { return m_held; }
    void MoveBy(MvAnimController& controller, float deltaTime, float deltaValue) const;
    // Just before the line that records the move; End after it.
    void HandOver() const;
    void End();

private:
    MvKeyList m_keys;
    bool m_held = false;
};

MV_NAMESPACE_END
