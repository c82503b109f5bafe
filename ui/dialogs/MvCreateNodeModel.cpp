/*
 * Lets the first call of Create or Cancel act and turns later ones into no-ops through one shared
 * flag.
 */
#include "ui/dialogs/MvCreateNodeModel.h"

#include "session/MvSessionProxy.h"
#include "ui/dialogs/MvDialogCommandLine.h"

MV_NAMESPACE_BEGIN

MvCreateNodeModel::MvCreateNodeModel(bool hasActor, std::string node, MvCommandExecutor* commands)
    : m_hasActor(hasActor), m_node(std::move(node)), m_commands(commands)
{
}

void MvCreateNodeModel::Create()
{
    if (m_finished)
        return;
    m_finished = true;
    MvSessionProxy::ClearFaceGraphNodeSliderValues();
}

void MvCreateNodeModel::Cancel()
{
    if (m_finished)
        return;
    m_finished = true;
    // The flag is already set, so a cancel without an actor or a name still counts as finished.
    if (m_hasActor && !m_node.empty())
        MvSendDialogLines(m_commands, {MvDialogCommandLine("graph -removenode").Quoted("-name", m_node)});
}

MV_NAMESPACE_END
