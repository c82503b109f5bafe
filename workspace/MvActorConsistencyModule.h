#pragma once
// Checks the phoneme map against the face graph each time an actor is
// loaded or saved, and prints warnings to the console.

#include "workspace/MvModule.h"

MV_NAMESPACE_BEGIN

class MvActorConsistencyModule : public MvModule
{
public:
    MvActorConsistencyModule();

    static void CheckActor();

private:
    boost::signals2::scoped_connection m_loaded;
    boost::signals2::scoped_connection m_saved;
};

MV_NAMESPACE_END
