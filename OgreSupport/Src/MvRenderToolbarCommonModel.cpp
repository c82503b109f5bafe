/*
 * Holds a toolbar's camera list, selected row and enabled flags without touching a widget. Changes
 * of selection run through ApplyCameraSelection, which asks the m_selectCamera callback for the
 * camera and adopts the one it reports if it refuses. The default camera entry stands for an empty
 * camera name. Creating, deleting and editing do nothing without an actor.
 */
#include "OgreSupport/Inc/MvRenderToolbarCommonModel.h"

#include "OgreSupport/Inc/MvCameraDialogLauncher.h"
#include "session/MvCamera.h"
#include "session/MvCameraManager.h"

MV_NAMESPACE_BEGIN

MvRenderToolbarCommonModel::MvRenderToolbarCommonModel(MvCameraViewport* viewport, MvCameraDialogLauncher* dialogs)
    : m_viewport(viewport), m_dialogs(dialogs)
{
}

std::string MvRenderToolbarCommonModel::GetSelectedText() const
{
    // A row outside the list, such as the -1 of an empty one, gives an empty string.
    return m_selection >= 0 && m_selection < static_cast<int32_t>(m_entries.size()) ? m_entries[m_selection]
                                                                                      : std::string();
}

int32_t MvRenderToolbarCommonModel::Find(const std::string& text) const
{
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i] == text)
            return static_cast<int32_t>(i);
    return -1;
}

void MvRenderToolbarCommonModel::RefreshCameraList()
{
    // The row is remembered, not the name. With row 3 of four entries selected, losing one entry
    // leaves rows 0 to 2, so the selection drops to 0. OnCameraPostRemove selects by name
    // afterwards.
    const int32_t remembered = m_selection;
    m_entries.clear();
    if (m_actor)
    {
        m_entries.emplace_back(kMvDefaultCameraEntry);
        MvCameraManager& cameras = MvCameraManager::Get();
        for (uint32_t i = 0; i < cameras.GetNumCameras(); ++i)
            if (const MvCamera* camera = cameras.GetCamera(i))
                m_entries.emplace_back(camera->GetNameAsCstr());
    }
    if (m_entries.empty())
        m_selection = -1;
    else
        m_selection = remembered >= 0 && remembered < static_cast<int32_t>(m_entries.size()) ? remembered : 0;
    ApplyCameraSelection();
}

void MvRenderToolbarCommonModel::ApplyCameraSelection()
{
    // This return also skips UpdateControls, so OnActorChanged and DeleteCamera make that call
    // themselves.
    if (!m_selectCamera)
        return;
    const std::string text = GetSelectedText();
    const MvName requested = text == kMvDefaultCameraEntry || text.empty() ? MvName() : MvName(text.c_str());
    MvName shown;
    // On refusal the selection moves to the camera named in shown, an empty name meaning the
    // default entry. A name missing from the list leaves the row as it is.
    if (!m_selectCamera(requested, shown))
    {
        const std::string shownText = shown.GetAsCstr() && *shown.GetAsCstr() ? shown.GetAsCstr() : kMvDefaultCameraEntry;
        const int32_t row = Find(shownText);
        if (row >= 0)
            m_selection = row;
    }
    UpdateControls();
}

void MvRenderToolbarCommonModel::UpdateControls()
{
    m_controls.createCamera = m_actor != nullptr;
    m_controls.cameraChoice = m_actor != nullptr;
    m_controls.deleteCamera = m_actor && IsCameraSelected();
    m_controls.editCamera = m_controls.deleteCamera;
    m_controls.rendererControls = true;
}

void MvRenderToolbarCommonModel::OnActorChanged(MvActor* actor)
{
    m_actor = actor;
    if (actor)
        RefreshCameraList();
    else
    {
        // Without an actor the default entry stays visible; RefreshCameraList would leave an empty
        // list and row -1.
        m_entries.assign(1, kMvDefaultCameraEntry);
        m_selection = 0;
        ApplyCameraSelection();
    }
    UpdateControls();
}

bool MvRenderToolbarCommonModel::SelectCamera(const MvName& name)
{
    const int32_t row = Find(name.GetAsCstr() ? name.GetAsCstr() : "");
    // An unknown name selects the default entry, yet the result is still false.
    m_selection = row >= 0 ? row : Find(kMvDefaultCameraEntry);
    ApplyCameraSelection();
    return row >= 0;
}

void MvRenderToolbarCommonModel::Choose(int32_t index)
{
    // An index out of range, such as -1 for no selection, keeps the current row, which is then
    // applied again.
    if (index >= 0 && index < static_cast<int32_t>(m_entries.size()))
        m_selection = index;
    ApplyCameraSelection();
}

void MvRenderToolbarCommonModel::CreateCamera()
{
    if (!m_actor || !m_dialogs)
        return;
    MvName name;
    if (!m_dialogs->ShowCameraDialog(m_viewport, m_actor, nullptr, name))
        return;
    // Finds the new camera only if the list has been refreshed by now; otherwise the old row
    // stays.
    const int32_t row = Find(name.GetAsCstr());
    if (row >= 0)
        m_selection = row;
    ApplyCameraSelection();
}

void MvRenderToolbarCommonModel::DeleteCamera()
{
    if (!m_actor || !IsCameraSelected())
        return;
    // GetSelectedText returns a copy, so the name stays valid even if the removal causes m_entries
    // to be rebuilt.
    MvCameraManager::Get().RemoveCamera(MvName(GetSelectedText().c_str()), m_viewport);
    RefreshCameraList();
    UpdateControls();
}

void MvRenderToolbarCommonModel::EditCamera()
{
    if (!m_actor || !IsCameraSelected() || !m_dialogs)
        return;
    // The dialog gets a copy, which stays valid if the manager's cameras change while it is open.
    const MvCamera copy = MvCameraManager::Get().FindCamera(MvName(GetSelectedText().c_str()));
    MvName name;
    if (!m_dialogs->ShowCameraDialog(m_viewport, m_actor, &copy, name))
        return;
    const int32_t row = Find(name.GetAsCstr());
    if (row >= 0)
        m_selection = row;
    ApplyCameraSelection();
}

void MvRenderToolbarCommonModel::RendererControlsToggled(bool value)
{
    if (m_rendererControls)
        m_rendererControls(value);
}

void MvRenderToolbarCommonModel::OnCameraPostRemove()
{
    // The rebuild comes first because SelectCamera searches the new list; if the saved name is
    // gone, the default entry is selected.
    RefreshCameraList();
    SelectCamera(m_savedCamera);
}

MV_NAMESPACE_END
