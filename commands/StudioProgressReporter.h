#pragma once
// The XML actor library's progress, shown by the studio: the progress
// dialog opens and closes through the session host, and the gauges follow
// the publishing-progress console variables, which the dialog watches.

#include "commands/xml/MvXmlActorProgressReporterInterface.h"

MV_NAMESPACE_BEGIN

class MvConsoleVariable;

class StudioProgressReporter : public MvXmlActor::ProgressReporterInterface
{
public:
    StudioProgressReporter();

    void BeginProgress(const char* text) override;
    void EndProgress() override;
    void SetOverallProgress(float fraction) override;
    void SetTaskName(const char* text) override;
    void SetTaskProgress(float fraction) override;

private:
    // Null only without the command engine's variables (nothing is set then).
    MvConsoleVariable* m_taskName;
    MvConsoleVariable* m_taskProgress;
    MvConsoleVariable* m_overallProgress;
};

MV_NAMESPACE_END
