#pragma once
// Ends the reporter's progress on every way out of an import or an export,
// exceptions included. Private to the library.

#include "commands/xml/MvXmlActorProgressReporterInterface.h"

MV_NAMESPACE_BEGIN
namespace MvXmlActor {

class ProgressScope
{
public:
    explicit ProgressScope(ProgressReporterInterface& reporter) : m_reporter(reporter) {}
    ~ProgressScope() { m_reporter.EndProgress(); }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

private:
    ProgressReporterInterface& m_reporter;
};

}  // namespace MvXmlActor
MV_NAMESPACE_END
