#pragma once
// The windowless widgets command-line mode runs beside its session (the
// analysis widget). They belong to the layers above the application, so
// the program, which links them, hands in their maker; without one the
// mode runs with no widget and analyses nothing.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvSessionHost;
class MvStudioProgress;
class MvStudioSession;

class MvCommandLineWidgets
{
public:
    virtual ~MvCommandLineWidgets() = default;
    // Creates the widgets on a mediator that becomes the session's
    // forwarder and hands them the session's animation controller.
    virtual void Create(MvStudioSession& session, MvSessionHost& host) = 0;
    // Deletes them; the session has already broadcast the shut-down.
    virtual void Destroy(MvStudioSession& session) = 0;
    // The progress displays, once created; none by default.
    virtual MvStudioProgress* GetProgress() { return nullptr; }
};

MV_NAMESPACE_END
