/*
 * Carries an XML import into the session. BeginImport remembers the selected group and animation,
 * lets go of them and resets two flags; the node and mapping calls raise those flags, and
 * OnFaceGraphImported and EndImport act on them. BeginImport must therefore come first and
 * EndImport last, with the nodes ahead of the face graph call.
 */
#include "commands/StudioDataReceptor.h"

#include <cstdio>

#include "console/MvVM.h"
#include "runtime/actor/MvFaceGraphNode.h"
#include "runtime/animation/MvPhonemeMap.h"
#include "session/MvSessionHost.h"
#include "session/MvSessionProxy.h"
#include "session/MvSessionProxyFaceGraphEdits.h"
#include "session/MvSessionProxyPhonemeMapping.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

void StudioDataReceptor::BeginImport()
{
    MvSessionProxy::StopAnimation();
    // Both names must be read before the selection is cleared below, as EndImport restores from
    // them.
    MvSessionProxy::GetSelectedAnimGroup(m_selectedGroup);
    MvSessionProxy::GetSelectedAnim(m_selectedAnim);
    // The import may replace the selected animation: the editor lets go of
    // it first (clearing the selection alone keeps a loaded actor's group
    // and animation selected).
    if (MvSessionProxy::GetCurrentAnim())
        MvSessionProxy::SetSelectedAnim(MvName(""));
    MvSessionProxy::ClearAnimSelection();
    // Reset here so that a receptor used for a second import does not carry over the first one's
    // results.
    m_nodesReceived = false;
    m_silenceMappingFound = false;
}

void StudioDataReceptor::SetDefaultAnalysisActor(const MvString& name)
{
    MvSessionProxy::SetDefaultAnalysisActor(name);
    MvSessionProxy::SetActorModified(true);
}

void StudioDataReceptor::OnNodeImported(MvFaceGraphNode* node, int32_t x, int32_t y)
{
    MvStudioSession* session = MvSessionProxy::GetSession();
    if (!session || !node)
        return;
    // The session hears of the node before its position is set.
    session->OnAddFaceGraphNode(nullptr, node);
    MvSessionProxy::SetFaceGraphNodePosition(node->GetName(), x, y);
    m_nodesReceived = true;
}

void StudioDataReceptor::OnFaceGraphImported(int32_t version)
{
    if (!MvSessionProxy::GetSession())
        return;
    MvSessionProxy::ActorInternalDataChanged(ADCF_MasterBoneList);
    MvSessionProxy::CompileFaceGraph();
    // Version 2149 is laid out afresh, which replaces the positions set node by node; 2150 keeps
    // them. The zoom comes last so that it fits the final layout.
    if (version < 2150)
        MvSessionProxy::LayoutFaceGraph();
    if (m_nodesReceived)
        MvSessionProxy::ZoomToFitFaceGraph();
}

void StudioDataReceptor::OnMappingImported(MvPhonemeMap& map)
{
    MvSessionProxy::SetPhonemeMap(map);
    for (uint32_t i = 0; i < map.GetNumMappingEntries(); ++i)
    {
        const MvPhonemeMappingEntry& entry = map.GetMappingEntry(i);
        if (entry.phoneme != 0 || entry.amount == 0.0f)
            continue;
        // Names are at most 511 characters: the line stays within 1023.
        char line[1024];
        std::snprintf(line, sizeof line,
                      "Found a non-zero mapping to the silence phoneme in the template mapping: target %.511s amount "
                      "%f. Please ensure your content does not map any targets to the silence phoneme.",
                      entry.target.GetAsCstr(), static_cast<double>(entry.amount));
        MvVM::PrintWarning(MvString(line), true);
        m_silenceMappingFound = true;
    }
}

void StudioDataReceptor::EndImport(const char* xmlPath, const char* renderAsset)
{
    if (MvStudioSession* session = MvSessionProxy::GetSession())
    {
        MvString asset(renderAsset ? renderAsset : "");
        // With no asset named by the import, the session's current one is passed on.
        if (asset.IsEmpty())
            MvSessionProxy::GetRenderAssetName(asset);
        session->OnImportedActorFromXml(nullptr, MvString(xmlPath ? xmlPath : ""), asset);
    }
    MvSessionProxy::ActorInternalDataChanged(ADCF_All);
    // The group is selected first, and the animation only if that succeeds, so a group that cannot
    // be selected after the import leaves the animation unselected here.
    if (!m_selectedGroup.IsEmpty() && !m_selectedAnim.IsEmpty() &&
        MvSessionProxy::SetSelectedAnimGroup(MvName(m_selectedGroup)))
        MvSessionProxy::SetSelectedAnim(MvName(m_selectedAnim));
    if (m_silenceMappingFound)
    {
        MvMessageBox(MvSessionProxy::GetHost(),
                     MvString("Importing from XML resulted in non-zero mappings to the silence phoneme. Please check "
                              "the Logs tab for more details."),
                     MvString("Warning"), MBB_OK, MBI_Exclamation);
        MvVM::PrintWarning(MvString("Importing from XML resulted in non-zero mappings to the silence phoneme."), true);
    }
}

MV_NAMESPACE_END
