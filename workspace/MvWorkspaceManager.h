#pragma once
// The process-wide owner of the actor's workspaces: the main list the actor
// file stores and the toolbars offer ("<AutoWorkspace>" always first when
// present), the internal workspaces views keep for themselves, the global
// mode and slider options, and the registered views, each told about every
// change in registration order.

#include <cstdint>

#include "runtime/core/MvList.h"
#include "workspace/MvWorkspace.h"
#include "workspace/MvWorkspaceContainer.h"

MV_NAMESPACE_BEGIN

class MvArchive;

inline constexpr const char* kMvAutoWorkspaceName = "<AutoWorkspace>";

class MvWorkspaceManager
{
public:
    // Created with the defaults on first use.
    static MvWorkspaceManager& Get();
    // Deletes it with its workspaces, without notifications.
    static void Destroy();

    void AddContainer(MvWorkspaceContainer* container) { m_containers.PushBack(container); }
    void RemoveContainer(MvWorkspaceContainer* container);

    uint32_t GetNumWorkspaces() const { return m_workspaces.GetCount(); }
    // Null past the end.
    MvWorkspace* GetWorkspace(uint32_t index);
    // Never null: a shared empty workspace when none has the name.
    MvWorkspace& FindWorkspace(const MvName& name);
    // False, changing nothing, when the name is in use.
    bool AddWorkspace(const MvWorkspace& workspace);
    bool RemoveWorkspace(const MvName& name);
    // False, changing nothing and telling nobody, when the old name is
    // unknown or the new one is in use by another workspace.
    bool RenameWorkspace(const MvName& oldName, const MvName& newName);
    void ModifyWorkspace(const MvName& name, const MvWorkspace& workspace);
    void ModifyWorkspaceAndTouchActor(const MvName& name, const MvWorkspace& workspace);
    void ClearWorkspaces();
    // True when a workspace of the main list changed.
    bool ChangeNodeName(const MvString& oldName, const MvString& newName);

    // Valid until Destroy; names are not checked.
    MvWorkspace& CreateInternalWorkspace(const MvName& name);
    uint32_t GetNumInternalWorkspaces() const { return m_internal.GetCount(); }

    // Every workspace, stored or internal, looks the nodes its sliders hold
    // up again in the current actor: after a node is removed none keeps a
    // pointer to it.
    void RebindNodes();
    void NotifyAllModified();
    void NotifyValuesChanged();
    void NotifyUpdate();

    void SetMode(int32_t mode, bool selectDefaultGroup);
    int32_t GetMode() const { return m_mode; }
    void SetOptions(bool autoKey, bool autoSelectCurves);
    bool GetAutoKey() const { return m_autoKey; }
    bool GetAutoSelectCurves() const { return m_autoSelectCurves; }
    bool GetAlwaysShowSliderLabels() const { return m_alwaysShowSliderLabels; }
    void SetAlwaysShowSliderLabels(bool show) { m_alwaysShowSliderLabels = show; }

    // The workspace block of the actor's editor-only data. A damaged block
    // sets the archive's error and leaves the main list as it was.
    void Serialize(MvArchive& archive);

private:
    MvWorkspaceManager() = default;
    MvWorkspace* Find(const MvName& name);
    template <typename Call>
    void Tell(Call call);

    MvList<MvWorkspace> m_workspaces;
    MvList<MvWorkspaceContainer*> m_containers;  // not owned
    int32_t m_mode = 0;
    bool m_alwaysShowSliderLabels = false;
    bool m_autoKey = false;
    bool m_autoSelectCurves = false;
    MvList<MvWorkspace> m_internal;
};

MV_NAMESPACE_END
