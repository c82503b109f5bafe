#pragma once
// Progress of long audio operations (resampling), shown by the host.

#include "runtime/core/MvMemory.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvAudioProgressDisplay : public MvUseAllocator
{
public:
    virtual ~MvAudioProgressDisplay() = default;
    virtual void Begin(const MvWString& title) = 0;
    virtual void End() = 0;
    // fraction: 0 to 1.
    virtual void Update(float fraction) = 0;
};

class MvAudioProgressDisplayFactory : public MvUseAllocator
{
public:
    virtual ~MvAudioProgressDisplayFactory() = default;
    // A new display, owned by the caller.
    virtual MvAudioProgressDisplay* Create() = 0;
};

MV_NAMESPACE_END
