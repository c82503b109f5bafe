#pragma once
// The dialogs of the main window as the program makes them: publishing,
// the node-group, animation and curve managers, default bone weights, the
// create-animation wizard, the about box, the create-node dialog and the
// link-function editor; and the camera dialog of the 3D view.

#include "ui/mainwin/MvMainWindowDialogs.h"
#include "ui/program/MvStudioCameraDialogLauncher.h"

MV_NAMESPACE_BEGIN

class MvStudioMainWindowDialogs : public MvMainWindowDialogs
{
public:
    void Publish(wxWindow* parent) override;
    void NodeGroupManager(const MvMainWindowDialogContext& context) override;
    void AnimationManager(const MvMainWindowDialogContext& context) override;
    void CurveManager(const MvMainWindowDialogContext& context, const std::string& group,
                      const std::string& anim) override;
    void DefaultBoneWeights(wxWindow* parent) override;
    void CreateAnimation(wxWindow* parent) override;
    void About(wxWindow* parent) override;
    void CreateNode(const MvMainWindowDialogContext& context, MvFaceGraphNode* node) override;
    void EditLink(wxWindow* parent, MvFaceGraph* graph, const std::string& destination, const std::string& source,
                  MvCommandExecutor* commands) override;
    MvCameraDialogLauncher* CameraDialog() override { return &m_cameraDialog; }

private:
    MvStudioCameraDialogLauncher m_cameraDialog;
};

MV_NAMESPACE_END
