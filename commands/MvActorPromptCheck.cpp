#include "commands/MvActorPromptCheck.h"

#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

MvActorPromptCheck::MvActorPromptCheck()
{
    if (!MvSessionProxy::GetCurrentActor() || !MvSessionProxy::IsActorModified())
        return;
    m_modified = true;
    MvSessionProxy::GetActorModifiedFlag(m_flag);
    MvSessionProxy::GetActorPath(m_path);
    MvSessionProxy::SetActorModified(true);
}

bool MvActorPromptCheck::WasCancelled()
{
    if (!m_modified)
        return false;
    bool flag = false;
    MvString path;
    MvSessionProxy::GetActorModifiedFlag(flag);
    MvSessionProxy::GetActorPath(path);
    // A loaded actor may come marked (its empty name was replaced), but then
    // from another path.
    if (!MvSessionProxy::GetCurrentActor() || !flag || path != m_path)
        return false;
    MvSessionProxy::SetActorModified(m_flag);
    return true;
}

MV_NAMESPACE_END
