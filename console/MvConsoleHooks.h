#pragma once
// What the console needs of the layers above it: the run's file names (the
// application's launch time stamp) and the "messagelogged" signal (Python).
// The console owns the hooks it is given; the defaults do without both.

#include "runtime/core/MvMemory.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvConsoleHooks : public MvUseAllocator
{
public:
    virtual ~MvConsoleHooks() = default;

    // The name of one of the run's log files: the launch time stamp, "-" and
    // the name. Without an application the name alone.
    virtual MvString GetSessionFileName(const MvString& name) { return name; }

    // Raised with every line before it reaches the file: the level and the
    // line with time stamp and prefix but without its line end. The console
    // never raises it again while it runs, so a listener may log.
    virtual void OnMessageLogged(int /*level*/, const MvWString& /*line*/) {}
};

MV_NAMESPACE_END
