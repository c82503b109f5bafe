#pragma once
// The dialogs the main window opens. They are built in the layer above
// the main window, so the program hands them in when it makes the window;
// without them (the window's own tests) a command opens nothing.

#include <string>

#include "runtime/core/MvNamespace.h"

class wxWindow;

MV_NAMESPACE_BEGIN

class MvActor;
class MvCameraDialogLauncher;
class MvCommandExecutor;
class MvFaceGraph;
class MvFaceGraphNode;
class MvWidgetMediator;

// What a dialog is opened over and works on.
struct MvMainWindowDialogContext
{
    wxWindow* parent = nullptr;
    MvActor* actor = nullptr;
    MvWidgetMediator* mediator = nullptr;
    MvCommandExecutor* commands = nullptr;
};

class MvMainWindowDialogs
{
public:
    virtual ~MvMainWindowDialogs() = default;
    virtual void Publish(wxWindow*) {}
    virtual void NodeGroupManager(const MvMainWindowDialogContext&) {}
    virtual void AnimationManager(const MvMainWindowDialogContext&) {}
    // group and anim: the selected animation, or both empty.
    virtual void CurveManager(const MvMainWindowDialogContext&, const std::string&, const std::string&) {}
    virtual void DefaultBoneWeights(wxWindow*) {}
    virtual void CreateAnimation(wxWindow*) {}
    virtual void About(wxWindow*) {}
    // A new combiner of the workspace tool bar, named and linked there.
    virtual void CreateNode(const MvMainWindowDialogContext&, MvFaceGraphNode*) {}
    virtual void EditLink(wxWindow*, MvFaceGraph*, const std::string&, const std::string&, MvCommandExecutor*) {}
    // The camera dialog of the 3D view's camera tool bars; null: none.
    virtual MvCameraDialogLauncher* CameraDialog() { return nullptr; }
};

MV_NAMESPACE_END
