#pragma once
// The session answers true when the user cancels its save prompt, with the
// loaded actor and its unsaved changes kept. The actor commands must then
// not succeed (a success would flush the undo history that marks those
// changes), so they mark a modified actor before the session call and look
// whether the mark survived it: replacing or closing the actor clears it.

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvActorPromptCheck
{
public:
    // Marks a modified actor's unsaved-changes flag for the call.
    MvActorPromptCheck();
    // True when the session kept the modified actor; the flag then gets
    // back the value it had.
    bool WasCancelled();

private:
    MvString m_path;
    bool m_modified = false;
    bool m_flag = false;
};

MV_NAMESPACE_END
