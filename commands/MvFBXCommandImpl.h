#pragma once
// The exporter behind the "fbx" command: bakes one animation of the loaded
// actor onto the skeleton of a source FBX file and writes an output FBX
// file. No exporter exists on this platform (the FBX SDK's writer cannot be
// imitated), so the command is built without one; this is what it would
// hand one and what it expects back.

#include <cstdint>

#include "runtime/core/MvMemory.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvFBXCommandImpl : public MvUseAllocator
{
public:
    virtual ~MvFBXCommandImpl() = default;
    // True when the output file was written.
    virtual bool Export(const MvString& group, const MvString& anim, const MvString& inputFile,
                        const MvString& outputFile, int32_t format, float frameRate, float keyPrecision,
                        bool fullSkeleton, float startTime, float endTime) = 0;
};

MV_NAMESPACE_END
