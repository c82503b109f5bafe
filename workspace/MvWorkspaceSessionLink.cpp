/*
 * Forwards the session's workspace calls and the serializing of the workspace block to the
 * workspace manager, through two adapter objects installed on connect and replaced by null on
 * disconnect.
 */
#include "workspace/MvWorkspaceSessionLink.h"

#include "session/MvActorEditorOnlyData.h"
#include "session/MvSessionWorkspaces.h"
#include "workspace/MvWorkspaceManager.h"

MV_NAMESPACE_BEGIN

namespace {

class MvWorkspaceBlockSerializer : public MvWorkspaceSerializer
{
public:
    void Serialize(MvArchive& archive) override { MvWorkspaceManager::Get().Serialize(archive); }
};

class MvManagerWorkspaces : public MvSessionWorkspaces
{
public:
    int32_t GetMode() const override { return MvWorkspaceManager::Get().GetMode(); }
    void SetMode(int32_t mode) override { MvWorkspaceManager::Get().SetMode(mode, false); }
    void Clear() override { MvWorkspaceManager::Get().ClearWorkspaces(); }
    void ChangeNodeName(const MvString& oldName, const MvString& newName) override
    {
        MvWorkspaceManager::Get().ChangeNodeName(oldName, newName);
    }
};

// Both adapters are stateless and live as long as the program, so the raw pointers given to the
// session stay valid while connected.
MvWorkspaceBlockSerializer g_serializer;
MvManagerWorkspaces g_workspaces;

}  // namespace

void MvConnectWorkspacesToSession()
{
    MvWorkspace::StaticClass();
    MvActorEditorOnlyData::SetWorkspaceSerializer(&g_serializer);
    MvSessionWorkspaces::Install(&g_workspaces);
}

void MvDisconnectWorkspacesFromSession()
{
    // Undone in the reverse order of connecting, after which the session side holds neither
    // adapter.
    MvSessionWorkspaces::Install(nullptr);
    MvActorEditorOnlyData::SetWorkspaceSerializer(nullptr);
}

MV_NAMESPACE_END
