#include "ui/program/MvStudioCommandLineWidgets.h"

MV_NAMESPACE_BEGIN

void MvStudioCommandLineWidgets::Create(MvStudioSession& session, MvSessionHost& host)
{
    m_widgets.Create(session, host, m_mediator, true);
}

void MvStudioCommandLineWidgets::Destroy(MvStudioSession& session)
{
    m_widgets.Destroy(session);
}

MV_NAMESPACE_END
