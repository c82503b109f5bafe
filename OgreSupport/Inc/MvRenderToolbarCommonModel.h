#pragma once
// What the camera tool bar of a viewport decides, without a window: the
// camera choice ("<Default>" for the viewport's own camera, then every
// studio camera), which buttons are enabled, and the create, delete and
// edit of studio cameras through the camera manager and the camera dialog
// (no console command, nothing on the undo stack). The chosen camera goes
// to the viewport through a callback; the viewport may correct it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

class MvActor;
class MvCameraDialogLauncher;
class MvCameraViewport;

inline constexpr const char* kMvDefaultCameraEntry = "<Default>";

enum MvRenderToolbarCommonId : int32_t
{
    kMvRenderToolbarCreateCamera = 6249,
    kMvRenderToolbarDeleteCamera = 6250,
    kMvRenderToolbarEditCamera = 6251,
    kMvRenderToolbarCameraChoice = 6252,
    kMvRenderToolbarRendererControls = 6253
};

struct MvRenderToolbarCommonControls
{
    bool createCamera = false;
    bool deleteCamera = false;
    bool editCamera = false;
    bool cameraChoice = false;
    bool rendererControls = true;

    bool operator==(const MvRenderToolbarCommonControls&) const = default;
};

class MvRenderToolbarCommonModel
{
public:
    // requested: the empty name for "<Default>"; false with shown set to the
    // camera the viewport shows instead.
    using CameraSelectionCallback = std::function<bool(const MvName& requested, MvName& shown)>;
    using RendererControlsCallback = std::function<void(bool)>;

    // The viewport key is the sender of the tool bar's camera edits; the
    // dialogs may be null (create and edit then do nothing).
    MvRenderToolbarCommonModel(MvCameraViewport* viewport, MvCameraDialogLauncher* dialogs);

    void SetCameraSelectionCallback(CameraSelectionCallback callback) { m_selectCamera = std::move(callback); }
    void SetRendererControlsCallback(RendererControlsCallback callback) { m_rendererControls = std::move(callback); }
    // Null: create and edit do nothing.
    void SetCameraDialog(MvCameraDialogLauncher* dialogs) { m_dialogs = dialogs; }
    MvCameraDialogLauncher* GetCameraDialog() const { return m_dialogs; }

    const std::vector<std::string>& GetEntries() const { return m_entries; }
    int32_t GetSelection() const { return m_selection; }
    std::string GetSelectedText() const;
    const MvRenderToolbarCommonControls& GetControls() const { return m_controls; }
    MvActor* GetActor() const { return m_actor; }

    void RefreshCameraList();
    void ApplyCameraSelection();
    void UpdateControls();
    void OnActorChanged(MvActor* actor);
    // False, selecting "<Default>", when the name is not in the list.
    bool SelectCamera(const MvName& name);
    // The user picked a row of the choice.
    void Choose(int32_t index);

    void CreateCamera();
    void DeleteCamera();
    void EditCamera();
    void RendererControlsToggled(bool value);

    // The camera manager's notifications.
    void OnCameraListChanged() { RefreshCameraList(); }
    void OnCameraPreRemove() { m_savedCamera = MvName(GetSelectedText().c_str()); }
    void OnCameraPostRemove();

private:
    int32_t Find(const std::string& text) const;
    bool IsCameraSelected() const { return m_selection > 0; }

    MvCameraViewport* m_viewport;
    MvCameraDialogLauncher* m_dialogs;
    MvActor* m_actor = nullptr;
    MvName m_savedCamera;
    CameraSelectionCallback m_selectCamera;
    RendererControlsCallback m_rendererControls;
    std::vector<std::string> m_entries;
    int32_t m_selection = -1;
    MvRenderToolbarCommonControls m_controls;
};

MV_NAMESPACE_END
