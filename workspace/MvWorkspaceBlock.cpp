/*
 * Hooks a stateless adapter into the actor's editor-only data, so that the workspace block there
 * is read and written by the single workspace manager.
 */
#include "workspace/MvWorkspaceBlock.h"

#include "session/MvActorEditorOnlyData.h"
#include "workspace/MvWorkspaceManager.h"

MV_NAMESPACE_BEGIN

namespace {

class MvWorkspaceBlockSerializer : public MvWorkspaceSerializer
{
public:
    void Serialize(MvArchive& archive) override { MvWorkspaceManager::Get().Serialize(archive); }
};

// Needs static lifetime, because only its address is registered.
MvWorkspaceBlockSerializer g_serializer;

}  // namespace

void MvInstallWorkspaceBlock()
{
    MvWorkspace::StaticClass();
    MvActorEditorOnlyData::SetWorkspaceSerializer(&g_serializer);
}

void MvRemoveWorkspaceBlock()
{
    MvActorEditorOnlyData::SetWorkspaceSerializer(nullptr);
}

MV_NAMESPACE_END
