/*
 * Forwards progress calls to the session host's dialog and to three console variables. These are
 * looked up once, in the constructor, so they must be registered before a reporter is made.
 */
#include "commands/StudioProgressReporter.h"

#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"
#include "session/MvSessionHost.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

StudioProgressReporter::StudioProgressReporter()
    : m_taskName(MvVM::FindConsoleVariable(MvString("pp_task_name"))),
      m_taskProgress(MvVM::FindConsoleVariable(MvString("pp_task_progress"))),
      m_overallProgress(MvVM::FindConsoleVariable(MvString("pp_overall_progress")))
{
}

void StudioProgressReporter::BeginProgress(const char* text)
{
    // Null text is turned into an empty string, here and in SetTaskName.
    MvSessionProxy::GetHost().OpenProgress(MvString(text ? text : ""));
}

void StudioProgressReporter::EndProgress()
{
    MvSessionProxy::GetHost().CloseProgress();
}

void StudioProgressReporter::SetOverallProgress(float fraction)
{
    // The fraction is passed on as given, without clamping.
    if (m_overallProgress)
        m_overallProgress->SetFloat(fraction);
}

void StudioProgressReporter::SetTaskName(const char* text)
{
    if (m_taskName)
        m_taskName->SetString(MvString(text ? text : ""));
}

void StudioProgressReporter::SetTaskProgress(float fraction)
{
    if (m_taskProgress)
        m_taskProgress->SetFloat(fraction);
}

MV_NAMESPACE_END
