#pragma once
// What the XML actor library tells its host about the progress of an import
// or an export. The host owns the object; the library only borrows it for
// the length of one call.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN
namespace MvXmlActor {

class ProgressReporterInterface
{
public:
    virtual ~ProgressReporterInterface() = 0;

    // A progress display opens with this title.
    virtual void BeginProgress(const char* text) = 0;
    virtual void EndProgress() = 0;
    // Fractions from 0 to 1.
    virtual void SetOverallProgress(float fraction) = 0;
    virtual void SetTaskName(const char* text) = 0;
    virtual void SetTaskProgress(float fraction) = 0;
};

// Pure, yet with a body: the derived destructors run it.
inline ProgressReporterInterface::~ProgressReporterInterface() {}

}  // namespace MvXmlActor
MV_NAMESPACE_END
