#pragma once
// The thin camera tool bar over each viewport of the 3D view: create,
// delete and edit studio cameras, the camera choice and the toggle of the
// viewport's renderer controls. It follows the studio camera list as a
// camera container and the loaded actor through the widget message
// translator; its decisions are MvRenderToolbarCommonModel's.

#include <vector>

#include <boost/signals2/connection.hpp>
#include <wx/window.h>

#include "OgreSupport/Inc/MvRenderToolbarCommonModel.h"
#include "session/MvCameraContainer.h"

MV_NAMESPACE_BEGIN

class MvButton;
class MvChoice;

class MvRenderToolbarCommon : public wxWindow, public MvCameraContainer
{
public:
    static constexpr int kHeight = 27;

    MvRenderToolbarCommon(MvCameraViewport* viewport, wxWindow* parent, wxWindowID id,
                          MvCameraDialogLauncher* dialogs = nullptr);
    ~MvRenderToolbarCommon() override;

    void SetCameraSelectionCallback(MvRenderToolbarCommonModel::CameraSelectionCallback callback);
    void SetRendererControlsCallback(MvRenderToolbarCommonModel::RendererControlsCallback callback);
    void SetCameraDialog(MvCameraDialogLauncher* dialogs) { m_model.SetCameraDialog(dialogs); }
    bool SelectCamera(const MvName& name);
    void OnActorChanged(MvActor* actor);

    void OnCameraAdded(const MvName& name, MvCameraViewport* viewport, bool fromUser) override;
    void OnCameraPreRemove(const MvName& name, MvCameraViewport* viewport) override;
    void OnCameraPostRemove(const MvName& name, MvCameraViewport* viewport) override;
    void OnCameraChanged(const MvName& name, MvCameraViewport* viewport) override;
    void OnCameraPropertiesChanged(const MvName& oldName, const MvName& newName, MvCameraViewport* viewport) override;

    const MvRenderToolbarCommonModel& GetModel() const { return m_model; }
    MvButton* GetButton(int32_t id) const;
    MvChoice* GetChoice() const { return m_choice; }
    void PaintTo(wxDC& dc);

private:
    // Puts the model's list, selection and enabled states into the controls.
    void Sync();

    MvRenderToolbarCommonModel m_model;
    MvButton* m_create = nullptr;
    MvButton* m_delete = nullptr;
    MvButton* m_edit = nullptr;
    MvChoice* m_choice = nullptr;
    MvButton* m_rendererControls = nullptr;
    std::vector<std::string> m_shownEntries;
    std::vector<boost::signals2::scoped_connection> m_connections;

    wxDECLARE_ABSTRACT_CLASS(MvRenderToolbarCommon);
};

MV_NAMESPACE_END
